#pragma once
// The settings file: the whole Settings record as settings.json in the user's settings folder,
// with readable names for keys, pad inputs, animals and who plays a side:
//
//   { "sound": true, "fullScreen": false, "musicVolume": 10, "effectsVolume": 10,
//     "roundsToWin": 1,
//     "controls": { "player1": { "left": { "key": "A", "pad": "StickLeft" }, ... },
//                   "player2": { ... } },
//     "lastAnimals": ["Rooster", null], "lastControls": ["Player", "Hard"], "lastLevel": 2 }
//
// Whoever edits it by hand, or whichever game version wrote it, reading never fails: a missing
// file gives the defaults silently, a file that is no JSON object gives the defaults and one line,
// and an entry of the wrong type or out of range keeps its field's default with one line for the
// whole file. Entries the game does not know are skipped quietly, so a newer game's file stays
// usable.
#include <string>

#include "data/Settings.h"

/// UserConfigFolder() + "/settings.json".
std::string SettingsFilePath();

/// What a read found.
struct SettingsRead {
  /// The file exists.
  bool found = false;
  /// It held a JSON object (some entries may still have been refused).
  bool parsed = false;
  /// It gave a usable "fullScreen" (the window starts in that mode then).
  bool fullScreenGiven = false;
  /// Entries refused for their type or value.
  int refused = 0;
};

/// Reads the file into settings, which starts from the defaults. At most one line is printed.
SettingsRead ReadSettingsFile(const std::string& path, Settings& settings);
/// The same for the text of a file; where names it in the line.
SettingsRead ReadSettingsText(const std::string& text, const std::string& where,
                              Settings& settings);

/// The file's text for settings: what is written, and what a change is told by.
std::string SettingsText(const Settings& settings);

/// Writes the file atomically, making its folder first; false with one line naming the file when
/// that fails (the old file then stays as it was).
bool WriteSettingsFile(const std::string& path, const Settings& settings);
