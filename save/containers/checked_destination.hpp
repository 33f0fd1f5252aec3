#pragma once

#include <sys/stat.h>

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "save/containers/file_descriptor.hpp"

namespace kovel {

// The error number a writer gives when the name it checked names something else by the time it would
// replace or write the file: "it changed while it was being written" (write_reason).
inline constexpr int destination_changed = -1;

// The system's reason for `error`, or the words for destination_changed.
std::string write_reason(int error);

// Why a destination is refused before anything is made: a link the writers will not follow, or a folder or
// name that cannot be examined.
struct destination_refusal {
  std::filesystem::path named;    // the link refused; the path as given for a loop and for anything else
  int error = 0;                  // EACCES, ELOOP, or the system's reason
  bool at_link = false;           // a link of the chain was refused (EACCES, ELOOP) or could not be read
  std::filesystem::path reached;  // where the write would land, as far as the links were followed
};

// The file a write to `target` lands on, resolved once: every step after it names the file relative to the
// folder it was found in, through a descriptor of that folder, and never follows a link again.
//
// While the name is a symbolic link, the link's target is read relative to the link's own folder (opened
// from the folder before it). The kernel's guard of shared folders (fs.protected_symlinks) is applied here,
// at every link of the chain, whatever the machine's setting: a link in a sticky folder that others may write
// is followed only when it belongs to this user (the effective user) or to the folder's owner, and is refused
// with EACCES otherwise, so that a link planted there cannot turn a write onto another user's file. A chain
// longer than the system follows (40 links, a loop) is refused with ELOOP, naming the path as given. Links
// among the folders on the way are the kernel's to follow, as for any path.
//
// What the name held then (nothing, a regular file, or something else) is recorded, a regular file with a
// descriptor of its own, opened without following a link: its identity (owner, group, mode, ACL and
// attributes) is read from that descriptor, and a write in place opens the file again only to find the same
// device and inode. Before the file is replaced or written, the name must still name what was found, or still
// nothing: a link, a file or a removal put there meanwhile is refused with destination_changed, leaving it
// and whatever it leads to untouched.
class checked_destination {
 public:
  static std::expected<checked_destination, destination_refusal> check(const std::filesystem::path& target);

  checked_destination(checked_destination&&) noexcept = default;
  checked_destination& operator=(checked_destination&&) = delete;

  int folder() const { return folder_.get(); }
  // The file's name in its folder; empty where the path names the folder itself ("dir/").
  const std::string& name() const { return name_; }
  // Where the write lands, as a path (the links followed), for messages and comparisons.
  const std::filesystem::path& path() const { return path_; }

  // What the name held when it was checked: none for nothing.
  const std::optional<struct stat>& found() const { return found_; }
  bool found_regular_file() const { return found_ && S_ISREG(found_->st_mode); }
  bool found_folder() const { return found_ && S_ISDIR(found_->st_mode); }
  // The regular file found, open for reading, or by path only (O_PATH) where this user may not read it; -1
  // for anything else.
  int old_file() const { return old_file_.get(); }
  bool old_file_readable() const { return old_readable_; }

  // 0 while the name still names what was found (the same device and inode, or still nothing);
  // destination_changed, or the system's error number where the name cannot be examined.
  int unchanged() const;
  // Opens what was found, for a write in place, with `access` (O_WRONLY or O_RDWR); where nothing was found,
  // makes the file (O_CREAT | O_EXCL, with the umask's mode). Nothing is truncated: a file is proved the one
  // checked before a byte of it changes. The descriptor, or destination_changed where the name names
  // something else now, EISDIR for a folder, or the system's error number.
  std::expected<file_descriptor, int> open_found(int access) const;
  // Moves the file `temporary` of the same folder over the name, once it still names what was found; where
  // nothing was, no name put there meanwhile is replaced (renameat2 RENAME_NOREPLACE, where the file system
  // has it). 0, destination_changed, or the system's error number.
  int replace_with(const std::string& temporary) const;
  // Whether `error` refuses the destination as changed.
  static bool is_changed(int error) { return error == destination_changed; }

 private:
  friend std::expected<std::filesystem::path, destination_refusal> link_destination(
      const std::filesystem::path& target);

  checked_destination() = default;
  // The links followed and the name examined, the regular file found not opened yet.
  static std::expected<checked_destination, destination_refusal> resolve(const std::filesystem::path& target);

  file_descriptor folder_;
  std::string name_;
  std::filesystem::path path_;
  std::optional<struct stat> found_;
  file_descriptor old_file_;
  bool old_readable_ = false;
};

// The file a write to `target` lands on, as checked_destination::check resolves it, as a path: for checks
// made before anything is written. A folder or name that cannot be examined is left to the write, which names
// its reason; only a refused link is an error.
std::expected<std::filesystem::path, destination_refusal> link_destination(
    const std::filesystem::path& target);

}  // namespace kovel
