#include "viewer/app/heap_tuning.hpp"

#include <malloc.h>

namespace zinta {

void keep_freed_memory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // chunk buffers come from the heap, not from fresh mappings
  mallopt(M_TRIM_THRESHOLD, 1 << 30);   // and freed heap tops stay mapped for the next load
#endif
}

}  // namespace zinta
