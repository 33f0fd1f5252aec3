// What the file writers do when the destination's name is changed between their check and their last
// write: each is paused at every step of its write (the write seam), and there a link, another file or a
// removal is put at the name. They must refuse, leaving what was put there and whatever it leads to as it
// is, or write a file of their own identity; nothing outside the destination changes.

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "save/containers/file_write_seam.hpp"
#include "tests/save/containers/file_writers.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/thrown_message.hpp"

namespace kovel {
namespace {

using support::failure_of;
using support::read_bytes;
using support::scratch_folder;
using support::status_of;
using support::text_bytes;
using support::tree_of;
using support::write_bytes;

constexpr uid_t planter = 65534;  // the other user who puts things in the shared folder
constexpr uid_t third_user = 1004;

// What is at the destination when the writer checks it.
enum class before { nothing, writers_file, third_users_file };
// What is done to the name at the pause.
enum class change { link_to_writers_notes, planters_file, removal };

struct identity {
  std::string_view name;
  uid_t uid;  // the writer's; 0 for the superuser
};

// The writer runs as `who` keeping the superuser as its saved identity, so that the pause can act as any
// user; the writer's own steps run as `who`.
void become(const identity& who) {
  if (who.uid == 0) return;
  if (::setgroups(0, nullptr) != 0 || ::setresgid(who.uid, who.uid, 0) != 0 ||
      ::setresuid(who.uid, who.uid, 0) != 0)
    ::_exit(101);
}

// Runs `action` as the superuser, from a writer that became another user.
template <typename Action>
void as_superuser(const identity& who, const Action& action) {
  if (who.uid != 0 && (::seteuid(0) != 0 || ::setegid(0) != 0)) ::_exit(103);
  action();
  if (who.uid != 0 && (::setegid(who.uid) != 0 || ::seteuid(who.uid) != 0)) ::_exit(103);
}

void must(bool done) {
  if (!done) ::_exit(104);
}

void give(const std::string& path, uid_t owner, mode_t mode) {
  must(::lchown(path.c_str(), owner, owner) == 0);
  if (mode != 0) must(::chmod(path.c_str(), mode) == 0);
}

// The tree of `root` with the writers' temporary files left out.
std::vector<std::string> lasting_tree(const std::string& root) {
  std::vector<std::string> tree;
  for (std::string& entry : tree_of(root))
    if (!entry.ends_with(".tmp")) tree.push_back(std::move(entry));
  return tree;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class destination_changed : public ::testing::TestWithParam<testing::file_writer> {};

TEST_P(destination_changed, is_refused_or_written_with_the_writers_identity) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files and folders other owners needs the superuser";
  const testing::file_writer& writer = GetParam();
  const std::vector<write_step> pauses = {write_step::destination_checked, write_step::temporary_file_made,
                                          write_step::temporary_file_written, write_step::file_locked,
                                          write_step::room_reserved};
  const std::vector<identity> writers_identities = {{"the superuser", 0}, {"user 1003", 1003}};
  std::vector<bool> pause_reached(pauses.size(), false);
  const byte_vector notes = text_bytes("the writer's private notes");
  const byte_vector planted_bytes = text_bytes("the planter's file");
  for (const identity& who : writers_identities) {
    // The superuser's shared folder is the writer's own when the writer is the superuser.
    for (const bool folder_is_writers : who.uid == 0 ? std::vector{false} : std::vector{false, true}) {
      for (const before was : {before::nothing, before::writers_file, before::third_users_file}) {
        for (std::size_t p = 0; p < pauses.size(); ++p) {
          // A pause this write does not reach with one change it reaches with none: the steps before it
          // are the same.
          bool reached = true;
          for (const change act : {change::link_to_writers_notes, change::planters_file, change::removal}) {
            if (!reached) break;
            SCOPED_TRACE(fmt::format("{} as {}, folder of {}, before {}, pause {}, change {}", writer.name,
                                     who.name, folder_is_writers ? "the writer" : "the superuser",
                                     static_cast<int>(was), p, static_cast<int>(act)));
            scratch_folder folder;
            const std::string root = folder.file("");
            const std::string shared = folder.file("shared"), private_folder = folder.file("private");
            const std::string destination = shared + "/dest" + writer.extension;
            const std::string victim = private_folder + "/notes";
            const std::string report = folder.file("report");
            std::filesystem::create_directories(shared);
            std::filesystem::create_directories(private_folder);
            write_bytes(victim, notes);
            give(private_folder, who.uid, 0700);
            give(victim, who.uid, 0600);
            give(shared, folder_is_writers ? who.uid : 0, 01777);
            if (was != before::nothing) {
              write_bytes(destination, text_bytes("the old file"));
              give(destination, was == before::writers_file ? who.uid : third_user, 0666);
            }
            write_bytes(report, {});
            give(report, who.uid, 0600);

            const int status = support::in_child([&] {
              ::umask(022);
              become(who);
              bool paused = false;
              std::vector<std::string> changed_tree;
              write_seam().at_step = [&](write_step step) {
                if (step != pauses[p] || paused) return;
                paused = true;
                as_superuser(who, [&] {
                  if (act == change::removal ||
                      std::filesystem::exists(std::filesystem::symlink_status(destination)))
                    ::unlink(destination.c_str());
                  if (act == change::link_to_writers_notes) {
                    std::filesystem::create_symlink(victim, destination);
                    give(destination, planter, 0);
                  } else if (act == change::planters_file) {
                    write_bytes(destination, planted_bytes);
                    give(destination, planter, 0666);
                  }
                  changed_tree = lasting_tree(root);
                });
              };
              const save_result<void> written = writer.write(destination);
              std::ofstream(report) << (paused ? "reached\n" : "not reached\n") << failure_of(written) << "\n"
                                    << joined(changed_tree);
              return 0;
            });
            ASSERT_EQ(status, 0);
            std::ifstream reading(report);
            std::string reached_line, outcome, line;
            std::getline(reading, reached_line);
            std::getline(reading, outcome);
            std::vector<std::string> changed_tree;
            while (std::getline(reading, line)) changed_tree.push_back(line);
            EXPECT_EQ(read_bytes(victim), notes) << "the writer's notes were changed";
            EXPECT_EQ(lasting_tree(root), tree_of(root)) << "a temporary file was left";
            reached = reached_line == "reached";
            if (!reached) continue;
            pause_reached[p] = true;
            const bool name_changed = !(act == change::removal && was == before::nothing);
            if (name_changed) {
              EXPECT_EQ(outcome, std::string(writer.refusal) + destination +
                                     ": it changed while it was being written");
              EXPECT_EQ(lasting_tree(root), changed_tree);
              if (act == change::planters_file) {
                EXPECT_EQ(read_bytes(destination), planted_bytes);
                EXPECT_EQ(status_of(destination).st_uid, planter);
                EXPECT_EQ(status_of(destination).st_mode & 07777, 0666u);
              } else if (act == change::link_to_writers_notes) {
                EXPECT_TRUE(std::filesystem::is_symlink(destination));
              }
            } else {
              EXPECT_EQ(outcome, "no failure");
              const struct stat written = status_of(destination);
              EXPECT_TRUE(S_ISREG(written.st_mode));
              EXPECT_EQ(written.st_uid, who.uid);
              EXPECT_EQ(written.st_mode & 07777, 0644u);
            }
          }
        }
      }
    }
  }
  // The steps of a replacement, and of a write in place where the writer has one (for a third user's file
  // in the superuser's shared folder), are all reached by some case.
  for (std::size_t p = 0; p < pauses.size(); ++p)
    EXPECT_EQ(pause_reached[p], p < 3 || writer.writes_in_place) << "pause " << p;
}

INSTANTIATE_TEST_SUITE_P(file_writers, destination_changed, ::testing::ValuesIn(testing::file_writers()),
                         [](const ::testing::TestParamInfo<testing::file_writer>& writer) {
                           return std::string(writer.param.name);
                         });

}  // namespace
}  // namespace kovel
