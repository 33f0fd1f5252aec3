#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace zinta {

// The points inside a file write at which a test acts (sends a signal, holds the file while another writer
// tries it, makes a write fail), so that what it checks follows from the order of the steps and never from
// how threads or processes happen to be scheduled. The program sets nothing here.
enum class write_step {
  temporary_file_made,  // a replacement's temporary file exists and is guarded; none of its bytes is written
  file_locked,          // a file written in place is locked against other writers; nothing of it has changed
  room_reserved,        // its room is reserved and its old bytes kept, under the signals' hold; none written
};

struct file_write_seam {
  // Called at each step, on the writing thread.
  std::function<void(write_step)> at_step;
  // Writes every byte of a file written in place, or its old bytes put back, at the file's position: 0 or
  // the system's error number. Empty: kovel::write_all_bytes.
  std::function<int(int file, std::span<const std::uint8_t> bytes)> write_bytes;
};

// This process's one seam.
file_write_seam& write_seam();

// Calls the seam's at_step, if any.
void reach(write_step step);

// Writes through the seam's write_bytes, if any, else kovel::write_all_bytes.
int write_file_bytes(int file, std::span<const std::uint8_t> bytes);

}  // namespace zinta
