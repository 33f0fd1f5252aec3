#pragma once

#include <cstdint>
#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/memory_account.hpp"

namespace kovel {

// What one load of a save may hold (load_limits.hpp). The bound itself is the memory account, which the
// allocation functions charge on every thread that works for the load; the readers may also look ahead
// before a large step (the plain bytes of a blob, the bricks of a grid) and refuse it with a message that
// names it, before any work is done for it.
class load_budget {
 public:
  // A save storing `stored` bytes, allowed load_allowance(stored); tests may give a smaller allowance.
  explicit load_budget(std::uint64_t stored) : load_budget(stored, load_allowance(stored)) {}
  load_budget(std::uint64_t stored, std::uint64_t allowance) : memory_(stored, allowance) {}

  std::uint64_t stored() const { return memory_.stored(); }
  std::uint64_t allowance() const { return memory_.allowance(); }
  memory_account& memory() { return memory_; }

  // too_large_to_load for `bytes` of `what` (a plural: "409600 bricks of grid 1") when they would not fit
  // beside what the load holds now. Nothing is taken: the allocations that follow are charged as they are
  // made.
  save_result<void> check_room(std::uint64_t bytes, std::string_view what) const;

 private:
  memory_account memory_;
};

}  // namespace kovel
