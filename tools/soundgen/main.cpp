// soundgen: makes every sound of Critter Arena, the music loops and the effects.
//
//   soundgen <sound folder> [--list]
//
// <sound folder> is "Source Files/Assets/Sounds". --list prints the sound list the game reads
// (the tracked SOUND.txt holds the same text) instead of writing anything.
#include <algorithm>
#include <iostream>
#include <string>
#include <thread>

#include "SoundCatalogue.h"

int main(int argc, char** argv) {
  std::string folder;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--list") {
      list = true;
    } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
      folder = arg;
    } else {
      folder.clear();
      list = false;
      break;
    }
  }
  if (list) {
    std::cout << snd::soundListText();
    return 0;
  }
  if (folder.empty()) {
    std::cout << "usage: soundgen <sound folder> [--list]\n";
    return 2;
  }
  const snd::RunResult r = snd::generateAll(folder, std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
  std::cout << "soundgen: " << snd::catalogue().size() << " sounds, " << r.written << " files written, " << r.unchanged << " unchanged\n";
  return r.failures == 0 ? 0 : 1;
}
