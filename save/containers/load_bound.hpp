#pragma once

#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "save/containers/error.hpp"
#include "save/containers/load_budget.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

// One load's bound from the first byte of opening its save to the end of reading its world: the memory
// account its threads charge (load_budget.hpp) and the meter of its work (work_meter.hpp), both derived from
// the bytes the save occupies (save_size.hpp). The caller makes it once, opens the save inside it, then
// loads the world inside it, so the container readers, the file tree, SQLite and zstd are all inside it.
class load_bound {
 public:
  // A save of `stored` bytes, with the allowances load_limits.hpp gives it; tests may lower them.
  explicit load_bound(std::uint64_t stored);
  load_bound(std::uint64_t stored, std::uint64_t allowance, std::uint64_t work_allowance);
  load_bound(const load_bound&) = delete;
  load_bound& operator=(const load_bound&) = delete;

  load_budget& budget() { return budget_; }
  work_meter& meter() { return meter_; }

  // Runs `step` (returning a save_result) on this thread inside the bound, its allocations charged and its
  // work metered. Once the meter is spent, its refusal is the outcome, whatever the step returned (a query
  // SQLite interrupted for it included). An allocation the account refused, wherever it was made, fails the
  // step with the account's too_large_to_load, "<what> need ...", in place of the error or std::bad_alloc it
  // caused (SQLite's "out of memory", say), unless that error is a refusal of the bound already. A
  // std::bad_alloc of the machine itself running short is the caller's.
  template <typename Step>
  auto run(std::string_view what, Step&& step) -> decltype(step()) {
    const memory_account_scope charged(&budget_.memory());
    const work_meter::on_this_thread metering(&meter_);
    try {
      auto outcome = step();
      if (meter_.spent()) return std::unexpected(meter_.refusal());
      if (!outcome && outcome.error().code != error_code::too_large_to_load && budget_.memory().refused())
        return std::unexpected(budget_.memory().refusal(what));
      return outcome;
    } catch (const std::bad_alloc&) {
      if (meter_.spent()) return std::unexpected(meter_.refusal());
      if (!budget_.memory().refused()) throw;
      return std::unexpected(budget_.memory().refusal(what));
    }
  }

 private:
  load_budget budget_;
  work_meter meter_;
};

// Lowers the bound of the load running on this thread, if any, to what a save of `held` bytes is allowed,
// where that is less than it was given: for a reader that finds, part way, that the save holds less than it
// was measured at (an archive's bytes past its last blob are no part of it).
void narrow_current_load(std::uint64_t held);

}  // namespace kovel
