/*
 * Bounds a save's plain bytes by its stored size and counts that bound down atomically as blobs
 * are charged.
 */
#include "save/containers/plain_budget.hpp"

#include <fmt/format.h>

#include <limits>

namespace kovel {

std::uint64_t plain_bytes_allowed(std::uint64_t stored) {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // Saturates at the uint64 maximum rather than wrapping when the product would overflow.
  const std::uint64_t scaled =
      stored > most / plain_bytes_per_stored_byte ? most : stored * plain_bytes_per_stored_byte;
  return std::max(scaled, plain_bytes_floor);
}

plain_budget::plain_budget(std::uint64_t stored)
    : stored_(stored), limit_(plain_bytes_allowed(stored)), left_(limit_) {}

save_result<void> plain_budget::charge(std::int32_t blob, std::uint64_t size) {
  std::uint64_t left = left_.load(std::memory_order_relaxed);
  // A failed exchange reloads `left` and reruns the test, so the count never drops below zero.
  do {
    if (size > left)
      return fail(error_code::size_mismatch,
                  fmt::format("blob {}: {} plain bytes would take the save's files past the {} bytes that {} "
                              "stored bytes may hold",
                              blob, size, limit_, stored_));
  } while (!left_.compare_exchange_weak(left, left - size, std::memory_order_relaxed));
  return {};
}

}  // namespace kovel
