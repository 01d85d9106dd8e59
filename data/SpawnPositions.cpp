#include "data/SpawnPositions.h"

#include "data/JsonSerializer.h"
#include "engine/ProblemReport.h"

bool ReadSpawnFile(JsonSerializer& serializer, const std::string& name, SpawnTable& table) {
  if (!serializer.Open(name) || !serializer.Parse()) {
    serializer.Close();
    return false;
  }
  const std::string path = serializer.CurrentPath();
  const rapidjson::Value* entries =
      JsonSerializer::ArrayMember(serializer.document, "OBJECTS", path);
  if (!entries) {
    serializer.Close();
    return false;
  }
  // A file of thousands of bad entries gets a bounded number of lines.
  ProblemReport report(path);
  for (rapidjson::SizeType k = 0; k < entries->Size(); ++k) {
    // One entry per element, filed or not, so that entry numbers follow the file.
    table.emplace_back();
    const rapidjson::Value& element = (*entries)[k];
    const std::string where = "OBJECTS[" + std::to_string(k) + "] skipped";
    std::int32_t level = 0;
    Vec3 first;
    Vec3 second;
    if (!JsonSerializer::ReadIntMember(element, "Level", level, where, &report) ||
        !JsonSerializer::ReadVec3Member(element, "P1SpawnPos", first, where, &report) ||
        !JsonSerializer::ReadVec3Member(element, "P2SpawnPos", second, where, &report)) {
      continue;
    }
    // An entry may only file under its own number or an earlier one; "Level" 0 is the first
    // level.
    if (level < 0 || static_cast<rapidjson::SizeType>(level) > k) {
      report.Line(where + ":", "\"Level\" " + std::to_string(level) + " is not between 0 and " +
                                   std::to_string(k));
      continue;
    }
    std::vector<Vec3>& filed = table[static_cast<std::size_t>(level)];
    filed.push_back(first);
    filed.push_back(second);
  }
  serializer.Close();
  return true;
}
