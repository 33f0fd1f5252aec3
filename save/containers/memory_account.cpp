#include "save/containers/memory_account.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <fmt/format.h>

#include "save/containers/load_limits.hpp"

namespace kovel {

namespace {

// A thread draws this much credit at a time and keeps at most twice as much unused.
constexpr std::int64_t credit_step = 1 << 20;

struct thread_heap {
  memory_account* account = nullptr;
  std::int64_t credit = 0;  // drawn from the account and not yet allocated
  allocation_watcher* watcher = nullptr;
  int unnoted = 0;  // depth of begin_unnoted_refusals
};

// Trivially constructed and destroyed, so reaching it costs no guard: operator new runs before and after
// every other thread-local object.
constinit thread_local thread_heap heap;

// Makes the thread's credit reach `need`, drawing a whole step when the account has room for one.
bool draw_credit(thread_heap& h, std::uint64_t need) {
  if (need > std::uint64_t{1} << 62) return false;  // no heap holds it, and the counts stay in range
  const std::uint64_t missing = need - static_cast<std::uint64_t>(h.credit);
  const std::uint64_t step = std::max<std::uint64_t>(missing, credit_step);
  if (h.account->draw_ahead(step)) {
    h.credit += static_cast<std::int64_t>(step);
    return true;
  }
  if (h.unnoted > 0 ? !h.account->draw_ahead(missing) : !h.account->draw(missing)) return false;
  h.credit += static_cast<std::int64_t>(missing);
  return true;
}

// What a block is charged: its usable size, the same whichever way the heap made it. glibc maps a block of
// 128 KiB or more afresh, or carves it from an arena, as its history decides (its mmap threshold rises as
// mapped blocks are freed), and a mapped block's usable size is rounded to whole pages: such a block is
// charged as a mapped one would be, so that what a load is found to hold, and the figures of its refusal,
// do not depend on what the process freed before.
std::size_t charged_size(std::size_t usable) {
  constexpr std::size_t mappable = (128 << 10) - 8;  // the usable size of the least block the heap maps
  constexpr std::size_t page = 4096;
  constexpr std::size_t header = 16;  // a mapped block's header, within its pages
  if (usable < mappable) return usable;
  return (usable + header + page - 1) / page * page - header;
}

bool has_credit(const thread_heap& h, std::uint64_t need) {
  return h.credit >= 0 && static_cast<std::uint64_t>(h.credit) >= need;
}

// Allocates through `allocate` unless this thread's watcher or account refuses; null then, or when the heap
// itself is out of memory.
template <typename Allocate>
void* counted(std::size_t size, Allocate allocate) {
  thread_heap& h = heap;
  if (h.watcher && !h.watcher->allows(size)) return nullptr;
  if (!h.account) return allocate(size);
  if (!has_credit(h, size) && !draw_credit(h, size)) return nullptr;
  void* memory = allocate(size);
  if (!memory) return nullptr;
  // The heap may round up: the usable size is what is charged, as it is what a free gives back.
  const std::size_t usable = charged_size(malloc_usable_size(memory));
  if (!has_credit(h, usable) && !draw_credit(h, usable)) {
    std::free(memory);
    return nullptr;
  }
  h.credit -= static_cast<std::int64_t>(usable);
  return memory;
}

}  // namespace

void counted_free(void* memory) {
  thread_heap& h = heap;
  if (memory && h.account) {
    h.credit += static_cast<std::int64_t>(charged_size(malloc_usable_size(memory)));
    if (h.credit > 2 * credit_step) {
      h.account->give_back(static_cast<std::uint64_t>(h.credit - credit_step));
      h.credit = credit_step;
    }
  }
  std::free(memory);
}

namespace {

void* plain(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }

auto aligned(std::align_val_t alignment) {
  return [alignment](std::size_t size) -> void* {
    void* memory = nullptr;
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    return posix_memalign(&memory, align, size == 0 ? 1 : size) == 0 ? memory : nullptr;
  };
}

}  // namespace

void* counted_malloc(std::size_t size) { return counted(size, plain); }

void* counted_realloc(void* memory, std::size_t size) {
  if (!memory) return counted_malloc(size);
  // A new block and a copy, so that the two blocks are charged and given back as any other allocation.
  void* moved = counted_malloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, memory, std::min(size, malloc_usable_size(memory)));
  counted_free(memory);
  return moved;
}

