#include "save/containers/file_identity.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovel {

namespace {

constexpr std::string_view access_acl = "system.posix_acl_access";
constexpr std::string_view user_prefix = "user.";

// The file system keeps no extended attributes, or none of this kind.
bool none_kept(int error) { return error == ENOTSUP || error == ENODATA; }

// A list or a value of the file's extended attributes, read into room sized by asking first; a change
// between the two calls asks again. None, with errno set, where it cannot be read.
template <typename Read>
std::optional<std::vector<char>> read_sized(const Read& read) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::vector<char> bytes(static_cast<std::size_t>(size));
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  errno = ERANGE;
  return std::nullopt;
}

// The extended attributes of an open file. One opened by path only (O_PATH) takes no f*xattr call: its
// attributes are read through its entry in /proc, which names that very file, never a path's.
class attribute_source {
 public:
  explicit attribute_source(int file) : file_(file) {
    const int flags = ::fcntl(file, F_GETFL);
    if (flags >= 0 && (flags & O_PATH) != 0) proc_path_ = fmt::format("/proc/self/fd/{}", file);
  }

  std::optional<std::vector<char>> names() const {
    return read_sized([&](char* to, std::size_t size) {
      return proc_path_.empty() ? ::flistxattr(file_, to, size) : ::listxattr(proc_path_.c_str(), to, size);
    });
  }

  std::optional<std::vector<char>> value(const char* name) const {
    return read_sized([&](char* to, std::size_t size) {
      return proc_path_.empty() ? ::fgetxattr(file_, name, to, size)
                                : ::getxattr(proc_path_.c_str(), name, to, size);
    });
  }

 private:
  int file_;
  std::string proc_path_;  // empty for a descriptor the f*xattr calls take
};

}  // namespace

bool copy_access_attributes(int source, int file) {
  const attribute_source from(source);
  const std::optional<std::vector<char>> names = from.names();
  if (!names) return none_kept(errno);
  bool has_acl = false;
  for (std::size_t at = 0; at < names->size();) {
    const std::string name(names->data() + at);
    at += name.size() + 1;
    if (name != access_acl && !name.starts_with(user_prefix)) continue;
    has_acl = has_acl || name == access_acl;
    const std::optional<std::vector<char>> value = from.value(name.c_str());
    if (!value) {
      if (errno == ENODATA) continue;  // removed meanwhile
      return false;
    }
    if (::fsetxattr(file, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  if (!has_acl && ::fremovexattr(file, std::string(access_acl).c_str()) != 0 && !none_kept(errno))
    return false;
  return true;
}

bool take_on_identity(int file, int old_file, owner_rule rule) {
  struct stat made {}, old {};
  if (::fstat(file, &made) != 0 || ::fstat(old_file, &old) != 0) return false;
  // The owner and group go first, since a change of them may clear the mode's set-id bits, and the mode
  // last, so that it is the old one whatever the ACL set.
  mode_t mode = old.st_mode & 07777;
  const auto give = [&](bool differs, uid_t owner, gid_t group, mode_t bits_if_not) {
    if (!differs || ::fchown(file, owner, group) == 0) return true;
    mode &= ~bits_if_not;
    return rule == owner_rule::where_permitted;
  };
  if (!give(made.st_uid != old.st_uid, old.st_uid, static_cast<gid_t>(-1), S_ISUID) ||
      !give(made.st_gid != old.st_gid, static_cast<uid_t>(-1), old.st_gid, S_ISGID | S_IRWXG))
    return false;
  return copy_access_attributes(old_file, file) && ::fchmod(file, mode) == 0;
}

}  // namespace kovel
