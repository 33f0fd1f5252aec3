#pragma once

#include <cstddef>
#include <string>

#include "save/containers/error.hpp"

namespace kovel {

// While one is held, SIGINT, SIGTERM and SIGHUP first remove its folder (the files in it, then the folder)
// and then end the program as they would have without it: the signal's earlier action is put back and the
// signal raised again. A signal the program ignores stays ignored, and removes nothing. The handler only
// makes system calls on paths stored beforehand, so it is safe whatever the program was doing.
//
// A guard is held before its folder is made, since a signal may arrive the moment the folder exists: until
// made() the folder is removed only when it is empty, as the caller's new folder is and another's is not.
class removal_on_signal {
 public:
  static constexpr std::size_t max_held = 8;

  // io_failure "cannot guard <folder> against signals: <why>" for a path longer than the system's limit, or
  // when `max_held` guards are held already.
  static save_result<removal_on_signal> hold(const std::string& folder);
  // The folder is the caller's now: a signal removes the files in it too.
  void made();

  removal_on_signal(removal_on_signal&& other) noexcept;
  removal_on_signal& operator=(removal_on_signal&&) = delete;
  // Stops guarding; the folder itself is left to its owner.
  ~removal_on_signal();

 private:
  explicit removal_on_signal(int slot) : slot_(slot) {}

  int slot_ = -1;  // -1 once moved from
};

}  // namespace kovel
