#pragma once
// How many objects a level file on disk holds, read with RapidJSON alone, so a test can check
// what was written without the game's own reader.
#include <rapidjson/document.h>
#include <rapidjson/istreamwrapper.h>

#include <fstream>
#include <string>

/// The objects of a level file, or -1 when it cannot be read.
inline int ObjectsInFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return -1;
  rapidjson::IStreamWrapper stream(in);
  rapidjson::Document document;
  document.ParseStream(stream);
  if (!document.IsObject() || !document.HasMember("OBJECTS")) return -1;
  return static_cast<int>(document["OBJECTS"].Size());
}
