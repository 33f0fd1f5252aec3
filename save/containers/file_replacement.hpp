#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "save/containers/error.hpp"

namespace kovel {

// The file a write to `path` lands on: while its last component is a symbolic link, the link's target, read
// relative to the link's own folder (link_destination). A link that leads nowhere gives the name it leads
// to. Refused with io_failure "cannot open LINK for writing: Permission denied" for a link planted in a
// shared folder, which the kernel's guard would not follow, and "cannot open PATH for writing: Too many
// levels of symbolic links" for a loop or a chain longer than the system follows.
save_result<std::filesystem::path> link_target(const std::filesystem::path& path);

// Refuses as write_whole_file would when the folder the file would be put in (beside the target of a link)
// does not exist or is not a folder, or a link on the way is refused (link_target). A folder that exists but
// cannot be examined passes, for the write to name its reason.
save_result<void> check_folder_exists(const std::filesystem::path& path);

// Puts `bytes` at `path` as one whole file, written through a link to its target. The destination is
// resolved once (checked_destination, which refuses a link planted in a shared folder and a loop), and every
// step after it names the file through its folder's descriptor without following a link. A regular file, or
// a new one, is written under a temporary name beside the target, sized to the folder's name limit, and
// renamed over it: a failed write leaves an existing file as it was, and an existing file keeps its owner,
// group, mode, access ACL and user.* extended attributes, read from the file checked, so that a screenshot
// never widens who may read or write it; a new file has the writer's own identity (the umask). An existing
// file this user may not write is refused, as a write into it would be. Where the folder takes no new file
// from this user (or the replacement cannot be given the old file's owner, group, mode, ACL and user
// attributes), the file checked is written over (overwrite_in_place: kept as it was where it cannot be
// locked or its room reserved); a target that is not a regular file (a device such as /dev/null) is written
// into. Before the file is replaced or written, its name must still name what was checked (the same file, or
// still nothing): otherwise the write is refused with "failed writing PATH: it changed while it was being
// written", the temporary file removed and whatever was put at the name left as it is. Fails with io_failure
// "cannot open PATH for writing: REASON" or "failed writing PATH: REASON", with the system's reason.
save_result<void> write_whole_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace kovel
