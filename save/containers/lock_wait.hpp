#pragma once

#include <chrono>
#include <functional>

#include "save/containers/error.hpp"

namespace kovel {

// How long a file that another program holds locked is waited for: a world the game holds while it saves,
// a screenshot another program holds while it writes it.
inline constexpr std::chrono::milliseconds held_lock_wait{5000};

// Calls `try_lock`, an attempt that never blocks (true once the lock is taken, false while another holds
// it), until it takes the lock or `wait` has passed, with a short pause between attempts: true when taken,
// false when the wait ran out; an error of `try_lock` passes unchanged. A wait of 0 makes one attempt. The
// pauses leave the thread free to take signals, so a program kept waiting can still be stopped.
save_result<bool> wait_for_lock(std::chrono::milliseconds wait,
                                const std::function<save_result<bool>()>& try_lock);

}  // namespace kovel
