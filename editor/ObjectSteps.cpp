/*
 * Builds the history's undoable steps on one object, and the position helpers they share. A step
 * holds the object's id, not a pointer, and looks it up on use, because other steps can remove the
 * object and make it again. Creating and deleting share one class with a flag; a change rebuilds
 * the object from saved text; a move works in level-file positions.
 */
#include "editor/ObjectSteps.h"

#include <utility>

#include "objects/GameComponent.h"
#include "objects/SpriteControl.h"
#include "physics/Body.h"

// The body and the object each hold a position, so both are set; the sprite follows last, once the
// new position is in place.
void PlaceObject(GameObject& object, const Vec3& position) {
  if (auto* body = dynamic_cast<Body*>(object.GetComponent(COMPONENT_BODY))) {
    body->SetPosition(position);
  }
  object.position = position;
  if (SpriteControl* sprite = ObjectSprite(&object)) sprite->FollowOwner();
}

// Each component gets the position left by the one before it, so their order can matter. With no
// components the result is the live position.
Vec3 FilePosition(GameObject& object) {
  Vec3 position = object.position;
  for (GameComponent* component : object.components) {
    position = component->LevelFilePosition(position);
  }
  return position;
}

namespace {

/// How far the object stands from its file place (a hidden menu item is moved off screen).
Vec3 LiveOffset(GameObject& object) {
  const Vec3 file = FilePosition(object);
  return Vec3{object.position.x - file.x, object.position.y - file.y, object.position.z - file.z};
}

/// An object that is there in one state of the history and not in the other.
class PresenceStep : public EditStep {
 public:
  PresenceStep(bool made, ObjectId id_, ObjectPlace place_, std::string text_, std::string name_)
      : madeByStep(made), id(id_), place(std::move(place_)), text(std::move(text_)),
        name(std::move(name_)) {}
  std::string Label() const override { return (madeByStep ? "Create " : "Delete ") + name; }
  bool Undo() override { return madeByStep ? TakeOut() : BringBack(); }
  bool Redo() override { return madeByStep ? BringBack() : TakeOut(); }
  // Gives 0 when the step leaves no object behind: a creation undone (true, true) or a deletion
  // redone (false, false). Otherwise the object is back and its id is returned.
  ObjectId Focus(bool undone) const override { return undone == madeByStep ? 0 : id; }

 private:
  bool TakeOut() { return RemoveObjectNow(id); }
  bool BringBack() {
    // An object of that id still there means the world is not the one the step knew.
    if (FindObject(id)) return false;
    return RestoreObject(text, place, id) != nullptr;
  }

  bool madeByStep;
  ObjectId id;
  ObjectPlace place;
  std::string text;
  std::string name;
};

class Move : public EditStep {
 public:
  Move(ObjectId id_, const Vec3& from_, const Vec3& to_, std::string name_)
      : id(id_), from(from_), to(to_), name(std::move(name_)) {}
  std::string Label() const override { return "Move " + name; }
  bool Undo() override { return Put(from); }
  bool Redo() override { return Put(to); }
  ObjectId Focus(bool) const override { return id; }

 private:
  // The offset is taken anew on each call, as the object may have been hidden or shown since. File
  // x 5 with a present offset of 1000 lands at 1005, and with none at 5.
  bool Put(const Vec3& file) {
    GameObject* object = FindObject(id);
    if (!object) return false;
    const Vec3 offset = LiveOffset(*object);
    if (offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f) {
      PlaceObject(*object, file);
    } else {
      PlaceObject(*object, Vec3{file.x + offset.x, file.y + offset.y, file.z + offset.z});
    }
    return true;
  }

  ObjectId id;
  Vec3 from;
  Vec3 to;
  std::string name;
};

class Change : public EditStep {
 public:
  Change(ObjectId id_, std::string before_, std::string after_, std::string label_)
      : id(id_), before(std::move(before_)), after(std::move(after_)), label(std::move(label_)) {}
  std::string Label() const override { return label; }
  bool Undo() override { return Become(before); }
  bool Redo() override { return Become(after); }
  ObjectId Focus(bool) const override { return id; }

 private:
  // The object is made again from the text: its components come back exactly as they were
  // saved, whatever the panel changed.
  bool Become(const std::string& text) {
    ObjectPlace place;
    // The place must be read before the removal, while the object still has one. Reusing the id
    // lets the other steps find the new object; pointers to the old one do not survive.
    if (!FindObject(id, &place)) return false;
    RemoveObjectNow(id);
    return RestoreObject(text, place, id) != nullptr;
  }

  ObjectId id;
  std::string before;
  std::string after;
  std::string label;
};

}  // namespace

std::unique_ptr<EditStep> CreateStep(ObjectId id, ObjectPlace place, std::string text,
                                     std::string name) {
  return std::make_unique<PresenceStep>(true, id, std::move(place), std::move(text),
                                        std::move(name));
}

std::unique_ptr<EditStep> DeleteStep(ObjectId id, ObjectPlace place, std::string text,
                                     std::string name) {
  return std::make_unique<PresenceStep>(false, id, std::move(place), std::move(text),
                                        std::move(name));
}

// Both arguments are live positions, shifted by the offset the object has now. If it stands at x
// 1007 and its file place is 7, a move from 1005 to 1007 is kept as 5 to 7.
std::unique_ptr<EditStep> MoveStep(GameObject& object, const Vec3& from, const Vec3& to) {
  const Vec3 offset = LiveOffset(object);
  const auto file = [&offset](const Vec3& live) {
    return Vec3{live.x - offset.x, live.y - offset.y, live.z - offset.z};
  };
  return std::make_unique<Move>(object.id, file(from), file(to), object.name);
}

std::unique_ptr<EditStep> ChangeStep(ObjectId id, std::string before, std::string after,
                                     std::string label) {
  return std::make_unique<Change>(id, std::move(before), std::move(after), std::move(label));
}
