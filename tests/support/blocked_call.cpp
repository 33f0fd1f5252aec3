#include "tests/support/blocked_call.hpp"

#include <algorithm>
#include <fstream>
#include <thread>

namespace kovel::support {

bool wait_until_blocked_in(const std::string& proc, std::initializer_list<long> calls) {
  for (;;) {
    // The number of the call it is blocked in, "running", or -1 once it has ended.
    std::ifstream file(proc + "/syscall");
    std::string first;
    if (!(file >> first)) return false;
    if (first != "running") {
      const long call = std::stol(first);
      if (call < 0) return false;
      if (std::ranges::find(calls, call) != calls.end()) return true;
    }
    std::this_thread::yield();
  }
}

}  // namespace kovel::support