bool memory_account::draw(std::uint64_t bytes) {
  if (draw_ahead(bytes)) return true;
  std::uint64_t none = 0;
  const std::uint64_t need = static_cast<std::uint64_t>(std::max<std::int64_t>(held(), 0)) + bytes;
  refused_need_.compare_exchange_strong(none, need, std::memory_order_relaxed);
  return false;
}

bool memory_account::draw_ahead(std::uint64_t bytes) {
  const auto signed_bytes = static_cast<std::int64_t>(bytes);
  const std::int64_t after = held_.fetch_add(signed_bytes, std::memory_order_relaxed) + signed_bytes;
  if (after > 0 && static_cast<std::uint64_t>(after) > limit_.load(std::memory_order_relaxed)) {
    held_.fetch_sub(signed_bytes, std::memory_order_relaxed);
    return false;
  }
  if (after > 0) {
    std::uint64_t peak = peak_.load(std::memory_order_relaxed);
    while (static_cast<std::uint64_t>(after) > peak &&
           !peak_.compare_exchange_weak(peak, static_cast<std::uint64_t>(after), std::memory_order_relaxed)) {
    }
  }
  return true;
}

void memory_account::give_back(std::uint64_t bytes) {
  held_.fetch_sub(static_cast<std::int64_t>(bytes), std::memory_order_relaxed);
}

save_result<void> memory_account::check_room(std::uint64_t bytes, std::string_view what) const {
  const std::uint64_t now = static_cast<std::uint64_t>(std::max<std::int64_t>(held(), 0));
  if (now <= allowance_ && bytes <= allowance_ - now) return {};
  return std::unexpected(too_large_to_load(what, bytes, stored_, allowance_));
}

void memory_account::narrow(std::uint64_t stored, std::uint64_t allowance) {
  if (stored >= stored_) return;
  stored_ = stored;
  allowance_ = std::min(allowance_, allowance);
  limit_.store(std::min(limit_.load(std::memory_order_relaxed), allowance_), std::memory_order_relaxed);
}

save_error memory_account::refusal(std::string_view what) const {
  return too_large_to_load(what, refused_need_.load(std::memory_order_relaxed), stored_, allowance_);
}

memory_account_scope::memory_account_scope(memory_account* account)
    : outer_(heap.account), outer_credit_(heap.credit) {
  // Within a scope of the same account the outer credit goes back first, and the outer scope goes on
  // without it: two credits of one account on one thread would count its unused memory twice.
  if (account && account == outer_ && outer_credit_ > 0) {
    account->give_back(static_cast<std::uint64_t>(outer_credit_));
    outer_credit_ = 0;
  }
  heap.account = account;
  heap.credit = 0;
}

memory_account_scope::~memory_account_scope() {
  if (heap.account && heap.credit > 0) heap.account->give_back(static_cast<std::uint64_t>(heap.credit));
  heap.account = outer_;
  heap.credit = outer_credit_;
}

void begin_unnoted_refusals() { ++heap.unnoted; }
void end_unnoted_refusals() { --heap.unnoted; }

memory_account* current_memory_account() { return heap.account; }

save_error failed_allocation(std::string_view what) {
  if (heap.account && heap.account->refused()) return heap.account->refusal(what);
  return make_error(error_code::out_of_range, fmt::format("cannot hold {}", what));
}

void give_freed_memory_back() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

allocation_watcher* watch_allocations(allocation_watcher* watcher) {
  return std::exchange(heap.watcher, watcher);
}

}  // namespace kovel

// The program's allocation functions: the C heap, with each allocation charged to the load this thread works
// for, if any. Every form is replaced, so that each allocation and its release pair up.
void* operator new(std::size_t size) {
  if (void* memory = kovel::counted(size, kovel::plain)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return kovel::counted(size, kovel::plain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return kovel::counted(size, kovel::plain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* memory = kovel::counted(size, kovel::aligned(alignment))) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return kovel::counted(size, kovel::aligned(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return kovel::counted(size, kovel::aligned(alignment));
}

void operator delete(void* memory) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, std::size_t) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  kovel::counted_free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  kovel::counted_free(memory);
}
