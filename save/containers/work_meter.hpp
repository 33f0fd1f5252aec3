#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "save/containers/error.hpp"

namespace kovel {

// The work one load may do (load_limits.hpp), counted cumulatively in bytes: every byte decompressed, every
// byte hashed and every byte of values decoded, a second read or decode of the same bytes counted again.
// The load sets its meter on each of its threads; blob reading and the schema decoder, which every
// decompression and every decode pass through, charge the meter of their thread, so no call site can
// forget to. Once a charge is refused the meter stays spent, and the load reports its one refusal.
// Threads may charge at once.
class work_meter {
 public:
  // A save storing `stored` bytes, allowed `allowance` (work_allowance(stored), or less in tests).
  work_meter(std::uint64_t stored, std::uint64_t allowance);
  work_meter(const work_meter&) = delete;
  work_meter& operator=(const work_meter&) = delete;

  // Takes `wanted` units, or as many as are left when those are at least `needed` (needed <= wanted); what
  // was taken, or 0 (and the meter is spent) when not even `needed` are left.
  std::uint64_t take(std::uint64_t wanted, std::uint64_t needed);
  // Gives back units taken but not used.
  void give_back(std::uint64_t units);
  // The units taken so far.
  std::uint64_t done() const { return done_.load(std::memory_order_relaxed); }
  // Puts the count back to `done`, taken before a step whose work is dropped, and the meter is no longer
  // spent: a step made again from the start charges what it does once. No other thread may charge meanwhile.
  void rewind(std::uint64_t done);
  bool spent() const { return spent_.load(std::memory_order_relaxed); }
  // Bounds the load as a save of `stored` bytes allowed `allowance`, where that is less than it was (as
  // memory_account::narrow does); spent when more than that is done already. No other thread may charge
  // meanwhile.
  void narrow(std::uint64_t stored, std::uint64_t allowance);
  // Refuses every take from now on, as a spent meter does, until rewound: the work of a step that will be
  // dropped stops at its next charge.
  void halt() { spent_.store(true, std::memory_order_relaxed); }
  // Refuses takes past `limit` units in all (never past the allowance) until limited again: a step that is
  // dropped when refused does at most that much. Its refusals are those of the allowance.
  void limit_to(std::uint64_t limit) { limit_.store(std::min(limit, allowance_), std::memory_order_relaxed); }
  std::uint64_t allowance() const { return allowance_; }
  // too_large_to_load naming the allowance and the stored bytes it was derived from.
  save_error refusal() const;

  // The meter of the load running on this thread; null outside a load.
  static work_meter* current();

  // Sets `meter` as this thread's for its lifetime, then restores the one before.
  class on_this_thread {
   public:
    explicit on_this_thread(work_meter* meter);
    ~on_this_thread();
    on_this_thread(const on_this_thread&) = delete;
    on_this_thread& operator=(const on_this_thread&) = delete;

   private:
    work_meter* before_;
  };

 private:
  std::uint64_t stored_;
  std::uint64_t allowance_;
  std::atomic<std::uint64_t> limit_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<bool> spent_{false};
};

// Charges `units` to this thread's meter; true when they fit or no load is metering this thread.
bool charge_work(std::uint64_t units);
// The same as a result: the meter's refusal when they do not fit.
save_result<void> charge_load_work(std::uint64_t units);

}  // namespace kovel
