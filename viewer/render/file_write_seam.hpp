#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace zinta {

// The points inside a file write at which a test acts (sends a signal), so that what it checks follows from
// the order of the steps and never from how threads or processes happen to be scheduled. The program sets
// nothing here.
enum class write_step {
  temporary_file_made,  // a replacement's temporary file exists and is guarded; none of its bytes is written
  room_reserved,        // a file written in place has its room reserved, under the signals' hold; none written
};

struct file_write_seam {
  // Called at each step, on the writing thread.
  std::function<void(write_step)> at_step;
};

// This process's one seam.
file_write_seam& write_seam();

// Calls the seam's at_step, if any.
void reach(write_step step);

}  // namespace zinta
