#pragma once

#include <filesystem>

namespace zinta {

// Gives the open file `file` what besides its mode says who may use the file at `source` and what the user
// noted on it: its access ACL (the extended attribute system.posix_acl_access, none where the source has
// none, so that an ACL inherited from the folder never widens the new file's access) and its user.*
// extended attributes. False where any of them cannot be read or set; a file system without extended
// attributes has none to copy.
bool copy_access_attributes(const std::filesystem::path& source, int file);

}  // namespace zinta
