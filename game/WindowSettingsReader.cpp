#include "game/WindowSettingsReader.h"

#include "data/JsonSerializer.h"

WindowSettings ReadWindowSettings(JsonSerializer& settings) {
  WindowSettings out;
  if (!settings.CurrentPath().empty()) out.source = settings.CurrentPath();
  const rapidjson::Value& root = settings.document;
  JsonSerializer::ReadIntMember(root, "Width", out.width, out.source);
  JsonSerializer::ReadIntMember(root, "Height", out.height, out.source);
  JsonSerializer::ReadStringMember(root, "Windows Title", out.title, out.source);
  JsonSerializer::ReadIntMember(root, "Screen Mode", out.screenMode, out.source);
  settings.Close();
  return out;
}
