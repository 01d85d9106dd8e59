// The spawn-position file, read twice as successive match starts do.
#include <cstddef>
#include <cstdint>

#include "data/JsonSerializer.h"
#include "data/SpawnPositions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Initialised before scratch, whose path is derived from it; ReadSpawnFile takes the name, not
  // the path.
  static const std::string name = fuzz::JsonScratchName("spawn");
  static const fuzz::ScratchFile scratch(JsonSerializer::PathFor(name));
  if (!scratch.Write(data, size)) return 0;
  JsonSerializer serializer;
  SpawnTable table;
  ReadSpawnFile(serializer, name, table);
  // Reuses the same serializer and table, so this read starts from whatever state the first one
  // left.
  ReadSpawnFile(serializer, name, table);
  return 0;
}
