#include "viewer/render/file_write_seam.hpp"

namespace zinta {

file_write_seam& write_seam() {
  static file_write_seam seam;
  return seam;
}

void reach(write_step step) {
  if (const file_write_seam& seam = write_seam(); seam.at_step) seam.at_step(step);
}

}  // namespace zinta
