#include "viewer/render/file_replacement.hpp"

#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/support/png_reading.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zinta {
namespace {

using kovel::support::as_ordinary_user;
using kovel::support::scratch_folder;
using testing::file_bytes;

constexpr id_t ordinary_id = 65534;  // the user and group an ordinary user's child becomes
constexpr const char* access_acl = "system.posix_acl_access";
constexpr const char* default_acl = "system.posix_acl_default";

// An ACL as the system stores it in an extended attribute: version 2, then entries of a 16-bit tag, 16-bit
// permissions and a 32-bit id, all little-endian, in the order of their tags.
struct acl_entry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id = 0xFFFFFFFF;  // none, for the owner, group, mask and others
};
constexpr std::uint16_t owner_tag = 0x01, user_tag = 0x02, group_tag = 0x04, mask_tag = 0x10, other_tag = 0x20;

std::string acl_bytes(const std::vector<acl_entry>& entries) {
  std::string bytes;
  const auto append = [&](std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  append(2, 4);
  for (const acl_entry& entry : entries) {
    append(entry.tag, 2);
    append(entry.permissions, 2);
    append(entry.id, 4);
  }
  return bytes;
}

// user::rw-, user:1003:rw-, group::r--, mask::rw-, other::r--
const std::string shared_acl =
    acl_bytes({{owner_tag, 6}, {user_tag, 6, 1003}, {group_tag, 4}, {mask_tag, 6}, {other_tag, 4}});

// The attribute's value; none where the file has none.
std::optional<std::string> attribute(const std::string& path, const char* name) {
  std::string value(65536, '\0');
  const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

bool set_attribute(const std::string& path, const char* name, const std::string& value) {
  return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

struct stat status_of(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

class replaced_file_attributes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(path) << "the previous screenshot";
    if (!set_attribute(path, "user.probe", "x") && errno == ENOTSUP)
      GTEST_SKIP() << "the scratch folder's file system keeps no user extended attributes";
    ::removexattr(path.c_str(), "user.probe");
    if (!set_attribute(path, access_acl, shared_acl) && errno == ENOTSUP)
      GTEST_SKIP() << "the scratch folder's file system keeps no ACLs";
    ::removexattr(path.c_str(), access_acl);
    ::chmod(path.c_str(), 0644);
  }

  scratch_folder folder;
  const std::string path = folder.file("c.png");
  const std::vector<std::uint8_t> picture = std::vector<std::uint8_t>(5000, 9);
};

// The file replaced keeps its ACL, so its group gains no write access from the mask, and its user's notes.
TEST_F(replaced_file_attributes, a_replaced_file_keeps_its_acl_and_user_attributes) {
  ASSERT_TRUE(set_attribute(path, access_acl, shared_acl));
  ASSERT_TRUE(set_attribute(path, "user.note", "taken at noon"));
  ASSERT_TRUE(set_attribute(path, "user.empty", ""));
  const ino_t old_inode = status_of(path).st_ino;

  write_whole_file(path, picture);
  EXPECT_NE(status_of(path).st_ino, old_inode) << "the file was not replaced";
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(attribute(path, access_acl), shared_acl);
  EXPECT_EQ(attribute(path, "user.note"), "taken at noon");
  EXPECT_EQ(attribute(path, "user.empty"), "");
  EXPECT_EQ(status_of(path).st_mode & 07777, 0664u);  // the group's bits are the mask's
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"c.png"});
}

// A folder's default ACL gives a new file an ACL: the replacement of a file that had none gets none, so that
// no one may read or write it who could not before.
TEST_F(replaced_file_attributes, a_replaced_file_without_an_acl_takes_none_from_its_folder) {
  ASSERT_TRUE(set_attribute(folder.file(""), default_acl,
                            acl_bytes({{owner_tag, 7}, {user_tag, 7, 1003}, {group_tag, 7}, {mask_tag, 7},
                                       {other_tag, 7}})));
  write_whole_file(path, picture);
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(attribute(path, access_acl), std::nullopt);
  EXPECT_EQ(status_of(path).st_mode & 07777, 0644u);
}

// Attributes the user may not read (user.* of a file the user may write but not read) cannot be copied:
// the file is written in place, and keeps them.
TEST_F(replaced_file_attributes, attributes_that_cannot_be_copied_keep_the_file_in_place) {
  ASSERT_TRUE(set_attribute(path, "user.note", "taken at noon"));
  ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.file("").c_str(), ordinary_id, ordinary_id), 0);
    ASSERT_EQ(::chown(path.c_str(), ordinary_id, ordinary_id), 0);
  }
  const ino_t old_inode = status_of(path).st_ino;
  const int status = as_ordinary_user([&] {
    write_whole_file(path, picture);
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(status_of(path).st_ino, old_inode) << "the file was replaced";
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);  // for the superuser's reading, were the tests not run as one
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(attribute(path, "user.note"), "taken at noon");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"c.png"});
}

}  // namespace
}  // namespace zinta
