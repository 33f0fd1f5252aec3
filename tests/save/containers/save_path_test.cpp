// Paths the system would read otherwise than they are written: every opener and writer of the library refuses
// them before anything is opened or written.
#include "save/containers/save_path.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_writer.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/brz_writer.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/replacement_file.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

// A call's error, whatever its value would have been.
template <typename T>
save_result<void> without_value(save_result<T> result) {
  if (!result) return std::unexpected(std::move(result.error()));
  return {};
}

using path_call = std::function<save_result<void>(const std::string&)>;

const std::vector<std::pair<const char*, path_call>> openers_and_writers = {
    {"open_brz", [](const std::string& p) { return without_value(open_brz(p)); }},
    {"open_brdb", [](const std::string& p) { return without_value(open_brdb(p)); }},
    {"open_brdb_revision", [](const std::string& p) { return without_value(open_brdb_revision(p, 1)); }},
    {"read_brdb_at", [](const std::string& p) { return without_value(read_brdb_at(p, 0)); }},
    {"list_revisions", [](const std::string& p) { return without_value(list_revisions(p)); }},
    {"read_regular_file", [](const std::string& p) { return without_value(read_regular_file(p)); }},
    {"regular_file_reader", [](const std::string& p) { return without_value(regular_file_reader::open(p)); }},
    {"check_regular_file", [](const std::string& p) { return check_regular_file(p); }},
    {"sqlite_open",
     [](const std::string& p) {
       return without_value(sqlite_open(p, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
     }},
    {"write_brz", [](const std::string& p) { return write_brz(p, virtual_fs{}, {}); }},
    {"write_brdb", [](const std::string& p) { return write_brdb(p, virtual_fs{}, {}); }},
    {"replacement_file", [](const std::string& p) { return without_value(replacement_file::create(p)); }},
};

// The part before the NUL names a save that exists, and a writer would make or replace it.
TEST(save_path, a_path_holding_a_nul_byte_reaches_no_file) {
  support::scratch_folder folder;
  ASSERT_TRUE(write_brz(folder.file("w.brz"), virtual_fs{}, {}));
  ASSERT_TRUE(write_brdb(folder.file("w.brdb"), virtual_fs{}, {}));
  const std::vector<std::string> before = folder.entries();
  for (const std::string name : {"w.brz", "w.brdb", "new.brz"}) {
    const std::string path = folder.file(name) + std::string(1, '\0') + ".old";
    for (const auto& [call, run] : openers_and_writers) {
      const save_result<void> result = run(path);
      ASSERT_FALSE(result) << call << " " << name;
      EXPECT_EQ(result.error(), make_error(error_code::io_failure, path + " holds a NUL byte")) << call;
      EXPECT_EQ(error_message(result.error()),
                "io failure: " + folder.file(name) + "\\x00.old holds a NUL byte");
    }
    EXPECT_FALSE(has_brz_magic(path)) << name;
  }
  EXPECT_EQ(folder.entries(), before);
}

// An empty path names no file: SQLite would open a temporary database for it.
TEST(save_path, an_empty_path_is_refused) {
  for (const auto& [call, run] : openers_and_writers)
    EXPECT_EQ(run("").error(), make_error(error_code::io_failure, "the path is empty")) << call;
}

}  // namespace
}  // namespace kovel
