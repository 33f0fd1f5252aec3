#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace zinta {

// The file a write to `path` lands on: while its last component is a symbolic link, the link's target,
// read relative to the link's own folder (kovel::link_destination). A link that leads nowhere gives the name
// it leads to. Throws "cannot open LINK for writing: Permission denied" for a link planted in a shared
// folder, which the kernel's guard would not follow, and "cannot open PATH for writing: Too many levels of
// symbolic links" for a loop or a chain longer than the system follows.
std::filesystem::path link_target(const std::filesystem::path& path);

// Throws the error write_whole_file gives when the folder the file would be put in (beside the target of a
// link) does not exist or is not a folder, or a link on the way is refused (link_target). A folder that
// exists but cannot be examined passes, for the write to name its reason.
void check_folder_exists(const std::filesystem::path& path);

// Puts `bytes` at `path` as one whole file, written through a link to its target (link_target, which refuses
// a link planted in a shared folder and a loop). A regular file, or a new one, is written under a temporary
// name beside the target, sized to the folder's name limit, and renamed over it: a failed write leaves an
// existing file as it was, and an existing file keeps its owner, group, mode, access ACL and user.* extended
// attributes, so that a screenshot never widens who may read or write it. An existing file this user may not
// write is refused, as a write into it would be. Where the folder takes no new file from this user (or the
// replacement cannot be given the old file's owner, group, mode, ACL and user attributes), the file itself
// is written over (overwrite_in_place: kept as it was where it cannot be locked or its room reserved); a
// target that is not a regular file (a device such as /dev/null) is truncated and written. Throws
// std::runtime_error "cannot open PATH for writing: REASON" or "failed writing PATH: REASON", with the
// system's reason.
void write_whole_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace zinta
