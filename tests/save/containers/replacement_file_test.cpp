#include "save/containers/replacement_file.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/planted_link.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/save/containers/file_writers.hpp"

namespace kovel {
namespace {

using support::attribute_of;
using support::read_bytes;
using support::scratch_folder;
using support::status_of;
using support::text_bytes;
using support::tree_of;
using support::write_bytes;

constexpr uid_t nobody = 65534;

// A link in a sticky folder that others may write is followed only where the kernel's guard would follow
// it, at every link of a chain, whatever the machine's setting: a refusal names the link and changes
// nothing, the file it leads to included.
TEST(replacement_file, follows_a_link_in_a_shared_folder_only_as_the_kernel_would) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link or folder another owner needs the superuser";
  const byte_vector victim = text_bytes("another user's notes");
  for (const testing::file_writer& writer : testing::replacing_writers()) {
    for (const support::planted_link_case& c : support::planted_link_cases()) {
      SCOPED_TRACE(std::string(writer.name) + ": " + std::string(c.name));
      scratch_folder folder;
      const support::planted_link planted =
          plant_link(folder.file(""), c, "notes" + writer.extension, victim);
      const std::vector<std::string> before = tree_of(folder.file(""));
      const save_result<void> written = writer.write(planted.written);
      if (c.followed) {
        EXPECT_TRUE(written) << written.error().detail;
        EXPECT_NE(read_bytes(planted.victim), victim);
        EXPECT_EQ(tree_of(folder.file("")), before);  // the links stay links, no file is left beside
      } else {
        EXPECT_EQ(written.error(),
                  make_error(error_code::io_failure, "cannot write " + planted.link + ": Permission denied"));
        EXPECT_EQ(read_bytes(planted.victim), victim);
        EXPECT_EQ(tree_of(folder.file("")), before);
      }
    }
  }
}

// A loop of links leads to no file: it is refused as the system refuses it, and stays as it was.
TEST(replacement_file, a_loop_of_links_is_refused_and_left_as_it_was) {
  for (const testing::file_writer& writer : testing::replacing_writers()) {
    scratch_folder folder;
    const std::string self = folder.file("self" + writer.extension), a = folder.file("a" + writer.extension),
                      b = folder.file("b" + writer.extension);
    std::filesystem::create_symlink(self, self);
    std::filesystem::create_symlink("b" + writer.extension, a);
    std::filesystem::create_symlink("a" + writer.extension, b);
    const std::vector<std::string> before = tree_of(folder.file(""));
    for (const std::string& path : {self, a}) {
      EXPECT_EQ(
          writer.write(path).error(),
          make_error(error_code::io_failure, "cannot write " + path + ": Too many levels of symbolic links"))
          << writer.name;
    }
    EXPECT_EQ(tree_of(folder.file("")), before) << writer.name;
  }
}

// A replaced file keeps its mode, whatever the umask would give a new one, so that a private save stays
// private, also behind a link; with its user attributes, and its owner and group where the writer may give
// them (the superuser may).
TEST(replacement_file, a_replaced_file_keeps_its_mode_owner_and_attributes) {
  const mode_t umask_before = ::umask(022);
  for (const testing::file_writer& writer : testing::replacing_writers()) {
    for (const mode_t mode : {0600, 0640, 0444}) {
      for (const bool through_link : {false, true}) {
        SCOPED_TRACE(fmt::format("{}: {:o}{}", writer.name, mode, through_link ? " through a link" : ""));
        scratch_folder folder;
        const std::string file = folder.file("p" + writer.extension);
        const std::string path = through_link ? folder.file("link" + writer.extension) : file;
        write_bytes(file, text_bytes("the old save"));
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        const bool has_note = ::setxattr(file.c_str(), "user.note", "mine", 4, 0) == 0;
        if (::geteuid() == 0) {
          ASSERT_EQ(::chown(file.c_str(), nobody, nobody), 0);
        }
        const struct stat old = status_of(file);
        if (through_link) std::filesystem::create_symlink(file, path);

        ASSERT_TRUE(writer.write(path));
        const struct stat written = status_of(file);
        EXPECT_NE(written.st_ino, old.st_ino) << "not replaced";
        EXPECT_EQ(written.st_mode & 07777, mode);
        EXPECT_EQ(written.st_uid, old.st_uid);
        EXPECT_EQ(written.st_gid, old.st_gid);
        if (has_note) {
          EXPECT_EQ(attribute_of(file, "user.note"), "mine");
        }
        EXPECT_EQ(std::filesystem::is_symlink(path), through_link);
      }
    }
  }
  ::umask(umask_before);
}

// An owner and group the writer may not give stay the writer's, and the mode's bits for the group are
// cleared, so that the writer's own group is given nothing the old file did not give it.
TEST(replacement_file, a_group_the_writer_may_not_give_gets_no_access) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs the superuser";
  for (const testing::file_writer& writer : testing::replacing_writers()) {
    scratch_folder folder;
    const std::string path = folder.file("p" + writer.extension);
    write_bytes(path, text_bytes("the old save"));
    ASSERT_EQ(::chown(path.c_str(), 1003, 1003), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    ASSERT_EQ(::chown(folder.file("").c_str(), nobody, nobody), 0);
    const int status = support::as_ordinary_user([&] { return writer.write(path) ? 0 : 1; });
    EXPECT_EQ(status, 0) << writer.name;
    const struct stat written = status_of(path);
    EXPECT_EQ(written.st_uid, nobody) << writer.name;
    EXPECT_EQ(written.st_gid, nobody) << writer.name;
    EXPECT_EQ(written.st_mode & 07777, 0604u) << writer.name;
  }
}

}  // namespace
}  // namespace kovel
