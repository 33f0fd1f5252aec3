#include "tests/support/blocked_call.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

namespace kovel::support {

namespace {

// Whether the thread or process has ended: it is a zombie, or gone. (Its state follows the name in
// parentheses, which may hold spaces and parentheses of its own.)
bool ended(const std::string& proc) {
  std::ifstream file(proc + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat.size()) return true;
  const char state = stat[name_end + 2];
  return state == 'Z' || state == 'X';
}

}  // namespace

bool wait_until_blocked_in(const std::string& proc, std::initializer_list<long> calls) {
  for (;;) {
    // The number of the call it is blocked in, "running", or -1 when it is blocked outside any call (a
    // page of its program being read in, under load) or has ended.
    std::ifstream file(proc + "/syscall");
    std::string first;
    if (!(file >> first)) return false;
    if (first != "running") {
      const long call = std::stol(first);
      if (call < 0 && ended(proc)) return false;
      if (std::ranges::find(calls, call) != calls.end()) return true;
    }
    std::this_thread::yield();
  }
}

}  // namespace kovel::support
