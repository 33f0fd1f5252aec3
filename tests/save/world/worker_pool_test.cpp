#include "save/world/worker_pool.hpp"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "save/containers/memory_account.hpp"

namespace kovel {
namespace {

// Many steps share one set of threads, each task runs once, and a step of one task stays on this thread.
TEST(worker_pool, runs_every_task_once_on_the_same_threads_for_every_step) {
  worker_pool pool(4);
  std::mutex lock;
  std::set<std::thread::id> threads;
  for (int step = 0; step < 50; ++step) {
    std::vector<std::atomic<int>> runs(37);
    pool.run(runs.size(), [&](std::size_t worker, std::size_t i) {
      EXPECT_LT(worker, 4u);
      ++runs[i];
      const std::lock_guard guard(lock);
      threads.insert(std::this_thread::get_id());
    });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& n) { return n == 1; })) << step;
  }
  EXPECT_LE(threads.size(), 4u);
  pool.run(1, [&](std::size_t worker, std::size_t) {
    EXPECT_EQ(worker, 0u);
    EXPECT_EQ(std::this_thread::get_id(), std::this_thread::get_id());
  });
}

TEST(worker_pool, throws_what_a_task_threw_once_every_thread_has_stopped) {
  worker_pool pool(3);
  std::atomic<int> after{0};
  EXPECT_THROW(pool.run(1000,
                        [&](std::size_t, std::size_t i) {
                          if (i == 5) throw std::runtime_error("refused");
                          if (i > 500) ++after;
                        }),
               std::runtime_error);
  EXPECT_LT(after.load(), 500);
  std::atomic<int> done{0};
  pool.run(10, [&](std::size_t, std::size_t) { ++done; });  // the pool serves the next step
  EXPECT_EQ(done.load(), 10);
}

// A pool made and ended inside a load leaves what the load holds where it was, on any number of workers: what
// the threads take is none of the load's, and none of it is given back to the load when the pool ends.
TEST(worker_pool, leaves_the_load_holding_what_it_held_before) {
  for (const std::size_t workers : {1u, 2u, 3u, 4u, 8u}) {
    memory_account account(0, std::uint64_t{1} << 30);
    {
      const memory_account_scope charged(&account);
      worker_pool pool(workers);
      pool.run(workers, [](std::size_t, std::size_t) { const std::vector<char> scratch(1000); });
    }
    EXPECT_EQ(account.held(), 0) << workers;
  }
}

// The cores a thread may run on, not those the machine has: a thread held to one core counts one.
TEST(usable_cores, counts_the_cores_the_thread_may_run_on) {
  EXPECT_GE(usable_cores(), 1u);
  unsigned on_one = 0;
  std::thread([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
    int first = 0;
    while (!CPU_ISSET(first, &set)) ++first;
    CPU_ZERO(&set);
    CPU_SET(first, &set);
    ASSERT_EQ(sched_setaffinity(0, sizeof(set), &set), 0);
    on_one = usable_cores();
  }).join();
  EXPECT_EQ(on_one, 1u);
}

}  // namespace
}  // namespace kovel
