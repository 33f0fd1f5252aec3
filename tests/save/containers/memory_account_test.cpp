#include "save/containers/memory_account.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "save/containers/load_budget.hpp"

namespace kovel {
namespace {

constexpr std::uint64_t mib = 1 << 20;

TEST(load_allowance, is_a_gibibyte_or_32_times_the_stored_bytes) {
  const machine_memory_for_testing machine(std::uint64_t{1} << 40);
  EXPECT_EQ(load_allowance(0), std::uint64_t{1} << 30);
  EXPECT_EQ(load_allowance(std::uint64_t{32} << 20), std::uint64_t{1} << 30);
  EXPECT_EQ(load_allowance(std::uint64_t{100} << 20), std::uint64_t{3200} << 20);
  EXPECT_EQ(load_allowance(~std::uint64_t{0}), std::uint64_t{1} << 39);  // half of the machine's memory
}

// Code that never heard of the bound is held to it all the same: its allocation past the allowance fails
// as the machine's own would, and the account can say why. Memory given back is room again.
TEST(memory_account, refuses_any_allocation_past_the_allowance_and_counts_only_what_is_held) {
  memory_account account(1000, 16 * mib);
  const memory_account_scope charged(&account);
  auto first = std::make_unique<std::vector<char>>(10 * mib);
  EXPECT_THROW(std::vector<char>(10 * mib), std::bad_alloc);
  EXPECT_EQ(::operator new(10 * mib, std::nothrow), nullptr);
  ASSERT_TRUE(account.refused());
  const save_error why = account.refusal("the bricks");
  EXPECT_EQ(why.code, error_code::too_large_to_load);
  // The whole need: what the load held (10 MiB with the heap's bookkeeping, in whole pages, and the vector
  // holding it) and the allocation refused.
  EXPECT_TRUE(why.detail.starts_with("the bricks need 20979760 bytes;")) << why.detail;
  EXPECT_TRUE(why.detail.ends_with("; a save of 1000 stored bytes may build at most 16777216")) << why.detail;
  EXPECT_EQ(failed_allocation("the bricks"), why);

  first.reset();
  EXPECT_NO_THROW(std::vector<char>(10 * mib));
  EXPECT_GE(account.peak(), 10 * mib);
  EXPECT_LE(account.peak(), 16 * mib);
}

// Threads that enter one account share it: what one holds is missing to the other.
// Credit is drawn in steps ahead of need: an account smaller than a step still serves what fits, and a step
// that does not fit is no refusal, which would otherwise stand in for the error a load meets later.
TEST(memory_account, a_step_of_credit_that_does_not_fit_is_no_refusal) {
  memory_account account(1000, 256 << 10);
  const memory_account_scope charged(&account);
  EXPECT_NO_THROW(std::vector<char>(100 << 10));
  EXPECT_FALSE(account.refused());
  EXPECT_THROW(std::vector<char>(300 << 10), std::bad_alloc);
  EXPECT_TRUE(account.refused());
}

TEST(memory_account, threads_of_one_load_share_its_allowance) {
  memory_account account(0, 16 * mib);
  std::vector<char> held;
  {
    const memory_account_scope charged(&account);
    held.resize(10 * mib);
  }
  bool refused = false;
  std::thread([&] {
    const memory_account_scope charged(&account);
    try {
      std::vector<char> more(10 * mib);
    } catch (const std::bad_alloc&) {
      refused = true;
    }
  }).join();
  EXPECT_TRUE(refused);
}

// Outside any account nothing is refused, and a failure is the machine's, not a load's limit.
TEST(memory_account, leaves_threads_without_an_account_alone) {
  memory_account account(0, mib);
  {
    const memory_account_scope charged(&account);
    const memory_account_scope none(nullptr);
    EXPECT_NO_THROW(std::vector<char>(8 * mib));
    EXPECT_EQ(failed_allocation("8 MiB"), make_error(error_code::out_of_memory, "cannot hold 8 MiB"));
  }
  EXPECT_EQ(current_memory_account(), nullptr);
  EXPECT_FALSE(account.refused());
}

// Blocks of every form, over-aligned ones and the C libraries' too, give back exactly what they were charged:
// ten times the allowance passes through a load that holds little at once.
TEST(memory_account, every_form_of_block_gives_back_what_it_was_charged) {
  struct alignas(256) line {
    char bytes[256];
  };
  memory_account account(0, 4 * mib);
  const memory_account_scope charged(&account);
  for (int i = 0; i < 160; ++i) {
    const auto lines = std::make_unique<line[]>(1000);  // 256 KB
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines.get()) % alignof(line), 0u);
    const std::vector<char> plain(100'000 + i);
    void* c = counted_realloc(counted_malloc(1000), 200'000);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(counted_size(c), 200'000u);
    counted_free(c);
  }
  EXPECT_FALSE(account.refused());
  EXPECT_LE(account.held(), static_cast<std::int64_t>(3 * mib));  // no more than the thread's credit
}

// A size no heap holds fails without disturbing the count, even under an account with no limit.
TEST(memory_account, an_impossible_size_fails_and_leaves_the_count_alone) {
  memory_account account(0, ~std::uint64_t{0});
  const memory_account_scope charged(&account);
  EXPECT_EQ(::operator new((std::size_t{1} << 62) + 1, std::nothrow), nullptr);
  EXPECT_EQ(account.held(), 0);
  EXPECT_NO_THROW(std::vector<char>(2 * mib));
}

// A look ahead refuses what would not fit beside what the load holds, and takes nothing.
TEST(load_budget, checks_room_beside_what_the_load_holds) {
  load_budget budget(1000, 16 * mib);
  const memory_account_scope charged(&budget.memory());
  EXPECT_TRUE(budget.check_room(12 * mib, "12 MiB of bricks"));
  const std::vector<char> held(8 * mib);
  const auto refused = budget.check_room(12 * mib, "12582912 bricks of grid 1");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), make_error(error_code::too_large_to_load,
                                        "12582912 bricks of grid 1 need 12582912 bytes beside the 8392704 "
                                        "the load holds; a save of 1000 stored bytes may build at most "
                                        "16777216"));
  EXPECT_TRUE(budget.check_room(4 * mib, "the rest"));
}

// Memory freed on this thread stays its credit, and the allocations that follow take that credit first: a
// look ahead does not count it as held, and refuses no more than those allocations would.
TEST(load_budget, checks_room_beside_what_the_load_holds_not_its_unused_credit) {
  load_budget budget(1000, 4 * mib);
  const memory_account_scope charged(&budget.memory());
  { const std::vector<char> freed(3 * mib / 2); }
  EXPECT_GT(budget.memory().held(), static_cast<std::int64_t>(mib));  // the thread keeps it as credit
  EXPECT_TRUE(budget.check_room(3 * mib, "3 MiB of bricks"));
  EXPECT_NO_THROW(std::vector<char>(3 * mib));
  EXPECT_FALSE(budget.check_room(4 * mib + 1, "more than the allowance"));
}

}  // namespace
}  // namespace kovel
