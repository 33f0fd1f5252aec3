/*
 * Derives a load's memory and work allowances from a save's stored bytes and words the refusal
 * message. Memory is max(floor, 32 × stored), capped at half of machine_memory(); tests can change
 * that figure through a scoped object that swaps a process-wide value and restores it when
 * destroyed.
 */
#include "save/containers/load_limits.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "save/containers/saturating.hpp"

namespace kovel {

namespace {

std::atomic<std::uint64_t> machine_memory_in_tests{0};  // 0: the machine's own

std::uint64_t allowance_by_stored_bytes(std::uint64_t stored) {
  // The product goes through saturating_product rather than plain multiplication, which could wrap
  // a huge stored size round to a small allowance.
  return std::max(saturating_product(stored, load_bytes_per_stored_byte), load_allowance_floor);
}

std::uint64_t allowance_ceiling() { return machine_memory() / 2; }

}  // namespace

std::uint64_t machine_memory() {
  if (const std::uint64_t set = machine_memory_in_tests.load(std::memory_order_relaxed)) return set;
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGE_SIZE);
  // A system that cannot tell sets no ceiling.
  if (pages <= 0 || page_size <= 0) return ~std::uint64_t{0};
  return saturating_product(static_cast<std::uint64_t>(pages), static_cast<std::uint64_t>(page_size));
}

// The exchange returns the figure in force, so nested overrides each restore the one before them,
// in reverse order.
machine_memory_for_testing::machine_memory_for_testing(std::uint64_t bytes)
    : before_(machine_memory_in_tests.exchange(bytes, std::memory_order_relaxed)) {}

machine_memory_for_testing::~machine_memory_for_testing() {
  machine_memory_in_tests.store(before_, std::memory_order_relaxed);
}

std::uint64_t load_allowance(std::uint64_t stored) {
  return std::min(allowance_by_stored_bytes(stored), allowance_ceiling());
}

std::uint64_t work_allowance(std::uint64_t stored) {
  return std::max(saturating_product(stored, work_per_stored_byte), work_allowance_floor);
}

save_error too_large_to_load(std::string_view what, std::uint64_t bytes, std::uint64_t held,
                             std::uint64_t stored, std::uint64_t allowance) {
  // The ceiling is named only when it, not the stored bytes, set the allowance: on a 16 GiB
  // machine the ceiling is 8 GiB, so a save of 1 GiB stored, which its bytes would allow 32 GiB,
  // is reported as held to half of the machine's memory.
  const bool at_ceiling = allowance == allowance_ceiling() && allowance < allowance_by_stored_bytes(stored);
  const std::string beside = held == 0 ? "" : fmt::format(" beside the {} the load holds", held);
  return make_error(
      error_code::too_large_to_load,
      fmt::format("{} need {} bytes{}; a save of {} stored bytes may build at most {}{}", what, bytes, beside,
                  stored, allowance, at_ceiling ? " (half of the machine's memory)" : ""));
}

}  // namespace kovel
