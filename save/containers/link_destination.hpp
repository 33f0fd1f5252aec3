#pragma once

#include <expected>
#include <filesystem>

namespace kovel {

// A link the writers will not follow, and the system's error number that says why.
struct link_refusal {
  std::filesystem::path link;  // the link refused; the path as given for a loop
  int error = 0;               // EACCES, ELOOP, or why the link could not be read
};

// The file a write to `target` lands on: while it is a symbolic link, the link's target, read relative to
// the link's own folder. A link that leads nowhere gives the name it leads to.
//
// Every writer that replaces a file follows its links here, beside the kernel rather than through it, so
// the kernel's guard of shared folders (fs.protected_symlinks) is applied here, at every link of the chain,
// whatever the machine's setting: a link in a sticky folder that others may write is followed only when
// it belongs to this user (the effective user) or to the folder's owner, and is refused with EACCES
// otherwise, so that a link planted there cannot turn a write onto another user's file. A chain longer
// than the system follows (40 links, a loop) is refused with ELOOP, naming the path as given.
std::expected<std::filesystem::path, link_refusal> link_destination(const std::filesystem::path& target);

}  // namespace kovel
