#include "save/containers/file_identity.hpp"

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

std::optional<std::vector<char>> attribute_names(const char* path) {
  return read_sized([&](char* to, std::size_t size) { return ::listxattr(path, to, size); });
}

std::optional<std::vector<char>> attribute_value(const char* path, const char* name) {
  return read_sized([&](char* to, std::size_t size) { return ::getxattr(path, name, to, size); });
}

}  // namespace

bool copy_access_attributes(const std::filesystem::path& source, int file) {
  const std::optional<std::vector<char>> names = attribute_names(source.c_str());
  if (!names) return none_kept(errno);
  bool has_acl = false;
  for (std::size_t at = 0; at < names->size();) {
    const std::string name(names->data() + at);
    at += name.size() + 1;
    if (name != access_acl && !name.starts_with(user_prefix)) continue;
    has_acl = has_acl || name == access_acl;
    const std::optional<std::vector<char>> value = attribute_value(source.c_str(), name.c_str());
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

bool take_on_identity(int file, const std::filesystem::path& source, const struct stat& old,
                      owner_rule rule) {
  struct stat made {};
  if (::fstat(file, &made) != 0) return false;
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
  return copy_access_attributes(source, file) && ::fchmod(file, mode) == 0;
}

}  // namespace kovel
