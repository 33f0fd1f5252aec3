#include "save/containers/load_budget.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace kovel {
namespace {

TEST(load_allowance, is_a_gibibyte_or_32_times_the_stored_bytes) {
  EXPECT_EQ(load_allowance(0), std::uint64_t{1} << 30);
  EXPECT_EQ(load_allowance(std::uint64_t{32} << 20), std::uint64_t{1} << 30);
  EXPECT_EQ(load_allowance(std::uint64_t{100} << 20), std::uint64_t{3200} << 20);
  EXPECT_EQ(load_allowance(~std::uint64_t{0}), ~std::uint64_t{0});
}

// A refused charge takes nothing: what is left still serves smaller charges.
TEST(load_budget, refuses_a_charge_past_the_allowance_as_a_limit_and_keeps_the_rest) {
  load_budget budget(1000, 100);
  ASSERT_TRUE(budget.charge(60, "the first bricks"));
  const auto refused = budget.charge(41, "41 bricks of grid 1");
  ASSERT_FALSE(refused);
  EXPECT_EQ(
      refused.error(),
      make_error(error_code::too_large_to_load,
                 "41 bricks of grid 1 need 41 bytes; a save of 1000 stored bytes may build at most 100"));
  EXPECT_TRUE(budget.charge(40, "the rest"));
  EXPECT_FALSE(budget.charge(1, "one more"));
}

// A decode that would take the pool past its size waits for the others to end, rather than fail: the
// outcome of a load never depends on how its decodes interleave. A reservation larger than the pool takes
// the whole pool.
TEST(decode_pool, a_reservation_waits_while_others_hold_the_rest) {
  decode_pool pool(100);
  std::atomic<bool> second_reserved = false;
  std::thread second;
  {
    const auto first = pool.reserve(70);
    second = std::thread([&] {
      const auto reserved = pool.reserve(50);
      second_reserved = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(second_reserved);
  }
  second.join();
  EXPECT_TRUE(second_reserved);
  const auto whole = pool.reserve(1000);
}

}  // namespace
}  // namespace kovel
