/*
 * Fills a WindowSettings from the parsed document, starting from its defaults so that a key that
 * cannot be used leaves its default in place.
 */
#include "game/WindowSettingsReader.h"

#include <iostream>

#include "data/JsonSerializer.h"

WindowSettings ReadWindowSettings(JsonSerializer& settings) {
  WindowSettings out;
  // Every message below names this source; with an empty path the default name stays.
  if (!settings.CurrentPath().empty()) out.source = settings.CurrentPath();
  const rapidjson::Value& root = settings.document;
  JsonSerializer::ReadIntMember(root, "Width", out.width, out.source);
  JsonSerializer::ReadIntMember(root, "Height", out.height, out.source);
  JsonSerializer::ReadStringMember(root, "Windows Title", out.title, out.source);
  JsonSerializer::ReadIntMember(root, "Screen Mode", out.screenMode, out.source);
  // Read into a copy, so an out-of-range count never reaches out.
  std::int32_t samples = out.antiAliasing;
  if (JsonSerializer::ReadIntMember(root, "Anti-aliasing", samples, out.source)) {
    if (samples >= 0 && samples <= kMostAntiAliasing) {
      out.antiAliasing = samples;
    } else {
      std::cout << JsonSerializer::Printable(out.source) << ": \"Anti-aliasing\" " << samples << " is not 0 to "
                << kMostAntiAliasing << "; " << out.antiAliasing << " is used" << std::endl;
    }
  }
  // Closed last, because root refers into the document.
  settings.Close();
  return out;
}
