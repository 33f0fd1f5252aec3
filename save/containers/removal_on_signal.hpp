#pragma once

#include <cstddef>
#include <string>

#include "save/containers/error.hpp"

namespace kovel {

// While one is held, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2 and SIGALRM first remove its folder
// (the files in it, then the folder), or its file, and then end the program as they would have without it:
// the signal's earlier action is put back and the signal raised again. A signal the program ignores stays
// ignored, and removes nothing. The handler only makes system calls on paths and descriptors stored
// beforehand, so it is safe whatever the program was doing.
//
// A guard is held before its folder or file is made, since a signal may arrive the moment it exists: until
// made() a folder is removed only when it is empty, as the caller's new folder is and another's is not,
// and a signal that arrives while a file is being made is put off until made() (or the guard's end), so
// that it removes the caller's new file and never another's of the same name.
class removal_on_signal {
 public:
  static constexpr std::size_t max_held = 8;

  // io_failure "cannot guard <folder> against signals: <why>" for a path longer than the system's limit, or
  // when `max_held` guards are held already.
  static save_result<removal_on_signal> hold(const std::string& folder);
  // Guards the file `name` in the folder open as `folder` (any descriptor of it, even one opened with
  // O_PATH), which stays open while the guard is held; the folder's path may be of any length. Refused as
  // hold() refuses.
  static save_result<removal_on_signal> hold_file(int folder, const std::string& name);
  // Removes nothing of its own, but puts the signals off while it is held, as while a file is being made: a
  // write that must not stop half-way runs to its end, and a signal that came meanwhile then acts (removing
  // what the other guards hold) when the guard ends. Refused as hold() refuses.
  static save_result<removal_on_signal> put_off_signals();
  // The folder or file is the caller's now: a signal removes it (a folder with the files in it). A signal
  // put off while the file was being made removes it and ends the program here.
  void made();

  removal_on_signal(removal_on_signal&& other) noexcept;
  removal_on_signal& operator=(removal_on_signal&&) = delete;
  // Stops guarding; the folder or file itself is left to its owner. A signal put off while a file was being
  // made, and never made, ends the program here.
  ~removal_on_signal();

 private:
  explicit removal_on_signal(int slot) : slot_(slot) {}
  // A folder's path, or a file's name in the folder open as `file_folder` (negative for a folder, or for a
  // guard that only puts signals off).
  static save_result<removal_on_signal> claim(const std::string& path, int file_folder);

  int slot_ = -1;  // -1 once moved from
};

}  // namespace kovel
