#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "save/containers/error.hpp"

namespace kovel {

// The heap one load holds, seen through the program's own operator new and delete (memory_account.cpp),
// which every allocation of C++ code passes: a thread working for a load charges each allocation to its
// account before it is made and is refused (std::bad_alloc, or null from the nothrow forms) once the load
// would hold more than its allowance, whether or not the code allocating thought of the bound. Freed memory
// is given back, so only what a load holds at once counts.
//
// Threads draw credit from the shared count in steps and give it back past a high mark, so an allocation
// costs a thread-local subtraction, not a shared atomic: measured on a load of 20 million small allocations
// over four threads, one atomic per allocation made it 1.66 times slower, credit in 1 MiB steps about 1.06.
// A thread's unused credit counts as held, so the bound is exact to a few MiB a thread.
class memory_account {
 public:
  // A load of a save storing `stored` bytes, allowed to hold `allowance` bytes at once.
  memory_account(std::uint64_t stored, std::uint64_t allowance)
      : stored_(stored), allowance_(allowance), limit_(allowance) {}
  memory_account(const memory_account&) = delete;
  memory_account& operator=(const memory_account&) = delete;

  std::uint64_t stored() const { return stored_; }
  std::uint64_t allowance() const { return allowance_; }
  // The bytes the load's threads have drawn: what they hold, and their unused credit.
  std::int64_t held() const { return held_.load(std::memory_order_relaxed); }
  // The most they held at once.
  std::uint64_t peak() const { return peak_.load(std::memory_order_relaxed); }
  // Whether an allocation was refused.
  bool refused() const { return refused_need_.load(std::memory_order_relaxed) != 0; }

  // too_large_to_load for the first refused allocation: "<what> need <bytes> bytes; ...", with what the
  // load held and that allocation asked for.
  save_error refusal(std::string_view what) const;

  // too_large_to_load for `bytes` of `what` (a plural) when they would not fit beside what the load holds
  // now, the calling thread's unused credit not counted: "<what> need <bytes> bytes beside the <held> the
  // load holds; ...". Nothing is taken: the allocations that follow are
  // charged as they are made.
  save_result<void> check_room(std::uint64_t bytes, std::string_view what) const;

  // Bounds the load as a save of `stored` bytes allowed `allowance`, where that is less than it was: for a
  // reader that learns, once it has read part of a save, that the save holds less than it was measured at.
  // No other thread may draw meanwhile.
  void narrow(std::uint64_t stored, std::uint64_t allowance);

  // Forgets a refusal, for a step that is made again from the start.
  void forget_refusal() { refused_need_.store(0, std::memory_order_relaxed); }

  // Refuses draws past `limit` bytes held (never past the allowance) until limited again: a step that is
  // dropped when refused holds at most that much. Its refusals name the allowance, as any other.
  void limit_to(std::uint64_t limit) { limit_.store(std::min(limit, allowance_), std::memory_order_relaxed); }

  // Takes `bytes` (at most 2^62) from the allowance; false, noting what was needed, when they do not fit.
  bool draw(std::uint64_t bytes);
  // The same without noting a refusal: for credit drawn ahead of need, which a smaller draw may replace.
  bool draw_ahead(std::uint64_t bytes);
  void give_back(std::uint64_t bytes);

 private:
  std::uint64_t stored_;
  std::uint64_t allowance_;
  std::atomic<std::uint64_t> limit_;
  std::atomic<std::int64_t> held_{0};  // below 0 once memory from before the load is freed in it
  std::atomic<std::uint64_t> peak_{0};
  std::atomic<std::uint64_t> refused_need_{0};
};

// Charges this thread's allocations to `account` (none: to no account) while it lives; scopes nest.
class memory_account_scope {
 public:
  explicit memory_account_scope(memory_account* account);
  ~memory_account_scope();
  memory_account_scope(const memory_account_scope&) = delete;
  memory_account_scope& operator=(const memory_account_scope&) = delete;

 private:
  memory_account* outer_;
  std::int64_t outer_credit_;
};

// From a begin to its end (they nest), an allocation this thread's account refuses is refused but not noted
// as the load's refusal: the code allocating does without it and goes on (SQLite's benign allocations, a
// larger page cache or hash table it can do without), so no later error is taken for a refusal.
void begin_unnoted_refusals();
void end_unnoted_refusals();

// The account this thread charges now, if any: a thread started for a load enters its starter's.
memory_account* current_memory_account();

// The error for an allocation that failed on this thread: its account's refusal when the account refused,
// otherwise out_of_memory "cannot hold <what>" (the machine itself ran short).
save_error failed_allocation(std::string_view what);

// The C heap's malloc, free and realloc, each block charged as operator new charges it: the memory methods of
// the C libraries a load runs (SQLite, zstd), so that what they take for a save is inside its bound too. A
// block is charged by the size it was asked with, whatever the heap made of it, so that the same requests
// hold the same count in any process.
void* counted_malloc(std::size_t size);
void counted_free(void* memory);
void* counted_realloc(void* memory, std::size_t size);
// The size a block of counted_malloc or counted_realloc was asked with.
std::size_t counted_size(void* memory);

// Returns the heap's free memory, of every thread's arena, to the system.
void give_freed_memory_back();

// Sees every allocation of this thread before any account does: the tests' allocation probe.
class allocation_watcher {
 public:
  // False makes the allocation fail, as a machine short of memory would.
  virtual bool allows(std::size_t size) = 0;

 protected:
  ~allocation_watcher() = default;
};

// Makes `watcher` this thread's (null: none) and returns the one it replaces.
allocation_watcher* watch_allocations(allocation_watcher* watcher);

}  // namespace kovel
