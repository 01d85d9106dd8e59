/*
 * Turns a level document into live objects: ReadLevel takes it from a file, ReadLevelText from a
 * string, and both hand the root to ReadRoot. That sets the buff pattern and theme first, then
 * passes each OBJECTS entry to ReadLevelObject, which checks it, has CreateObject put the object
 * in the live map and adds its components one by one. A bad entry is skipped and reading goes on
 * with the next. The old world is not cleared here; new objects join whatever the map already
 * holds.
 */
#include "objects/LevelReader.h"

#include <iostream>
#include <string>

#include "data/BuffPatterns.h"
#include "data/JsonSerializer.h"
#include "engine/ProblemReport.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/LevelComponentKinds.h"
#include "objects/LevelFields.h"
#include "objects/LevelTheme.h"

namespace {
using rapidjson::Value;

const Value* Find(const Value& object, const char* key) {
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

// One object entry, checked whole before the object is built.
struct ObjectEntry {
  std::int32_t type = 0;
  std::string name;
  std::string factory;
  Vec3 position;
  Vec3 scale;
  float rotation = 0.0f;
  const Value* components = nullptr;
};

// kSkippedPowerUp is kept apart from kBad because no line is reported for it; ReadLevelObject
// returns null for both.
enum class EntryCheck { kOk, kBad, kSkippedPowerUp };

EntryCheck CheckObject(const Value& entry, ObjectEntry& out, ProblemReport& report,
                       const std::string& where) {
  const std::string skipped = where + " skipped";
  if (!entry.IsObject()) {
    report.Line(skipped + ":", "not a JSON object");
    return EntryCheck::kBad;
  }
  if (!JsonSerializer::ReadIntMember(entry, "Type", out.type, skipped, &report)) {
    return EntryCheck::kBad;
  }
  // Power-ups exist only when the level has power-up patterns.
  if ((out.type == 8 || out.type == 9) && CurrentBuffPatterns().current == 0) {
    // With pattern 0, an entry of type 8 ends here silently, before its name, factory or other
    // keys are looked at.
    return EntryCheck::kSkippedPowerUp;
  }
  if (!JsonSerializer::ReadStringMember(entry, "Name", out.name, skipped, &report) ||
      !JsonSerializer::ReadStringMember(entry, "Factory", out.factory, skipped, &report)) {
    return EntryCheck::kBad;
  }
  // Tested before CreateObject is called, so the report can name the entry, which CreateObject is
  // not told.
  if (!FindFactory(out.factory)) {
    report.Line(skipped + ":", "key \"Factory\": no factory named \"" + out.factory + "\"");
    return EntryCheck::kBad;
  }
  if (!JsonSerializer::ReadVec3Member(entry, "Position", out.position, skipped, &report) ||
      !JsonSerializer::ReadVec3Member(entry, "Scale", out.scale, skipped, &report) ||
      !JsonSerializer::ReadFloatMember(entry, "Rotation", out.rotation, skipped, &report)) {
    return EntryCheck::kBad;
  }
  out.components = JsonSerializer::ArrayMember(entry, "COMPONENTS", skipped, &report);
  return out.components ? EntryCheck::kOk : EntryCheck::kBad;
}

// A failure drops this one component; the object and the components it already has stay.
void ReadComponent(const Value& entry, GameObject& object, ProblemReport& report,
                   const std::string& where) {
  const std::string skipped = where + " skipped";
  if (!entry.IsObject()) {
    report.Line(skipped + ":", "not a JSON object");
    return;
  }
  std::string kindName;
  if (!JsonSerializer::ReadStringMember(entry, "Component Type", kindName, skipped, &report)) {
    return;
  }
  const LevelComponentKind* kind = LevelComponentKindNamed(kindName);
  if (!kind) {
    report.Line(where + " ignored:", "unknown \"Component Type\" \"" + kindName + "\"");
    return;
  }
  GameComponent* prototype = FindPrototype(kind->name);
  if (!prototype) {
    report.Line(skipped + ":", std::string("no \"") + kind->name + "\" component is registered");
    return;
  }
  // The first entry of a kind wins: a second one is reported and dropped before its prototype is
  // asked to make anything.
  if (object.GetComponent(kind->type)) {
    report.Line(skipped + ":",
                std::string("the object already has a \"") + kind->name + "\"");
    return;
  }
  // The component checks its own keys before it makes anything (a model in graphics).
  LevelFields fields(entry, where, report);
  GameComponent* component = prototype->CreateFromLevel(&object, fields);
  if (!component) {
    // A failed field has already been reported through fields, so a line is added only when the
    // prototype gave null without a reason.
    if (!fields.Failed()) {
      report.Line(skipped + ":",
                  std::string("the \"") + kind->name + "\" prototype made no component");
    }
    return;
  }
  // A component the object refuses has no owner, so it is deleted here.
  if (!object.AddComponent(kind->type, component)) delete component;
}
}  // namespace

// The returned object already belongs to its factory's list, so the caller must not delete it. It
// stays in the world even if none of its components could be made.
GameObject* ReadLevelObject(const Value& entry, ProblemReport& report, const std::string& where) {
  ObjectEntry checked;
  if (CheckObject(entry, checked, report, where) != EntryCheck::kOk) return nullptr;
  GameObject* object = CreateObject(checked.factory, checked.position, checked.scale,
                                    checked.rotation, checked.type);
  if (!object) {
    report.Line(where + " skipped:", "the object could not be created");
    return nullptr;
  }
  object->factoryName = checked.factory;
  object->name = checked.name;
  const Value& components = *checked.components;
  for (rapidjson::SizeType c = 0; c < components.Size(); ++c) {
    ReadComponent(components[c], *object, report,
                  where + ".COMPONENTS[" + std::to_string(c) + "]");
  }
  return object;
}

namespace {
bool ReadRoot(const Value& root, const std::string& path) {
  if (!root.IsObject()) {
    std::cout << JsonSerializer::Printable(path) << ": the file is not a JSON object; nothing loaded"
              << std::endl;
    return false;
  }
  ProblemReport report(path);
  // Must be read before the objects, because CheckObject compares the current pattern with 0 to
  // decide on types 8 and 9.
  const Value* patterns = Find(root, "BUFFPATTERNS");
  if (patterns && patterns->IsInt()) {
    CurrentBuffPatterns().current = patterns->GetInt();
  } else {
    report.Line("BUFFPATTERNS", "is missing or not an integer; the power-up pattern stays " +
                                    std::to_string(CurrentBuffPatterns().current));
  }
  // A missing THEME keeps the current theme without a report; a value that is present but unknown
  // keeps it too, with one.
  if (const Value* theme = Find(root, "THEME")) {
    LevelTheme named;
    if (theme->IsString() && ThemeNamed(theme->GetString(), named)) {
      CurrentLevelTheme() = named;
    } else {
      report.Line("THEME", "is not \"Plain\", \"Underwater\" or \"Winter\"; the theme stays " +
                               std::string(ThemeName(CurrentLevelTheme())));
    }
  }
  const Value* objects = Find(root, "OBJECTS");
  if (!objects || !objects->IsArray()) {
    report.Line("OBJECTS", "is missing or not an array; no objects loaded");
    // Still a success, since the pattern and theme have been handled; only a root that is not an
    // object gives false.
    return true;
  }
  for (rapidjson::SizeType i = 0; i < objects->Size(); ++i) {
    ReadLevelObject((*objects)[i], report, "OBJECTS[" + std::to_string(i) + "]");
  }
  return true;
}
}  // namespace

// A non-empty filePath takes precedence and name is then unused. True means the root was read, not
// that every entry was loaded.
bool ReadLevel(JsonSerializer& serializer, const std::string& name, const std::string& filePath) {
  const bool opened = filePath.empty() ? serializer.Open(name) : serializer.OpenPath(filePath);
  if (!opened || !serializer.Parse()) {
    serializer.Close();
    return false;
  }
  // Entries are read in place from serializer.document, so Close waits until ReadRoot is done.
  const bool read = ReadRoot(serializer.document, serializer.CurrentPath());
  serializer.Close();
  return read;
}

// The local serializer keeps the document alive until ReadRoot returns; label takes the place of
// the path in reports.
bool ReadLevelText(const std::string& text, const std::string& label) {
  JsonSerializer serializer;
  if (!serializer.ParseText(text, label)) return false;
  return ReadRoot(serializer.document, label);
}
