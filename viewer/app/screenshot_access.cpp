/*
 * Refuses a screenshot path that this user may not write, before any work is done for it. Failures
 * other than permission ones are left for the write itself to report.
 */
#include "viewer/app/screenshot_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "save/containers/in_place_write.hpp"
#include "viewer/render/png_writer.hpp"

namespace zinta {
namespace {

// The permission the program's effective identity has, as an open would check it.
int access_error(const std::filesystem::path& path, int mode) {
  // AT_EACCESS checks the effective user and group, as an open does, not the real ones.
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

void check_screenshot_writable(const std::filesystem::path& path) {
  const std::filesystem::path target = png_target(path);
  struct stat status {};
  int error = 0;
  // stat follows links. Only ENOENT leads to the folder check; any other stat failure leaves error
  // at 0, and the path passes.
  if (::stat(target.c_str(), &status) == 0) {
    error = access_error(target, W_OK);
  } else if (errno == ENOENT) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    error = access_error(folder, W_OK | X_OK);
  }
  // Only permission and read-only filesystem errors throw, worded as the failed open would word
  // them.
  if (error == EACCES || error == EPERM || error == EROFS) throw std::runtime_error(kovel::open_failure(path, error).detail);
}

}  // namespace zinta
