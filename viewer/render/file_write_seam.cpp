/*
 * Holds one process-wide set of hooks that file writes consult: reach reports a step, and
 * write_file_bytes uses the set writer or else kovel::write_all_bytes.
 */
#include "viewer/render/file_write_seam.hpp"

#include "save/containers/regular_file.hpp"

namespace zinta {

file_write_seam& write_seam() {
  static file_write_seam seam;
  return seam;
}

void reach(write_step step) {
  if (const file_write_seam& seam = write_seam(); seam.at_step) seam.at_step(step);
}

int write_file_bytes(int file, std::span<const std::uint8_t> bytes) {
  const file_write_seam& seam = write_seam();
  return seam.write_bytes ? seam.write_bytes(file, bytes) : kovel::write_all_bytes(file, bytes);
}

}  // namespace zinta
