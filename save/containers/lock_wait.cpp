/*
 * Retries a non-blocking lock attempt until it succeeds or a steady-clock deadline passes.
 */
#include "save/containers/lock_wait.hpp"

#include <thread>

namespace kovel {

namespace {

constexpr std::chrono::milliseconds retry_step(5);

}  // namespace

save_result<bool> wait_for_lock(std::chrono::milliseconds wait,
                                const std::function<save_result<bool>()>& try_lock) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    KOVEL_TRY(taken, try_lock());
    if (*taken) return true;
    // Checked only after an attempt, so a wait of 0 still tries once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(retry_step);
  }
}

}  // namespace kovel
