/*
 * Routes each step, byte write, sync and close of a file write through the process's one seam: a
 * function a test set there runs instead, and an empty one leaves the work to write_all_bytes,
 * fsync or close.
 */
#include "save/containers/file_write_seam.hpp"

#include <unistd.h>

#include <cerrno>

#include "save/containers/regular_file.hpp"

namespace kovel {

file_write_seam& write_seam() {
  // Made on first use and shared by every thread of the process.
  static file_write_seam seam;
  return seam;
}

void reach(write_step step) {
  if (const file_write_seam& seam = write_seam(); seam.at_step) seam.at_step(step);
}

int write_file_bytes(int file, std::span<const std::uint8_t> bytes) {
  const file_write_seam& seam = write_seam();
  return seam.write_bytes ? seam.write_bytes(file, bytes) : write_all_bytes(file, bytes);
}

int sync_file(int file) {
  if (const file_write_seam& seam = write_seam(); seam.sync_file) return seam.sync_file(file);
  return ::fsync(file) == 0 ? 0 : errno;
}

int close_file(int file) {
  if (const file_write_seam& seam = write_seam(); seam.close_file) return seam.close_file(file);
  return ::close(file) == 0 || errno == EINTR ? 0 : errno;
}

}  // namespace kovel
