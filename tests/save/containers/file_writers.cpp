/*
 * Builds the list of writers that tests run one by one. Each entry writes a whole file at a given
 * path, builds fresh input on every call, and carries the first words of its refusals.
 * replacing_writers takes the first two entries, so write_whole_file must stay last.
 */
#include "tests/save/containers/file_writers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "save/containers/brdb_writer.hpp"
#include "save/containers/brz_writer.hpp"
#include "save/containers/file_replacement.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel::testing {

namespace {

// EXPECT_TRUE here reports a failed write to whichever test is running when the writer is called.
virtual_fs small_tree() {
  virtual_fs fs;
  fs.make_folders("World/0");
  EXPECT_TRUE(fs.write_file("World/0/README", support::text_bytes("hello"), 0));
  return fs;
}

}  // namespace

void PrintTo(const file_writer& writer, std::ostream* out) { *out << writer.name; }

std::span<const file_writer> file_writers() {
  // Built once, on first use. The returned spans refer to this static vector, so they stay valid
  // for the whole program.
  static const std::vector<file_writer> writers = {
      {"write_brz", ".brz", "write failed for ",
       [](const std::string& path) {
         return write_brz(path, small_tree(), {0, 0});
       }},
      {"write_brdb", ".brdb", "write failed for ",
       [](const std::string& path) { return write_brdb(path, small_tree(), {}); }},
      {"write_whole_file", ".png", "failed writing ",
       [](const std::string& path) { return write_whole_file(path, std::vector<std::uint8_t>(5000, 9)); },
       true},
  };
  return writers;
}

// Relies on the order above: the first two entries are write_brz and write_brdb.
std::span<const file_writer> replacing_writers() { return file_writers().first(2); }

}  // namespace kovel::testing
