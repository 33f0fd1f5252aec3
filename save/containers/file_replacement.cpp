#include "save/containers/file_replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "save/containers/checked_destination.hpp"
#include "save/containers/file_identity.hpp"
#include "save/containers/file_write_seam.hpp"
#include "save/containers/in_place_write.hpp"
#include "save/containers/temporary_file.hpp"

namespace kovel {

namespace {

// The folder refuses this user a new file, or a file put in place of another's (a sticky folder); the
// file itself may still be writable.
bool folder_refuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Writes the bytes to a new file beside the destination and renames it over the destination, so that
// readers see the old file or the new one, never part of one. The names are taken relative to the folder,
// so the path limit never falls on the longer temporary name. False, with nothing left behind, where the
// folder takes no new file from this user or the new file cannot be given the old one's owner, group, mode,
// ACL and user attributes: the caller then writes the file in place.
save_result<bool> replace_atomically(const checked_destination& destination,
                                     const std::filesystem::path& shown,
                                     std::span<const std::uint8_t> bytes) {
  auto temporary = temporary_file::make(destination);
  if (!temporary) {
    if (folder_refuses(temporary.error())) return false;
    return std::unexpected(open_failure(shown, temporary.error()));
  }
  if (destination.found_regular_file() &&
      !take_on_identity(temporary->descriptor(), destination.old_file(), owner_rule::required))
    return false;
  reach(write_step::temporary_file_made);
  if (const int error = write_and_close(temporary->release(), bytes); error != 0)
    return std::unexpected(write_failure(shown, error));
  reach(write_step::temporary_file_written);
  if (const int error = temporary->take_place(destination); error != 0) {
    if (folder_refuses(error)) return false;
    return std::unexpected(write_failure(shown, error));
  }
  return true;
}

}  // namespace

save_result<std::filesystem::path> link_target(const std::filesystem::path& path) {
  auto destination = link_destination(path);
  if (!destination)
    return std::unexpected(open_failure(destination.error().named, destination.error().error));
  return std::move(*destination);
}

save_result<void> check_folder_exists(const std::filesystem::path& path) {
  KOVEL_TRY(target, link_target(path));
  const std::filesystem::path folder = target->has_parent_path() ? target->parent_path() : ".";
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::unexpected(open_failure(path, errno));
  } else if (!S_ISDIR(status.st_mode)) {
    return std::unexpected(open_failure(path, ENOTDIR));
  }
  return {};
}

save_result<void> write_whole_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  KOVEL_TRY(destination, check_for_writing(path));
  // As a write into the file would be: one this user may not write is refused, whatever its folder allows.
  if (destination->found_regular_file() && ::faccessat(destination->folder(), destination->name().c_str(),
                                                       W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
    return std::unexpected(open_failure(path, errno));
  reach(write_step::destination_checked);
  if (destination->found() && !destination->found_regular_file())
    return write_in_place(*destination, path, bytes);
  KOVEL_TRY(replaced, replace_atomically(*destination, path, bytes));
  if (*replaced) return {};
  // Nothing to lose where there was no file; an existing one is changed only once its room is reserved.
  if (destination->found()) return overwrite_in_place(*destination, path, bytes);
  return write_in_place(*destination, path, bytes);
}

}  // namespace kovel
