#pragma once

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace kovel {

// A field of /proc/self/status in KiB ("VmHWM:" is the peak resident set).
inline std::uint64_t status_kib(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) return std::stoull(line.substr(line.find(':') + 1));
  }
  return 0;
}

// Gives freed memory back and restarts the peak from the resident set of now.
inline void reset_peak_memory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace kovel
