#pragma once
// The leak check's defaults in a sanitizer build, for the one source of each program that has its
// main (the game and every test program). Reports that are not the game's are suppressed: D-Bus
// keeps a buffer for the life of the process once SDL has asked it about the session, and nothing
// can free it. Suppressed reports are not listed, so a program's output is only its own lines.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CRITTER_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CRITTER_LEAK_CHECKED 1
#endif

#ifdef CRITTER_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
