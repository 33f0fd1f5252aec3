#include "save/containers/load_budget.hpp"

#include <algorithm>

namespace kovel {

load_budget::load_budget(std::uint64_t stored, std::uint64_t allowance)
    : stored_(stored), allowance_(allowance), left_(allowance) {}

save_result<void> load_budget::charge(std::uint64_t bytes, std::string_view what) {
  std::uint64_t left = left_.load(std::memory_order_relaxed);
  do {
    if (bytes > left) return std::unexpected(too_large_to_load(what, bytes, stored_, allowance_));
  } while (!left_.compare_exchange_weak(left, left - bytes, std::memory_order_relaxed));
  return {};
}

decode_pool::reservation decode_pool::reserve(std::uint64_t bytes) {
  bytes = std::min(bytes, size_);
  std::unique_lock lock(lock_);
  freed_.wait(lock, [&] { return left_ >= bytes; });
  left_ -= bytes;
  return {*this, bytes};
}

void decode_pool::give_back(std::uint64_t bytes) {
  {
    const std::lock_guard lock(lock_);
    left_ += bytes;
  }
  freed_.notify_all();
}

}  // namespace kovel
