#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"

namespace kovel {

// What one load of a save may still build (load_limits.hpp): the plain bytes of its blobs, charged from
// each blob's declared size before it is decompressed, and every record built from them, charged before it
// is allocated, however many times an index lists a chunk or files share a blob. A refusal comes before
// any memory is taken for it. Threads may charge at once.
class load_budget {
 public:
  // A save storing `stored` bytes, allowed load_allowance(stored); tests may give a smaller allowance.
  explicit load_budget(std::uint64_t stored) : load_budget(stored, load_allowance(stored)) {}
  load_budget(std::uint64_t stored, std::uint64_t allowance);

  std::uint64_t stored() const { return stored_; }
  std::uint64_t allowance() const { return allowance_; }
  // Takes `bytes` for `what` (a plural: "409600 bricks of grid 1"); too_large_to_load when they do not fit.
  save_result<void> charge(std::uint64_t bytes, std::string_view what);

 private:
  std::uint64_t stored_;
  std::uint64_t allowance_;
  std::atomic<std::uint64_t> left_;
};

}  // namespace kovel
