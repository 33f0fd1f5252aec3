#include "viewer/render/file_replacement.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "save/containers/error.hpp"
#include "save/containers/file_descriptor.hpp"
#include "save/containers/file_identity.hpp"
#include "save/containers/link_destination.hpp"
#include "save/containers/removal_on_signal.hpp"
#include "viewer/render/file_write_seam.hpp"
#include "viewer/render/in_place_write.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

constexpr int name_attempts = 100;

// The folder refuses this user a new file, or a file put in place of another's (a sticky folder); the
// file itself may still be writable.
bool folder_refuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// `name` cut short enough that the random suffix fits the folder's limit on names.
std::string temporary_name(const std::string& name, long name_max) {
  const std::string suffix = fmt::format(".{:08x}.tmp", std::random_device{}());
  const long room = name_max - static_cast<long>(suffix.size());
  return name.substr(0, room > 0 ? static_cast<std::size_t>(room) : 0) + suffix;
}

// Writes the bytes to a new file beside `target` and renames it over the target, so that readers see the
// old file or the new one, never part of one. The names are taken relative to the folder, so the path
// limit never falls on the longer temporary name. False, with nothing left behind, where the folder takes
// no new file from this user or the new file cannot be given the old one's owner, group, mode, ACL and user
// attributes: the caller then writes the file in place.
bool replace_atomically(const std::filesystem::path& shown, const std::filesystem::path& target,
                        const struct stat* old, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path folder_path = target.has_parent_path() ? target.parent_path() : ".";
  const kovel::file_descriptor folder(::open(folder_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) fail_to_open(shown, errno);
  const std::string name = target.filename().string();
  long name_max = ::fpathconf(folder.get(), _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;

  std::string temporary;
  int file = -1;
  // The terminating signals (SIGINT, SIGTERM, SIGHUP and the like) remove the temporary file before they end
  // the program.
  std::optional<kovel::removal_on_signal> guard;
  for (int attempt = 0; attempt < name_attempts && file < 0; ++attempt) {
    temporary = temporary_name(name, name_max);
    guard.reset();
    kovel::save_result<kovel::removal_on_signal> held =
        kovel::removal_on_signal::hold_file(folder.get(), temporary);
    if (!held) throw std::runtime_error(kovel::error_message(held.error()));
    guard.emplace(std::move(*held));
    // Open to this user alone until it has taken on the old file's identity.
    const mode_t mode = old ? 0600 : 0666;
    file = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file >= 0) guard->made();
    if (file < 0 && errno != EEXIST) break;
  }
  if (file < 0) {
    if (folder_refuses(errno)) return false;
    fail_to_open(shown, errno);
  }
  const auto remove_temporary = [&] { ::unlinkat(folder.get(), temporary.c_str(), 0); };
  if (old && !kovel::take_on_identity(file, target, *old, kovel::owner_rule::required)) {
    ::close(file);
    remove_temporary();
    return false;
  }
  reach(write_step::temporary_file_made);
  if (const int error = write_and_close(file, bytes); error != 0) {
    remove_temporary();
    fail_to_write(shown, error);
  }
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
    const int error = errno;
    remove_temporary();
    if (folder_refuses(error)) return false;
    fail_to_write(shown, error);
  }
  return true;
}

}  // namespace

std::filesystem::path link_target(const std::filesystem::path& path) {
  auto destination = kovel::link_destination(path);
  if (!destination) fail_to_open(destination.error().link, destination.error().error);
  return std::move(*destination);
}

void check_folder_exists(const std::filesystem::path& path) {
  const std::filesystem::path target = link_target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) fail_to_open(path, errno);
  } else if (!S_ISDIR(status.st_mode)) {
    fail_to_open(path, ENOTDIR);
  }
}

void write_whole_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = link_target(path);
  struct stat status {};
  const struct stat* old = nullptr;
  if (::stat(target.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) return write_in_place(path, bytes);
    // As a write into the file would be: one this user may not write is refused, whatever its folder allows.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) fail_to_open(path, errno);
    old = &status;
  } else if (errno != ENOENT) {
    // A folder that may not be searched: opening the path names the reason.
    return write_in_place(path, bytes);
  }
  if (replace_atomically(path, target, old, bytes)) return;
  // Nothing to lose where there was no file; an existing one is changed only once its room is reserved.
  if (old) return overwrite_in_place(path, bytes);
  write_in_place(path, bytes);
}

}  // namespace zinta
