#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kovel {

// The cores this process may run on (its CPU affinity), or what the platform reports when that cannot be
// read; 0 when neither can tell.
unsigned usable_cores();

// The threads one load decodes on: started when a step first has work for more than one of them, kept for
// every later step and joined when the pool ends. The calling thread takes part as worker 0, so a pool of n
// workers starts n - 1 threads. A step's threads charge their memory and work to the load of the thread
// that hands the step out, and give their unused credit back when the step ends, so an idle pool holds
// nothing of the load. One thread hands out steps, one at a time.
class worker_pool {
 public:
  explicit worker_pool(std::size_t workers);
  ~worker_pool();
  worker_pool(const worker_pool&) = delete;
  worker_pool& operator=(const worker_pool&) = delete;

  std::size_t size() const { return size_; }

  // Calls task(worker, i) once for every i below `count`, on min(count, size()) workers fed by one counter,
  // so a worker done with a small task takes the next at once; on this thread alone when that is one. What
  // a task throws (an allocation the load refused) stops the others taking tasks and is thrown again here
  // once all have stopped, as is a thread that cannot be started (those started are joined first).
  template <typename Task>
  void run(std::size_t count, const Task& task) {
    run_erased(count, [](const void* t, std::size_t worker, std::size_t i) {
      (*static_cast<const Task*>(t))(worker, i);
    }, &task);
  }

 private:
  using call = void (*)(const void* task, std::size_t worker, std::size_t i);
  struct step;

  void run_erased(std::size_t count, call fn, const void* task);
  void start_threads();
  void stop_threads();
  void serve(std::size_t worker);
  static void take_tasks(step& s, std::size_t worker);

  std::size_t size_;
  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable wake_;  // a new step, or the end of the pool
  std::condition_variable done_;  // a thread finished its part of the step
  step* current_ = nullptr;
  std::uint64_t generation_ = 0;
  std::size_t busy_ = 0;  // threads still working on the current step
  bool stopping_ = false;
};

}  // namespace kovel
