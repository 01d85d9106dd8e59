#pragma once
// Keeps the settings file in step with the engine's Settings record: read once at start-up and
// written whenever the record differs from what was last read or written. The check runs once a
// frame, so whatever changes a setting (a menu, a key, a test) needs no call of its own; it
// compares the small record field by field and makes the file's text only when it changed.
#include <string>

#include "data/Settings.h"

class SettingsKeeper {
 public:
  explicit SettingsKeeper(std::string path);

  /// Reads the file into settings (the defaults when it is missing or broken; a broken file is
  /// left as it is). True when the file gave the full-screen mode.
  bool Load(Settings& settings);
  /// Takes settings as they stand as the state the file has, without writing (for what start-up
  /// adjusts after reading).
  void Accept(const Settings& settings);
  /// Writes the file when settings changed since the last Load, Accept or Keep. A failed write
  /// is not tried again until the next change: one line per change, not one per frame.
  void Keep(const Settings& settings);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  Settings kept_;
};
