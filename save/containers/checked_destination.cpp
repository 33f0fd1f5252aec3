#include "save/containers/checked_destination.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "save/containers/error.hpp"

namespace kovel {

namespace {

constexpr int links_followed = 40;  // as the system follows them

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// fstatat of `name` in `folder` without following a link; an empty name is the folder itself.
int status_in(int folder, const std::string& name, struct stat& status) {
  const int flags = AT_SYMLINK_NOFOLLOW | (name.empty() ? AT_EMPTY_PATH : 0);
  return ::fstatat(folder, name.c_str(), &status, flags) == 0 ? 0 : errno;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// 0 where the kernel's rule for shared folders lets this user follow a link (whose own status is `link`) in
// `folder`, else the error number that refuses it.
int protected_link_error(int folder, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return 0;
  struct stat status {};
  if (::fstat(folder, &status) != 0) return errno;
  constexpr mode_t shared = S_ISVTX | S_IWOTH;
  if ((status.st_mode & shared) != shared || status.st_uid == link.st_uid) return 0;
  return EACCES;
}

// The text of the link `name` in `folder`, whose status gave its length; read again while it grows.
std::expected<std::string, int> link_text(int folder, const std::string& name, std::size_t length) {
  for (std::size_t room = length + 1;; room *= 2) {
    std::vector<char> text(room);
    const ssize_t got = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    if (got < 0) return std::unexpected(errno);
    if (static_cast<std::size_t>(got) < room) return std::string(text.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string write_reason(int error) {
  return error == destination_changed ? "it changed while it was being written" : system_reason(error);
}

std::expected<checked_destination, destination_refusal> checked_destination::resolve(
    const std::filesystem::path& target) {
  checked_destination checked;
  checked.path_ = target;
  const auto refuse = [&](std::filesystem::path named, int error, bool at_link) {
    return std::unexpected(destination_refusal{std::move(named), error, at_link, checked.path_});
  };
  // The folder a link's relative target is read from: the link's own.
  file_descriptor link_folder;
  std::filesystem::path folder_path = folder_of(target);
  for (int followed = 0;; ++followed) {
    checked.folder_ = file_descriptor(::openat(link_folder.get() >= 0 ? link_folder.get() : AT_FDCWD,
                                               folder_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (checked.folder() < 0) return refuse(target, errno, false);
    checked.name_ = checked.path_.filename().string();
    struct stat status {};
    if (const int error = status_in(checked.folder(), checked.name_, status); error != 0) {
      if (error != ENOENT) return refuse(target, error, false);
      return checked;
    }
    if (!S_ISLNK(status.st_mode)) {
      checked.found_ = status;
      return checked;
    }
    if (followed == links_followed) return refuse(target, ELOOP, true);
    if (const int error = protected_link_error(checked.folder(), status); error != 0)
      return refuse(checked.path_, error, true);
    const auto text = link_text(checked.folder(), checked.name_, static_cast<std::size_t>(status.st_size));
    if (!text) return refuse(checked.path_, text.error(), true);
    const std::filesystem::path next = *text;
    checked.path_ = next.is_absolute() ? next : checked.path_.parent_path() / next;
    folder_path = folder_of(next);
    link_folder = std::move(checked.folder_);
  }
}

std::expected<checked_destination, destination_refusal> checked_destination::check(
    const std::filesystem::path& target) {
  auto checked = resolve(target);
  if (!checked || !checked->found_regular_file()) return checked;
  // Read as well where this user may, for the attributes only a readable file gives; by path only
  // otherwise, which still gives its status and, through /proc, its ACL.
  checked->old_file_ = file_descriptor(::openat(checked->folder(), checked->name_.c_str(),
                                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  checked->old_readable_ = checked->old_file() >= 0;
  if (!checked->old_readable_)
    checked->old_file_ =
        file_descriptor(::openat(checked->folder(), checked->name_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (checked->old_file() < 0 || ::fstat(checked->old_file(), &opened) != 0 ||
      !same_file(opened, *checked->found_))
    return std::unexpected(destination_refusal{target, destination_changed, false, checked->path_});
  return checked;
}

int checked_destination::unchanged() const {
  struct stat now {};
  if (const int error = status_in(folder(), name_, now); error != 0)
    return error == ENOENT ? (found_ ? destination_changed : 0) : error;
  return found_ && same_file(now, *found_) ? 0 : destination_changed;
}

std::expected<file_descriptor, int> checked_destination::open_found(int access) const {
  if (found_folder()) return std::unexpected(EISDIR);
  if (!found_) {
    file_descriptor made(
        ::openat(folder(), name_.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (made.get() < 0) return std::unexpected(errno == EEXIST ? destination_changed : errno);
    return made;
  }
  file_descriptor opened(::openat(folder(), name_.c_str(), access | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  // A link put at the name is refused by O_NOFOLLOW (ELOOP), a name removed is not found.
  if (opened.get() < 0)
    return std::unexpected(errno == ELOOP || errno == ENOENT ? destination_changed : errno);
  struct stat status {};
  if (::fstat(opened.get(), &status) != 0) return std::unexpected(errno);
  if (!same_file(status, *found_)) return std::unexpected(destination_changed);
  return opened;
}

int checked_destination::replace_with(const std::string& temporary) const {
  if (const int error = unchanged(); error != 0) return error;
  if (!found_) {
    if (::renameat2(folder(), temporary.c_str(), folder(), name_.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno == EEXIST) return destination_changed;
    // A file system without it (EINVAL) is left to the check just made.
    if (errno != EINVAL && errno != ENOSYS) return errno;
  }
  return ::renameat(folder(), temporary.c_str(), folder(), name_.c_str()) == 0 ? 0 : errno;
}

std::expected<std::filesystem::path, destination_refusal> link_destination(
    const std::filesystem::path& target) {
  auto checked = checked_destination::resolve(target);
  if (checked) return checked->path();
  if (checked.error().at_link) return std::unexpected(std::move(checked.error()));
  return std::move(checked.error().reached);
}

}  // namespace kovel
