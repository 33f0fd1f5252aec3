/*
 * Carries a load's byte-work count shared by all threads that charge it. take reserves units by a
 * compare-and-swap loop on done_ against limit_, give_back and rewind return units, and narrow
 * tightens the bound after the meter is made. A thread_local pointer, set and restored by
 * on_this_thread, lets charge_work find the meter without it being passed to every call. The
 * spent_ flag, once set by a refused take, by narrow or by halt, makes every later take return 0
 * until rewind clears it.
 */
#include "save/containers/work_meter.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace kovel {

namespace {

// One pointer per thread, null by default, so code running outside any load charges nothing;
// nested on_this_thread guards restore the previous pointer in reverse order.
thread_local work_meter* this_threads_meter = nullptr;

}  // namespace

work_meter::work_meter(std::uint64_t stored, std::uint64_t allowance)
    : stored_(stored), allowance_(allowance), limit_(allowance) {}

std::uint64_t work_meter::take(std::uint64_t wanted, std::uint64_t needed) {
  // Once spent, every take is refused: none can finish what a refusal stopped.
  if (spent()) return 0;
  const std::uint64_t limit = limit_.load(std::memory_order_relaxed);
  std::uint64_t done = done_.load(std::memory_order_relaxed);
  std::uint64_t taken = 0;
  do {
    // min keeps left at 0 instead of wrapping when done already exceeds limit, as after limit_to
    // lowered it: limit 100 with done 120 gives left 0.
    const std::uint64_t left = limit - std::min(done, limit);
    if (needed > left) {
      spent_.store(true, std::memory_order_relaxed);
      return 0;
    }
    // Example: wanted 50, needed 10, left 30 takes 30; with left 5 the branch above marks the
    // meter spent and returns 0. A failed exchange reloads done, and the loop tries again.
    taken = std::min(wanted, left);
  } while (!done_.compare_exchange_weak(done, done + taken, std::memory_order_relaxed));
  return taken;
}

void work_meter::give_back(std::uint64_t units) { done_.fetch_sub(units, std::memory_order_relaxed); }

void work_meter::rewind(std::uint64_t done) {
  done_.store(done, std::memory_order_relaxed);
  spent_.store(false, std::memory_order_relaxed);
}

void work_meter::narrow(std::uint64_t stored, std::uint64_t allowance) {
  // Only a smaller stored count narrows; an equal or larger one leaves the meter unchanged, so
  // repeating the same call does nothing.
  if (stored >= stored_) return;
  stored_ = stored;
  allowance_ = std::min(allowance_, allowance);
  limit_.store(std::min(limit_.load(std::memory_order_relaxed), allowance_), std::memory_order_relaxed);
  if (done() > allowance_) spent_.store(true, std::memory_order_relaxed);
}

save_error work_meter::refusal() const {
  return make_error(error_code::too_large_to_load,
                    fmt::format("reading the save takes more than {} bytes of work; a save of {} stored bytes "
                                "may decompress, hash and decode at most {}",
                                allowance_, stored_, allowance_));
}

work_meter* work_meter::current() { return this_threads_meter; }

work_meter::on_this_thread::on_this_thread(work_meter* meter) : before_(this_threads_meter) {
  this_threads_meter = meter;
}

work_meter::on_this_thread::~on_this_thread() { this_threads_meter = before_; }

bool charge_work(std::uint64_t units) {
  work_meter* meter = work_meter::current();
  // needed equals wanted here, so a charge either fits whole or is refused; a null meter or zero
  // units always succeeds.
  return meter == nullptr || units == 0 || meter->take(units, units) == units;
}

save_result<void> charge_load_work(std::uint64_t units) {
  if (charge_work(units)) return {};
  // current() is non-null here, because charge_work fails only when a meter is set.
  return std::unexpected(work_meter::current()->refusal());
}

}  // namespace kovel
