#include "save/world/worker_pool.hpp"

#include <sched.h>

#include <algorithm>
#include <atomic>

#include "save/containers/memory_account.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

unsigned usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::thread::hardware_concurrency();
}

struct worker_pool::step {
  std::size_t count = 0;
  std::size_t workers = 0;
  call fn = nullptr;
  const void* task = nullptr;
  memory_account* account = nullptr;
  work_meter* meter = nullptr;
  std::atomic<std::size_t> next{0};
  std::mutex failure_lock;
  std::exception_ptr failure;
};

worker_pool::worker_pool(std::size_t workers) : size_(std::max<std::size_t>(workers, 1)) {}

worker_pool::~worker_pool() { stop_threads(); }

void worker_pool::take_tasks(step& s, std::size_t worker) {
  try {
    for (std::size_t i = s.next.fetch_add(1); i < s.count; i = s.next.fetch_add(1)) s.fn(s.task, worker, i);
  } catch (...) {
    s.next = s.count;
    const std::lock_guard lock(s.failure_lock);
    if (!s.failure) s.failure = std::current_exception();
  }
}

void worker_pool::serve(std::size_t worker) {
  std::uint64_t seen = 0;
  std::unique_lock lock(lock_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    step& s = *current_;
    if (worker < s.workers) {
      lock.unlock();
      {
        // Entered per step: the credit a step leaves goes back to its load when the step ends.
        const memory_account_scope charged(s.account);
        const work_meter::on_this_thread metering(s.meter);
        take_tasks(s, worker);
      }
      lock.lock();
    }
    if (--busy_ == 0) done_.notify_one();
  }
}

void worker_pool::start_threads() {
  // A load's outcome is the same on any number of workers, so what the threads take is none of its memory.
  const memory_account_scope uncounted(nullptr);
  threads_.reserve(size_ - 1);
  try {
    while (threads_.size() < size_ - 1) threads_.emplace_back(&worker_pool::serve, this, threads_.size() + 1);
  } catch (...) {
    stop_threads();
    throw;
  }
}

void worker_pool::stop_threads() {
  // Frees what start_threads took outside the load, the list of threads too: freed with the pool, inside the
  // load, it would give back what the load was never charged, as much more as the pool had threads.
  const memory_account_scope uncounted(nullptr);
  {
    const std::lock_guard lock(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  std::vector<std::thread>().swap(threads_);
  stopping_ = false;
}

void worker_pool::run_erased(std::size_t count, call fn, const void* task) {
  // This thread's part is settled in a scope of its own, as the other threads' are: the credit it keeps
  // afterwards is what it kept before, whichever tasks it took.
  const memory_account_scope settled(current_memory_account());
  const std::size_t workers = std::min(count, size_);
  if (workers <= 1) {
    for (std::size_t i = 0; i < count; ++i) fn(task, 0, i);
    return;
  }
  if (threads_.empty()) start_threads();
  step s;
  s.count = count;
  s.workers = workers;
  s.fn = fn;
  s.task = task;
  s.account = current_memory_account();
  s.meter = work_meter::current();
  {
    const std::lock_guard lock(lock_);
    current_ = &s;
    busy_ = threads_.size();
    ++generation_;
  }
  wake_.notify_all();
  take_tasks(s, 0);
  {
    // Every thread has left the step before anything its tasks wrote is read.
    std::unique_lock lock(lock_);
    done_.wait(lock, [&] { return busy_ == 0; });
    current_ = nullptr;
  }
  if (s.failure) std::rethrow_exception(s.failure);
}

}  // namespace kovel
