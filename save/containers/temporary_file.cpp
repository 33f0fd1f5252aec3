/*
 * Makes a new, uniquely named file in the destination's folder, reached through a duplicate of
 * that folder's descriptor, and removes it again unless take_place moved it over the destination.
 * make tries random names until one can be created exclusively, and arms a removal_on_signal guard
 * for each name before creating it. The destructor closes the file first and then unlinks it by
 * name.
 */
#include "save/containers/temporary_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <utility>

namespace kovel {

namespace {

// Each name that already exists (EEXIST) draws a new random suffix; after this many, make gives
// EEXIST.
constexpr int names_tried = 100;

// `name` cut short enough that the random suffix fits the folder's limit on names.
std::string temporary_name(const std::string& name, long name_max) {
  // The suffix is 13 bytes, so with a limit of 255 a 300-byte name is cut to 242 bytes; a limit of
  // 13 or less leaves the suffix alone.
  const std::string suffix = fmt::format(".{:08x}.tmp", std::random_device{}());
  const long room = name_max - static_cast<long>(suffix.size());
  return name.substr(0, room > 0 ? static_cast<std::size_t>(room) : 0) + suffix;
}

}  // namespace

std::expected<temporary_file, int> temporary_file::make(const checked_destination& destination) {
  temporary_file made;
  // A descriptor of its own keeps the folder open for the destructor's unlinkat, however long the
  // destination lives.
  made.folder_ = file_descriptor(::fcntl(destination.folder(), F_DUPFD_CLOEXEC, 0));
  if (made.folder_.get() < 0) return std::unexpected(errno);
  long name_max = ::fpathconf(made.folder_.get(), _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;
  // Open to this user alone until it has taken on the old file's identity; a new file as the umask says.
  const mode_t mode = destination.found_regular_file() ? 0600 : 0666;
  for (int attempt = 0; attempt < names_tried; ++attempt) {
    std::string name = temporary_name(destination.name(), name_max);
    // The previous attempt's guard is dropped before the next name is held.
    made.guard_.reset();
    save_result<removal_on_signal> held = removal_on_signal::hold_file(made.folder_.get(), name);
    if (!held) return std::unexpected(EMFILE);
    made.guard_.emplace(std::move(*held));
    made.file_ = file_descriptor(::openat(made.folder_.get(), name.c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (made.file_.get() >= 0) {
      made.guard_->made();
      made.path_ = (destination.path().parent_path() / name).string();
      made.name_ = std::move(name);
      return made;
    }
    // Only a name clash moves on to another name; any other error ends make.
    if (errno != EEXIST) return std::unexpected(errno);
  }
  return std::unexpected(EEXIST);
}

temporary_file::~temporary_file() {
  file_ = file_descriptor();
  // A failed make never sets name_, so it unlinks nothing.
  if (!placed_ && !name_.empty() && folder_.get() >= 0) ::unlinkat(folder_.get(), name_.c_str(), 0);
}

int temporary_file::take_place(const checked_destination& destination) {
  const int error = destination.replace_with(name_);
  // Only success keeps the file; on any error the destructor still removes it.
  placed_ = error == 0;
  return error;
}

}  // namespace kovel
