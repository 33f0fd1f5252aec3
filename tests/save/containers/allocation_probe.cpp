#include "tests/save/containers/allocation_probe.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace kovel {

namespace {
thread_local std::size_t* active_largest = nullptr;
}  // namespace

allocation_probe::allocation_probe() : outer_(active_largest) { active_largest = &largest_; }

allocation_probe::~allocation_probe() { active_largest = outer_; }

}  // namespace kovel

// The test program's global allocation functions: plain malloc and free, plus the probe's record.
void* operator new(std::size_t size) {
  if (kovel::active_largest) *kovel::active_largest = std::max(*kovel::active_largest, size);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
