#pragma once

namespace kovel {

// Gives the open file `file` what besides its mode says who may use the open file `source` (a descriptor
// opened for reading, or by path only, O_PATH, where the file may not be read) and what the user noted on it: its access ACL (the extended attribute system.posix_acl_access, none where the source has
// none, so that an ACL inherited from the folder never widens the new file's access) and its user.*
// extended attributes. False, with errno set, where any of them cannot be read or set; a file system
// without extended attributes has none to copy.
bool copy_access_attributes(int source, int file);

// Whether a replacement must have the old file's owner and group, or takes them where this user may give
// them.
enum class owner_rule { required, where_permitted };

// Gives the open file `file`, made to take the place of the open file `old` (the one the writer checked, as
// for copy_access_attributes), that file's owner, group, mode, access ACL and user attributes as they are
// now, read through its descriptor and never through a name, so that a replacement gives no one more than
// the file it replaces gave. Under owner_rule::where_permitted, an owner or group this user may not give (a
// file of another user, a group this user is not in) stays the writer's, and the mode's bits for it are
// cleared (the set-id bit with them), so that the writer's group gains nothing. False, with errno set, where
// the rest cannot be given (or, under owner_rule::required, the owner or group).
bool take_on_identity(int file, int old, owner_rule rule);

}  // namespace kovel
