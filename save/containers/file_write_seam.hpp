#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

#include "save/containers/lock_wait.hpp"

namespace kovel {

// The points inside a file write (write_whole_file, replacement_file) at which a test acts (sends a signal,
// holds the file while another writer tries it, changes the destination, makes a write fail, shortens a
// wait), so that what it checks follows from the order of the steps and never from how threads or processes
// happen to be scheduled. The program sets nothing here.
enum class write_step {
  destination_checked,  // the destination is resolved and examined; nothing is made yet
  temporary_file_made,  // a replacement's temporary file exists and is guarded; none of its bytes is written
  temporary_file_written,  // a replacement's bytes are all written; it has not taken the destination's place
  lock_held_elsewhere,     // a file to write in place is locked by another writer; tried again after a pause
  file_locked,    // a file written in place is locked against other writers; nothing of it has changed
  room_reserved,  // its room is reserved and its old bytes kept, under the signals' hold; none written
};

struct file_write_seam {
  // Called at each step, on the writing thread.
  std::function<void(write_step)> at_step;
  // Writes every byte of a file written in place, or its old bytes put back, at the file's position: 0 or
  // the system's error number. Empty: write_all_bytes.
  std::function<int(int file, std::span<const std::uint8_t> bytes)> write_bytes;
  // Syncs a file written in place to the disk (fsync), and closes a descriptor of a written file: 0 or the
  // system's error number. Empty: the system's calls.
  std::function<int(int file)> sync_file;
  std::function<int(int file)> close_file;
  // How long a file to write in place is waited for while another writer holds it locked.
  std::chrono::milliseconds lock_wait = held_lock_wait;
};

// This process's one seam.
file_write_seam& write_seam();

// Calls the seam's at_step, if any.
void reach(write_step step);

// Writes through the seam's write_bytes, if any, else write_all_bytes.
int write_file_bytes(int file, std::span<const std::uint8_t> bytes);

// fsync, through the seam's sync_file, if any: 0 or the system's error number.
int sync_file(int file);

// close, through the seam's close_file, if any: 0 or the system's error number. The descriptor is gone
// either way; an interrupted close (which has closed it on this system) is no error.
int close_file(int file);

}  // namespace kovel
