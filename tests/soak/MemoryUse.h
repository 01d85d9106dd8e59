#pragma once
// What the soak reads of the process's memory. In a normal build that is the resident size; in
// an address-sanitizer build the resident size says little (the quarantine and the shadow memory
// grow it whatever the game does), so there the sanitizer's count of live heap bytes is what is
// checked: every library's allocations go through it, the graphics driver's too.
#include <string>

struct MemoryReading {
  /// The resident size from /proc/self/statm, in megabytes (0 when it cannot be read).
  double residentMb = 0.0;
  /// The live heap, in megabytes; only in a sanitizer build (0 elsewhere).
  double liveHeapMb = 0.0;
};

MemoryReading ReadMemory();

/// The figure the soak holds to its limit: the live heap under the sanitizer, else the resident
/// size.
double CheckedMegabytes(const MemoryReading& reading);
/// The name of that figure, for the lines the soak prints.
std::string CheckedMeasure();
/// Whether that figure is the live heap (a sanitizer build).
bool HeapChecked();
