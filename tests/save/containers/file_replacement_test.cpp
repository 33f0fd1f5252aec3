#include "save/containers/file_replacement.hpp"

#include "tests/support/child_process.hpp"
#include "tests/support/planted_link.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/thrown_message.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kovel {
namespace {

using support::as_ordinary_user;
using support::attribute_of;
using support::failure_of;
using support::file_bytes;
using support::read_bytes;
using support::scratch_folder;
using support::status_of;
using support::text_bytes;
using support::tree_of;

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

bool set_attribute(const std::string& path, const char* name, const std::string& value) {
  return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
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

  EXPECT_EQ(failure_of(write_whole_file(path, picture)), "no failure");
  EXPECT_NE(status_of(path).st_ino, old_inode) << "the file was not replaced";
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(attribute_of(path, access_acl), shared_acl);
  EXPECT_EQ(attribute_of(path, "user.note"), "taken at noon");
  EXPECT_EQ(attribute_of(path, "user.empty"), "");
  EXPECT_EQ(status_of(path).st_mode & 07777, 0664u);  // the group's bits are the mask's
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"c.png"});
}

// A folder's default ACL gives a new file an ACL: the replacement of a file that had none gets none, so that
// no one may read or write it who could not before.
TEST_F(replaced_file_attributes, a_replaced_file_without_an_acl_takes_none_from_its_folder) {
  ASSERT_TRUE(set_attribute(folder.file(""), default_acl,
                            acl_bytes({{owner_tag, 7}, {user_tag, 7, 1003}, {group_tag, 7}, {mask_tag, 7},
                                       {other_tag, 7}})));
  EXPECT_EQ(failure_of(write_whole_file(path, picture)), "no failure");
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(attribute_of(path, access_acl), std::nullopt);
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
  const int status = as_ordinary_user([&] { return write_whole_file(path, picture) ? 0 : 1; });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(status_of(path).st_ino, old_inode) << "the file was replaced";
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);  // for the superuser's reading, were the tests not run as one
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(attribute_of(path, "user.note"), "taken at noon");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"c.png"});
}

// A link in a sticky folder that others may write is followed only where the kernel's guard would follow it,
// at every link of a chain, whatever the machine's setting: the check made before a screenshot is drawn and
// the write refuse it, naming the link, and change nothing, the file it leads to included.
TEST(write_whole_file, follows_a_link_in_a_shared_folder_only_as_the_kernel_would) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link or folder another owner needs the superuser";
  const byte_vector victim = text_bytes("another user's notes");
  const std::vector<std::uint8_t> picture(5000, 9);
  for (const support::planted_link_case& c : support::planted_link_cases()) {
    SCOPED_TRACE(c.name);
    scratch_folder folder;
    const support::planted_link planted = plant_link(folder.file(""), c, "notes.txt", victim);
    const std::vector<std::string> before = tree_of(folder.file(""));
    if (c.followed) {
      EXPECT_EQ(failure_of(write_whole_file(planted.written, picture)), "no failure");
      EXPECT_TRUE(file_bytes(planted.victim) == picture);
    } else {
      const std::string refusal = "cannot open " + planted.link + " for writing: Permission denied";
      EXPECT_EQ(failure_of(check_folder_exists(planted.written)), refusal);
      EXPECT_EQ(failure_of(write_whole_file(planted.written, picture)), refusal);
      EXPECT_EQ(read_bytes(planted.victim), victim);
    }
    EXPECT_EQ(tree_of(folder.file("")), before);
  }
}

// A loop of links leads to no file: it is refused as the system refuses it, before anything is drawn, and
// stays as it was.
TEST(write_whole_file, a_loop_of_links_is_refused_and_left_as_it_was) {
  scratch_folder folder;
  std::filesystem::create_symlink("shot.png", folder.file("shot.png"));
  std::filesystem::create_symlink("b.png", folder.file("a.png"));
  std::filesystem::create_symlink("a.png", folder.file("b.png"));
  const std::vector<std::string> before = tree_of(folder.file(""));
  for (const std::string& path : {folder.file("shot.png"), folder.file("a.png")}) {
    const std::string refusal = "cannot open " + path + " for writing: Too many levels of symbolic links";
    EXPECT_EQ(failure_of(check_folder_exists(path)), refusal);
    EXPECT_EQ(failure_of(write_whole_file(path, std::vector<std::uint8_t>(100, 1))), refusal);
  }
  EXPECT_EQ(tree_of(folder.file("")), before);
}

}  // namespace
}  // namespace kovel
