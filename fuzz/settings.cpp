// The settings file, from its text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings settings;
  ReadSettingsText(std::string(reinterpret_cast<const char*>(data), size), "settings.json",
                   settings);
  // Whatever was read must write back out.
  SettingsText(settings);
  return 0;
}
