#pragma once

#include "save/containers/virtual_fs.hpp"

namespace kovel::fuzz {

// Everything a caller may do with an opened save, on a save opened from hostile bytes: read every blob
// and every listed path, look up schema history, list. Each must give a value or a known error. When
// every blob reads back, writing the save as a .brz must succeed or refuse with a known error, and what
// it writes must open again to the same listing.
void check_opened_save(const virtual_fs& fs);

}  // namespace kovel::fuzz
