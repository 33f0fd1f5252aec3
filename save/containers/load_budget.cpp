#include "save/containers/load_budget.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "save/containers/saturating.hpp"

namespace kovel {

std::uint64_t load_bytes_allowed(std::uint64_t stored) {
  return std::max(saturating_product(stored, load_bytes_per_stored_byte), load_bytes_floor);
}

load_budget::load_budget(std::uint64_t stored)
    : stored_(stored), limit_(load_bytes_allowed(stored)), left_(limit_) {}

save_result<void> load_budget::charge(std::uint64_t bytes, std::string_view what) {
  std::uint64_t left = left_.load(std::memory_order_relaxed);
  do {
    if (bytes > left)
      return fail(error_code::size_mismatch,
                  fmt::format("{}: {} bytes would take the load past the {} bytes that {} stored bytes allow",
                              what, bytes, limit_, stored_));
  } while (!left_.compare_exchange_weak(left, left - bytes, std::memory_order_relaxed));
  return {};
}

}  // namespace kovel
