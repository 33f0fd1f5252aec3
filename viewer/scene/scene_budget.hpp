#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "save/containers/load_bound.hpp"
#include "save/containers/load_limits.hpp"
#include "viewer/scene/load_error.hpp"

namespace zinta {

// The bound of one load of a save, kept past the load for everything the viewer builds from the world: the
// scene's instances and batches, the GPU buffers they are uploaded to and the commands of the frames that
// draw them, all from the same allowance of the bytes the save holds. Refusals are load errors naming the
// save, as the load's own are.
class scene_budget {
 public:
  // A save holding `held` bytes, named `shown` in messages.
  scene_budget(std::uint64_t held, std::string shown) : bound_(held), shown_(std::move(shown)) {}
  // The same with a smaller memory allowance, for tests.
  scene_budget(std::uint64_t held, std::uint64_t allowance, std::string shown)
      : bound_(held, allowance, kovel::work_allowance(held)), shown_(std::move(shown)) {}

  kovel::load_bound& bound() { return bound_; }
  const std::string& shown() const { return shown_; }

  // Runs `step` with this thread's allocations charged to the load; a refusal of the bound (an allocation
  // that would pass it) throws load_error "decoding <shown>: too large to load: <what> need ...".
  template <typename Step>
  auto run(std::string_view what, Step&& step) -> decltype(step()) {
    using value = decltype(step());
    auto outcome = bound_.run(what, [&]() -> kovel::save_result<value> {
      if constexpr (std::is_void_v<value>) {
        step();
        return {};
      } else {
        return step();
      }
    });
    if (!outcome) throw refused(outcome.error());
    if constexpr (!std::is_void_v<value>) return std::move(*outcome);
  }

  // Takes `bytes` of `what` (a plural) that no allocation of the program counts (memory the GPU driver
  // allocates) from the bound for as long as it lives; refused as run() refuses.
  void take(std::uint64_t bytes, std::string_view what);

 private:
  load_error refused(const kovel::save_error& error) const;

  kovel::load_bound bound_;
  std::string shown_;
};

}  // namespace zinta
