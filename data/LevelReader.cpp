/*
 * Turns a level file into live game objects. ReadLevel parses the JSON, stores the power-up
 * setting and then takes the object entries in file order. CheckObject tests an entry whole,
 * CreateObject builds it if it passed, and ReadComponent then adds its components one at a time. A
 * broken entry costs only itself: it is skipped and the loop goes on. ObjectEntry points into the
 * parsed document, so the serializer is closed only after the last entry has been used.
 */
#include "data/LevelReader.h"

#include <iostream>
#include <string>

#include "data/BuffPatterns.h"
#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"

namespace {
using rapidjson::Value;

// A file with thousands of broken entries gets this many lines and then one summary.
constexpr int kReportLimit = 20;

// Lives as long as one ReadLevel call, so the count of held-back problems is printed as the load
// returns, when no more can come.
class Report {
 public:
  explicit Report(std::string path_) : path(std::move(path_)) {}
  ~Report() {
    if (hidden > 0) {
      std::cout << path << ": " << hidden << " more problems not listed" << std::endl;
    }
  }
  // With 23 problems the first 20 are printed, hidden ends at 3, and the destructor prints that 3.
  void Line(const std::string& where, const std::string& what) {
    if (shown >= kReportLimit) {
      ++hidden;
      return;
    }
    ++shown;
    std::cout << path << ": " << where << " " << what << std::endl;
  }

