#pragma once

#include <initializer_list>
#include <string>

namespace kovel::support {

// Waits until the thread or process whose /proc folder is `proc` (/proc/PID, or /proc/self/task/TID) is
// blocked in one of the system calls `calls` (SYS_poll, SYS_nanosleep, ...): true, or false once it has
// ended. A test orders its steps by what the other thread or process is doing, never by how long it takes.
bool wait_until_blocked_in(const std::string& proc, std::initializer_list<long> calls);

}  // namespace kovel::support
