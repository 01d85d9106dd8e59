/*
 * Takes a snapshot of the process's memory and settles at compile time which of its two figures
 * counts, so the value, its name and the yes-or-no answer agree.
 */
#include "soak/MemoryUse.h"

#include <unistd.h>

#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_HEAP_COUNTED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer by this macro, Clang by the feature test above.
#define SOAK_HEAP_COUNTED 1
#endif

#ifdef SOAK_HEAP_COUNTED
#include <sanitizer/allocator_interface.h>
#endif

namespace {
constexpr double kMegabyte = 1024.0 * 1024.0;
}  // namespace

MemoryReading ReadMemory() {
  MemoryReading reading;
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // The counts are in pages, total size before resident: 2560 resident pages of 4096 bytes give 10
  // MB.
  if (statm >> pages >> resident) {
    reading.residentMb =
        static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
  }
#ifdef SOAK_HEAP_COUNTED
  reading.liveHeapMb = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#endif
  return reading;
}

double CheckedMegabytes(const MemoryReading& reading) {
#ifdef SOAK_HEAP_COUNTED
  return reading.liveHeapMb;
#else
  return reading.residentMb;
#endif
}

std::string CheckedMeasure() {
#ifdef SOAK_HEAP_COUNTED
  return "live heap";
#else
  return "resident size";
#endif
}

bool HeapChecked() {
#ifdef SOAK_HEAP_COUNTED
  return true;
#else
  return false;
#endif
}