 private:
  std::string path;
  int shown = 0;
  long hidden = 0;
};

std::string Missing(const char* key, const char* kind) {
  return std::string("key \"") + key + "\" is missing or not " + kind;
}

// The value must already be known to be a JSON object, because RapidJSON asserts when FindMember
// is called on another kind; the callers test IsObject first. The result points into the document
// and is null for an absent key.
const Value* Find(const Value& object, const char* key) {
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

// Changes out only on success, which lets ReadLevel keep the old gBuffPatterns when the key is
// bad. A number written as 2.0 is a double to RapidJSON and is refused, as is one that does not
// fit 32 bits.
bool GetInt(const Value& object, const char* key, std::int32_t& out) {
  const Value* v = Find(object, key);
  if (!v || !v->IsInt()) return false;
  out = v->GetInt();
  return true;
}

// Whole numbers are accepted too, so a file may say 5 as well as 5.0.
bool GetFloat(const Value& object, const char* key, float& out) {
  const Value* v = Find(object, key);
  if (!v || !v->IsNumber()) return false;
  out = JsonSerializer::ReadFloat(*v);
  return true;
}

bool GetString(const Value& object, const char* key, std::string& out) {
  const Value* v = Find(object, key);
  if (!v || !v->IsString()) return false;
  out = JsonSerializer::ReadString(*v);
  return true;
}

// Only the first three elements are checked: [1, 2, 3, 4] passes, while [1, 2] and [1, 2, "3"] do
// not.
bool GetVec3(const Value& object, const char* key, Vec3& out) {
  const Value* v = Find(object, key);
  if (!v || !v->IsArray() || v->Size() < 3) return false;
  for (rapidjson::SizeType i = 0; i < 3; ++i) {
    if (!(*v)[i].IsNumber()) return false;
  }
  out = JsonSerializer::ReadVec3(*v);
  return true;
}

// One object entry, checked whole before the object is built.
struct ObjectEntry {
  std::int32_t type = 0;
  std::string name;
  std::string factory;
  Vec3 position;
  Vec3 scale;
  float rotation = 0.0f;
  // Borrowed from the parsed document and not freed here; CheckObject sets it once every other key
  // has passed.
  const Value* components = nullptr;
};

// A skipped power-up is kept apart from a bad entry because nothing is reported for it, though
// ReadLevel passes over both.
enum class EntryCheck { kOk, kBad, kSkippedPowerUp };

// Stops at the first problem, so an entry gets at most one line. By then out may be half filled;
// it is complete only with kOk.
EntryCheck CheckObject(const Value& entry, ObjectEntry& out, Report& report,
                       const std::string& where) {
  const std::string skipped = where + " skipped:";
  if (!entry.IsObject()) {
    report.Line(skipped, "not a JSON object");
    return EntryCheck::kBad;
  }
  // Type is read before the other keys because the power-up test needs it. A power-up skipped
  // there gets no line even if its Name or Factory is broken.
  if (!GetInt(entry, "Type", out.type)) {
    report.Line(skipped, Missing("Type", "an integer"));
    return EntryCheck::kBad;
  }
  // Power-ups exist only when the level has power-up patterns.
  if ((out.type == 8 || out.type == 9) && gBuffPatterns == 0) return EntryCheck::kSkippedPowerUp;
  if (!GetString(entry, "Name", out.name)) {
    report.Line(skipped, Missing("Name", "a string"));
    return EntryCheck::kBad;
  }
  if (!GetString(entry, "Factory", out.factory)) {
    report.Line(skipped, Missing("Factory", "a string"));
    return EntryCheck::kBad;
  }
  // Looked up before creation so that an unknown factory is reported by its name.
  if (!FindFactory(out.factory)) {
    report.Line(skipped, "key \"Factory\": no factory named \"" + out.factory + "\"");
    return EntryCheck::kBad;
  }
  if (!GetVec3(entry, "Position", out.position)) {
    report.Line(skipped, Missing("Position", "an array of three numbers"));
    return EntryCheck::kBad;
  }
  if (!GetVec3(entry, "Scale", out.scale)) {
    report.Line(skipped, Missing("Scale", "an array of three numbers"));
    return EntryCheck::kBad;
  }
  if (!GetFloat(entry, "Rotation", out.rotation)) {
    report.Line(skipped, Missing("Rotation", "a number"));
    return EntryCheck::kBad;
  }
  const Value* components = Find(entry, "COMPONENTS");
  if (!components || !components->IsArray()) {
    report.Line(skipped, Missing("COMPONENTS", "an array"));
    return EntryCheck::kBad;
  }
  out.components = components;
  return EntryCheck::kOk;
}

// Decides which extra keys an entry must have and which Create call of the prototype receives
// them; both switches in ReadComponent follow it.
enum class CreateSlot { kWithModel, kWithMass, kPlain, kWithType };

struct ComponentKind {
  const char* name;
  ComponentType type;
  CreateSlot slot;
};

// These are the names WriteComponent saves, so a kind added here needs a branch there to survive a
// save. Note that "Projectile" stands for the shooter type and "ProjectileComponent" for the
// projectile type.
constexpr ComponentKind kComponentKinds[] = {
    {"Model", COMPONENT_MODEL, CreateSlot::kWithModel},
    {"Body", COMPONENT_BODY, CreateSlot::kWithMass},
    {"PlayerController", COMPONENT_PLAYER_CONTROLLER, CreateSlot::kPlain},
    {"Projectile", COMPONENT_PROJECTILE_SHOOTER, CreateSlot::kPlain},
    {"ProjectileComponent", COMPONENT_PROJECTILE, CreateSlot::kPlain},
    {"PauseMenuComponent", COMPONENT_PAUSE_MENU, CreateSlot::kWithType},
    {"MenuComponent", COMPONENT_MENU, CreateSlot::kWithType},
    {"OptionComponent", COMPONENT_OPTION, CreateSlot::kWithType},
};

// The match is exact, capitals included; a name the table lacks gives null.
const ComponentKind* KindNamed(const std::string& name) {
  for (const ComponentKind& kind : kComponentKinds) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

// Adds at most one component. A problem ends this entry only: the object stays, with the
// components it already has.
void ReadComponent(const Value& entry, GameObject& object, Report& report,
                   const std::string& where) {
  const std::string skipped = where + " skipped:";
  if (!entry.IsObject()) {
    report.Line(skipped, "not a JSON object");
    return;
  }
  std::string kindName;
  if (!GetString(entry, "Component Type", kindName)) {
    report.Line(skipped, Missing("Component Type", "a string"));
    return;
  }
  const ComponentKind* kind = KindNamed(kindName);
  if (!kind) {
    report.Line(where + " ignored:", "unknown \"Component Type\" \"" + kindName + "\"");
    return;
  }

  // Every key of the kind is checked before anything (a model in the graphics system) is made.
  std::string spritePath;
  std::string animatePath;
  std::int32_t zOrder = 0;
  float mass = 0.0f;
  std::int32_t menuType = 0;
  switch (kind->slot) {
    case CreateSlot::kWithModel:
      if (!GetString(entry, "Sprite Path", spritePath)) {
        report.Line(skipped, Missing("Sprite Path", "a string"));
        return;
      }
      if (!GetString(entry, "Animate Path", animatePath)) {
        report.Line(skipped, Missing("Animate Path", "a string"));
        return;
      }
      if (!GetInt(entry, "Z Order", zOrder)) {
        report.Line(skipped, Missing("Z Order", "an integer"));
        return;
      }
      break;
    case CreateSlot::kWithMass:
      if (!GetFloat(entry, "Mass", mass)) {
        report.Line(skipped, Missing("Mass", "a number"));
        return;
      }
      break;
    case CreateSlot::kWithType:
      if (!GetInt(entry, "PType", menuType)) {
        report.Line(skipped, Missing("PType", "an integer"));
        return;
      }
      break;
    case CreateSlot::kPlain:
      break;
  }

  GameComponent* prototype = FindPrototype(kind->name);
  if (!prototype) {
    report.Line(skipped, std::string("no \"") + kind->name + "\" component is registered");
    return;
  }
  // Tested before anything is created, so of two "Body" entries the first stands, and a second
  // "Model" entry does not cause another model to be made.
  if (object.GetComponent(kind->type)) {
    report.Line(skipped, std::string("the object already has a \"") + kind->name + "\"");
    return;
  }

  GameComponent* component = nullptr;
  switch (kind->slot) {
    case CreateSlot::kWithModel: {
      // "0" is the file's word for a sprite without animation; "0.txt" or "00" are paths.
      CreateModelMessage create(spritePath, object.name,
                                animatePath == "0" ? nullptr : animatePath.c_str(), zOrder);
      // The model is read right after the send, so the graphics system has to fill it in during
      // the call.
      if (Engine::Instance) Engine::Instance->SendToSystem("Graphics", &create);
      if (!create.model) {
        report.Line(skipped, "no model was made for \"" + spritePath + "\"");
        return;
      }
      component = prototype->CreateWithModel(&object, create.model);
      break;
    }
    case CreateSlot::kWithMass: component = prototype->CreateWithMass(&object, mass); break;
    case CreateSlot::kPlain: component = prototype->Create(&object); break;
    case CreateSlot::kWithType: component = prototype->CreateWithType(&object, menuType); break;
  }
  if (!component) {
    report.Line(skipped, std::string("the \"") + kind->name + "\" prototype made no component");
    return;
  }
  // A component the object refuses still belongs to this function, so it is freed here.
  if (!object.AddComponent(kind->type, component)) delete component;
}
}  // namespace

// False means the file could not be opened or parsed, or is not a JSON object. Skipped entries,
// and even a missing OBJECTS array, still give true.
bool ReadLevel(JsonSerializer& serializer, const std::string& name) {
  if (!serializer.Open(name) || !serializer.Parse()) {
    serializer.Close();
    return false;
  }
  const std::string path = serializer.CurrentPath();
  const Value& root = serializer.document;
  if (!root.IsObject()) {
    std::cout << path << ": the file is not a JSON object; nothing loaded" << std::endl;
    serializer.Close();
    return false;
  }
  Report report(path);
  // Has to come before the object loop: CheckObject tests gBuffPatterns for types 8 and 9, and
  // would otherwise judge them by the value from before this load.
  if (!GetInt(root, "BUFFPATTERNS", gBuffPatterns)) {
    report.Line("BUFFPATTERNS", "is missing or not an integer; the power-up pattern stays " +
                                    std::to_string(gBuffPatterns));
  }
  const Value* objects = Find(root, "OBJECTS");
  if (!objects || !objects->IsArray()) {
    report.Line("OBJECTS", "is missing or not an array; no objects loaded");
    serializer.Close();
    return true;
  }

  for (rapidjson::SizeType i = 0; i < objects->Size(); ++i) {
    const std::string where = "OBJECTS[" + std::to_string(i) + "]";
    ObjectEntry entry;
    if (CheckObject((*objects)[i], entry, report, where) != EntryCheck::kOk) continue;

    GameObject* object =
        CreateObject(entry.factory, entry.position, entry.scale, entry.rotation, entry.type);
    if (!object) {
      report.Line(where + " skipped:", "the object could not be created");
      continue;
    }
    // WriteObject saves this name as "Factory", which is how the object finds its factory again on
    // the next load.
    object->factoryName = entry.factory;
    // Set before the components are read, because ReadComponent puts the object's name into its
    // model request.
    object->name = entry.name;

    const Value& components = *entry.components;
    for (rapidjson::SizeType c = 0; c < components.Size(); ++c) {
      // A problem in the third component of the first object is reported under
      // OBJECTS[0].COMPONENTS[2].
      ReadComponent(components[c], *object, report,
                    where + ".COMPONENTS[" + std::to_string(c) + "]");
    }
  }
  serializer.Close();
  return true;
}
