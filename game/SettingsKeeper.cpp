#include "game/SettingsKeeper.h"

#include <utility>

#include "data/Settings.h"
#include "data/SettingsFile.h"

SettingsKeeper::SettingsKeeper(std::string path) : path_(std::move(path)) {}

bool SettingsKeeper::Load(Settings& settings) {
  const SettingsRead read = ReadSettingsFile(path_, settings);
  // Whatever the file held, it counts as read: a broken file is replaced only once a setting
  // changes, not at every start.
  Accept(settings);
  return read.fullScreenGiven;
}

void SettingsKeeper::Accept(const Settings& settings) { kept_ = settings; }

void SettingsKeeper::Keep(const Settings& settings) {
  if (settings == kept_) return;
  WriteSettingsFile(path_, settings);
  kept_ = settings;
}
