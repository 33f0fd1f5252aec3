#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace kovel {

// Gives the open file `file` what besides its mode says who may use the file at `source` and what the user
// noted on it: its access ACL (the extended attribute system.posix_acl_access, none where the source has
// none, so that an ACL inherited from the folder never widens the new file's access) and its user.*
// extended attributes. False, with errno set, where any of them cannot be read or set; a file system
// without extended attributes has none to copy.
bool copy_access_attributes(const std::filesystem::path& source, int file);

// Whether a replacement must have the old file's owner and group, or takes them where this user may give
// them.
enum class owner_rule { required, where_permitted };

// Gives the open file `file`, made to take the place of the file at `source` (whose status is `old`), that
// file's owner, group, mode, access ACL and user attributes, so that a replacement never opens the file to
// anyone it was closed to. Under owner_rule::where_permitted, an owner or group this user may not give (a
// file of another user, a group this user is not in) stays the writer's, and the mode's bits for it are
// cleared (the set-id bit with them), so that the writer's group gains nothing. False, with errno set, where
// the rest cannot be given (or, under owner_rule::required, the owner or group).
bool take_on_identity(int file, const std::filesystem::path& source, const struct stat& old, owner_rule rule);

}  // namespace kovel
