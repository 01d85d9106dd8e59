/*
 * Reads a component's fields through JsonSerializer and remembers any failure, which lets
 * ReadComponent tell a component that has already reported its problem from one that came back
 * null without a reason.
 */
#include "objects/LevelFields.h"

#include <utility>

#include "data/JsonSerializer.h"
#include "engine/ProblemReport.h"

LevelFields::LevelFields(const rapidjson::Value& entry_, std::string where,
                         ProblemReport& report_)
    : entry(entry_), skipped(std::move(where) + " skipped"), report(report_) {}

bool LevelFields::Check(bool ok) {
  // Set here but never cleared, so a later good read cannot hide an earlier bad one.
  if (!ok) failed = true;
  return ok;
}

bool LevelFields::Int(const char* key, std::int32_t& out) {
  return Check(JsonSerializer::ReadIntMember(entry, key, out, skipped, &report));
}

bool LevelFields::Float(const char* key, float& out) {
  return Check(JsonSerializer::ReadFloatMember(entry, key, out, skipped, &report));
}

bool LevelFields::String(const char* key, std::string& out) {
  return Check(JsonSerializer::ReadStringMember(entry, key, out, skipped, &report));
}

void LevelFields::Problem(const std::string& what) {
  failed = true;
  report.Line(skipped + ":", what);
}
