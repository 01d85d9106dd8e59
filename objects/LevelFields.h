#pragma once
// One component entry of a level file, as a component reads its own fields from it. The first
// field that is missing or of the wrong type is reported in one line naming the file, the entry
// and the key, and the component is not made.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

class ProblemReport;

class LevelFields {
 public:
  /// where names the entry ("OBJECTS[2].COMPONENTS[0]"); lines go through report.
  LevelFields(const rapidjson::Value& entry, std::string where, ProblemReport& report);

  // Each reads key into out and returns true; otherwise reports, marks the entry failed and
  // leaves out as it was.
  bool Int(const char* key, std::int32_t& out);
  bool Float(const char* key, float& out);
  bool String(const char* key, std::string& out);
  /// Any other reason the component cannot be made (a model graphics did not make).
  void Problem(const std::string& what);

  bool Failed() const { return failed; }

 private:
  bool Check(bool ok);

  const rapidjson::Value& entry;
  std::string skipped;
  ProblemReport& report;
  bool failed = false;
};
