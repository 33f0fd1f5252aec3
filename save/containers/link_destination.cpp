#include "save/containers/link_destination.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kovel {

namespace {

constexpr int links_followed = 40;  // as the system follows them

// 0 where the kernel's rule for shared folders lets this user follow `link` (whose own status is
// `status`), else the error number that refuses it.
int protected_link_error(const std::filesystem::path& link, const struct stat& status) {
  if (status.st_uid == ::geteuid()) return 0;
  const std::filesystem::path folder_path = link.has_parent_path() ? link.parent_path() : ".";
  struct stat folder {};
  // The link was just found in it: a folder that cannot be examined now is changing under the writer.
  if (::stat(folder_path.c_str(), &folder) != 0) return errno;
  constexpr mode_t shared = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & shared) != shared || folder.st_uid == status.st_uid) return 0;
  return EACCES;
}

}  // namespace

std::expected<std::filesystem::path, link_refusal> link_destination(const std::filesystem::path& target) {
  std::filesystem::path destination = target;
  for (int followed = 0;; ++followed) {
    struct stat status {};
    // Anything that cannot be examined is left to the write, which names its reason.
    if (::lstat(destination.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return destination;
    if (followed == links_followed) return std::unexpected(link_refusal{target, ELOOP});
    if (const int error = protected_link_error(destination, status); error != 0)
      return std::unexpected(link_refusal{destination, error});
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(destination, error);
    if (error) return std::unexpected(link_refusal{destination, error.value()});
    destination = next.is_absolute() ? next : destination.parent_path() / next;
  }
}

}  // namespace kovel
