#include "tools/allocation_probe/allocation_probe.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace kovel {

namespace {
thread_local allocation_probe* active_probe = nullptr;
}  // namespace

allocation_probe::allocation_probe() : outer_(active_probe) { active_probe = this; }

allocation_probe::~allocation_probe() { active_probe = outer_; }

void allocation_probe::record(std::size_t size) {
  largest_ = std::max(largest_, size);
  total_ += size;
}

}  // namespace kovel

// The test program's global allocation functions: plain malloc and free, plus the probe's record.
void* operator new(std::size_t size) {
  if (kovel::active_probe) {
    if (kovel::active_probe->refuses(size)) throw std::bad_alloc();
    kovel::active_probe->record(size);
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// The other forms, so that every allocation and its release pair up (std::stable_sort takes its buffer with
// the nothrow form, and arrays use their own).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (kovel::active_probe) kovel::active_probe->record(size);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
