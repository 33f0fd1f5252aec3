#include "save/containers/memory_account.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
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

// Every block carries a header before the bytes it hands out, which holds the size asked for: a block is
// charged by that size alone, never by what the heap made of it. glibc's blocks vary with its history (a
// block may come 16 bytes larger than the same request did before, one of 128 KiB or more is mapped afresh
// or carved from an arena as its rising mmap threshold decides), and a charge read from the heap would
// make what a load holds, and the figures of its refusal, depend on what the process did before. Sized
// deletes cannot stand in for the header: the unsized forms (and free, for the C libraries' blocks) are
// called too, and a block's charge must be known whichever form gives it back.
constexpr std::size_t header = 16;  // keeps the heap's 16-byte alignment of what is handed out

// What a block asking `size` bytes at `offset` past its start is charged: what glibc takes for it, as a
// function of the request only. A block from an arena adds the heap's 8-byte size word, in 16-byte steps of
// at least 32; one from 128 KiB on is charged as mapped blocks take, with a 16-byte header in whole pages.
std::uint64_t charged_size(std::size_t size, std::size_t offset) {
  constexpr std::uint64_t mappable = 128 << 10, page = 4096, granule = 16, smallest = 32;
  const std::uint64_t asked = std::uint64_t{size} + offset;
  if (asked + 8 < mappable) return std::max(smallest, (asked + 8 + granule - 1) / granule * granule);
  return (asked + 16 + page - 1) / page * page;
}

bool has_credit(const thread_heap& h, std::uint64_t need) {
  return h.credit >= 0 && static_cast<std::uint64_t>(h.credit) >= need;
}

// The size a block was asked with, written in its header.
std::size_t& requested_size(void* memory) {
  return *std::launder(reinterpret_cast<std::size_t*>(static_cast<std::byte*>(memory) - header));
}

// Allocates `size` bytes `offset` bytes into a block from `allocate`, unless this thread's watcher or
// account refuses; null then, or when the heap itself is out of memory.
template <typename Allocate>
void* counted(std::size_t size, std::size_t offset, Allocate allocate) {
  thread_heap& h = heap;
  if (h.watcher && !h.watcher->allows(size)) return nullptr;
  if (size > std::size_t{1} << 62) return nullptr;  // no heap holds it, and the counts stay in range
  const std::uint64_t charge = charged_size(size, offset);
  if (h.account && !has_credit(h, charge) && !draw_credit(h, charge)) return nullptr;
  auto* block = static_cast<std::byte*>(allocate(size + offset));
  if (!block) return nullptr;
  void* memory = block + offset;
  ::new (static_cast<void*>(block + offset - header)) std::size_t(size);
  if (h.account) h.credit -= static_cast<std::int64_t>(charge);
  return memory;
}

// Gives back a block `counted` made at `offset`.
void release(void* memory, std::size_t offset) {
  if (!memory) return;
  thread_heap& h = heap;
  if (h.account) {
    h.credit += static_cast<std::int64_t>(charged_size(requested_size(memory), offset));
    if (h.credit > 2 * credit_step) {
      h.account->give_back(static_cast<std::uint64_t>(h.credit - credit_step));
      h.credit = credit_step;
    }
  }
  std::free(static_cast<std::byte*>(memory) - offset);
}

void* plain(std::size_t size) { return std::malloc(size); }

// An aligned block's header takes a whole alignment, so that what follows it is aligned.
std::size_t aligned_offset(std::align_val_t alignment) {
  return std::max(static_cast<std::size_t>(alignment), header);
}

auto aligned(std::align_val_t alignment) {
  return [alignment](std::size_t size) -> void* {
    void* memory = nullptr;
    return posix_memalign(&memory, aligned_offset(alignment), size) == 0 ? memory : nullptr;
  };
}

void* counted_aligned(std::size_t size, std::align_val_t alignment) {
  return counted(size, aligned_offset(alignment), aligned(alignment));
}

void release_aligned(void* memory, std::align_val_t alignment) { release(memory, aligned_offset(alignment)); }

}  // namespace

void* counted_malloc(std::size_t size) { return counted(size, header, plain); }

void counted_free(void* memory) { release(memory, header); }

std::size_t counted_size(void* memory) { return requested_size(memory); }

void* counted_realloc(void* memory, std::size_t size) {
  if (!memory) return counted_malloc(size);
  // A new block and a copy, so that the two blocks are charged and given back as any other allocation.
  void* moved = counted_malloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, memory, std::min(size, requested_size(memory)));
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
  // This thread's unused credit is no part of what the load holds here: the allocations that follow take
  // it first and draw only the rest from the account, as the look ahead counts it.
  const std::int64_t credit = heap.account == this ? std::max<std::int64_t>(heap.credit, 0) : 0;
  const std::uint64_t now = static_cast<std::uint64_t>(std::max<std::int64_t>(held() - credit, 0));
  if (now <= allowance_ && bytes <= allowance_ - now) return {};
  return std::unexpected(too_large_to_load(what, bytes, now, stored_, allowance_));
}

void memory_account::narrow(std::uint64_t stored, std::uint64_t allowance) {
  if (stored >= stored_) return;
  stored_ = stored;
  allowance_ = std::min(allowance_, allowance);
  limit_.store(std::min(limit_.load(std::memory_order_relaxed), allowance_), std::memory_order_relaxed);
}

save_error memory_account::refusal(std::string_view what) const {
  // The whole need, never split into what was held and what was asked: the threads' unused credit moves
  // that line with how they interleave, and a refusal reads the same on any number of them.
  return too_large_to_load(what, refused_need_.load(std::memory_order_relaxed), 0, stored_, allowance_);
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
  return make_error(error_code::out_of_memory, fmt::format("cannot hold {}", what));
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
  if (void* memory = kovel::counted_malloc(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return kovel::counted_malloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return kovel::counted_malloc(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* memory = kovel::counted_aligned(size, alignment)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return kovel::counted_aligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return kovel::counted_aligned(size, alignment);
}

void operator delete(void* memory) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, std::size_t) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { kovel::counted_free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { kovel::counted_free(memory); }
void operator delete(void* memory, std::align_val_t alignment) noexcept {
  kovel::release_aligned(memory, alignment);
}
void operator delete[](void* memory, std::align_val_t alignment) noexcept {
  kovel::release_aligned(memory, alignment);
}
void operator delete(void* memory, std::size_t, std::align_val_t alignment) noexcept {
  kovel::release_aligned(memory, alignment);
}
void operator delete[](void* memory, std::size_t, std::align_val_t alignment) noexcept {
  kovel::release_aligned(memory, alignment);
}
void operator delete(void* memory, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  kovel::release_aligned(memory, alignment);
}
void operator delete[](void* memory, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  kovel::release_aligned(memory, alignment);
}
