#include "viewer/app/heap_tuning.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <latch>
#include <thread>
#include <vector>

namespace zinta {

#if defined(__GLIBC__)
namespace {

constexpr int kept_heap_top = 1 << 30;

// malloc_trim leaves the top of a thread's arena alone: glibc trims it only when a block is freed into that
// arena. The loader's workers have ended, and their arenas wait for the next new threads. As many short
// threads as the hardware runs, alive together so that each takes an arena of its own, free a block there
// while trimming is allowed; a thread that cannot be started only leaves its arena as it was.
void trim_thread_arenas() {
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  std::latch attached(count);
  std::vector<std::thread> threads;
  try {
    threads.reserve(count);
    while (threads.size() < count) {
      threads.emplace_back([&attached] {
        // glibc looks at the top when a block of 64 KiB or more is freed. Volatile, so that the pair stays.
        void* volatile block = std::malloc(256 << 10);
        std::free(block);
        attached.arrive_and_wait();
      });
    }
  } catch (const std::exception&) {
    attached.count_down(static_cast<std::ptrdiff_t>(count - threads.size()));
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
#endif

void keep_freed_memory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);       // chunk buffers come from the heap, not from fresh mappings
  mallopt(M_TRIM_THRESHOLD, kept_heap_top);  // and freed heap tops stay mapped for the next load
#endif
}

void give_back_loader_arenas() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 0);
  trim_thread_arenas();
  mallopt(M_TRIM_THRESHOLD, kept_heap_top);
#endif
}

void give_back_freed_memory() {
  give_back_loader_arenas();
#if defined(__GLIBC__)
  malloc_trim(0);  // the main heap's top, and the free pages inside every arena
#endif
}

}  // namespace zinta
