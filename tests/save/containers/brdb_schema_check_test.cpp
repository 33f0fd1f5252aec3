// The check of a world's schema before SQLite loads it reads exactly the pages SQLite will read: a table of
// statistics that computes is refused with one message however the file's holes, padding or log hide it,
// a log SQLite passes over is passed over, and a tree that would cost SQLite more than its pages is refused.
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/load_limits.hpp"
#include "tests/save/containers/brdb_fixture.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using testing::change_in_log;
using testing::make_database;
using testing::query_rows;
using testing::world_with;
using testing::write_small_world;

// ---- bytes of SQLite's files ------------------------------------------------------------------------------

std::uint32_t big_endian(const byte_vector& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

void put_big_endian(byte_vector& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i, value >>= 8) bytes[at + static_cast<std::size_t>(i)] = value & 0xFF;
}

std::uint32_t page_size_of(const byte_vector& database) {
  const std::uint32_t stored = big_endian(database, 16, 2);
  return stored == 1 ? 65536 : stored;
}

// The free pages of a database: every trunk page of its free list and every page a trunk lists.
std::vector<std::uint32_t> free_pages(const byte_vector& database) {
  const std::size_t page_size = page_size_of(database);
  std::vector<std::uint32_t> pages;
  for (std::uint32_t trunk = big_endian(database, 32, 4); trunk != 0;) {
    const std::size_t at = (trunk - 1) * page_size;
    pages.push_back(trunk);
    for (std::uint32_t i = 0; i < big_endian(database, at + 4, 4); ++i)
      pages.push_back(big_endian(database, at + 8 + 4 * i, 4));
    trunk = big_endian(database, at, 4);
  }
  return pages;
}

// The pages page 1 points to when it is an interior page of the schema table.
std::vector<std::uint32_t> children_of_page_1(const byte_vector& database) {
  std::vector<std::uint32_t> children;
  if (database[100] != 0x05) return children;
  for (std::uint32_t i = 0; i < big_endian(database, 103, 2); ++i)
    children.push_back(big_endian(database, big_endian(database, 112 + 2 * i, 2), 4));
  children.push_back(big_endian(database, 108, 4));
  return children;
}

// Where page 1, a leaf, keeps the pointer to the cell that names `name`.
std::size_t pointer_to_record_of(const byte_vector& database, std::string_view name) {
  for (std::uint32_t i = 0; i < big_endian(database, 103, 2); ++i) {
    const std::size_t cell = big_endian(database, 108 + 2 * i, 2);
    const std::string_view start(reinterpret_cast<const char*>(&database[cell]), 40);
    if (start.find(name) != std::string_view::npos) return 108 + 2 * i;
  }
  ADD_FAILURE() << name << " is not on page 1";
  return 0;
}

// Makes the given pages of the file at `path` holes, or zeros where the file system makes none; whether
// they are holes.
bool punch_pages(const std::string& path, const std::vector<std::uint32_t>& pages, std::size_t page_size) {
  const int fd = ::open(path.c_str(), O_RDWR);
  bool holes = fd >= 0;
  for (std::uint32_t page : pages) {
    const off_t at = static_cast<off_t>((page - 1) * page_size);
    if (holes &&
        ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, at, static_cast<off_t>(page_size)) == 0)
      continue;
    holes = false;
    const byte_vector zeros(page_size, 0);
    EXPECT_EQ(::pwrite(fd, zeros.data(), zeros.size(), at), static_cast<ssize_t>(page_size));
  }
  if (fd >= 0) ::close(fd);
  return holes;
}

std::uint64_t allocated_bytes(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return static_cast<std::uint64_t>(status.st_blocks) * 512;
}

// ---- write-ahead logs -------------------------------------------------------------------------------------

constexpr std::size_t log_header_size = 32;
constexpr std::size_t frame_header_size = 24;

// One frame of a log: the page it holds, the database's page count when it commits (0 when not), the page.
struct log_frame {
  std::uint32_t page;
  std::uint32_t commit_pages;
  byte_vector data;
};

using log_sums = std::array<std::uint32_t, 2>;

// A log's running checksum over `count` bytes, in the word order its magic number names.
log_sums add_to_checksum(const byte_vector& log, log_sums sums, const std::uint8_t* bytes,
                         std::size_t count) {
  const bool big = (big_endian(log, 0, 4) & 1) != 0;
  const auto word = [&](const std::uint8_t* at) {
    return big ? std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3]
               : std::uint32_t{at[3]} << 24 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[1]} << 8 | at[0];
  };
  for (std::size_t i = 0; i + 8 <= count; i += 8) {
    sums[0] += word(bytes + i) + sums[1];
    sums[1] += word(bytes + i + 4) + sums[0];
  }
  return sums;
}

// A log's header: SQLite's magic number and version, `stored_page_size` as the page size, salts, and a
// checksum that is valid or zero.
byte_vector log_header(std::uint32_t stored_page_size, bool valid_checksum) {
  byte_vector log(log_header_size, 0);
  put_big_endian(log, 0, 0x377f0682, 4);
  put_big_endian(log, 4, 3007000, 4);
  put_big_endian(log, 8, stored_page_size, 4);
  put_big_endian(log, 16, 0x11223344, 4);
  put_big_endian(log, 20, 0x55667788, 4);
  if (valid_checksum) {
    const log_sums sums = add_to_checksum(log, {0, 0}, log.data(), 24);
    put_big_endian(log, 24, sums[0], 4);
    put_big_endian(log, 28, sums[1], 4);
  }
  return log;
}

std::vector<log_frame> frames_of(const byte_vector& log) {
  const std::size_t frame_size = frame_header_size + big_endian(log, 8, 4);
  std::vector<log_frame> frames;
  for (std::size_t at = log_header_size; at + frame_size <= log.size(); at += frame_size)
    frames.push_back({big_endian(log, at, 4), big_endian(log, at + 4, 4),
                      byte_vector(log.begin() + static_cast<std::ptrdiff_t>(at + frame_header_size),
                                  log.begin() + static_cast<std::ptrdiff_t>(at + frame_size))});
  return frames;
}

// Appends frames salted and checksummed to follow on from the log's last frame, as SQLite takes them; their
// pages are as long as each frame's data.
void append_frames(byte_vector& log, const std::vector<log_frame>& frames) {
  const std::size_t frame_size = frame_header_size + frames.front().data.size();
  const std::size_t last = log.size() > log_header_size ? log.size() - frame_size + 16 : 24;
  log_sums sums = {big_endian(log, last, 4), big_endian(log, last + 4, 4)};
  for (const log_frame& frame : frames) {
    const std::size_t at = log.size();
    log.resize(at + frame_header_size, 0);
    put_big_endian(log, at, frame.page, 4);
    put_big_endian(log, at + 4, frame.commit_pages, 4);
    std::copy_n(log.begin() + 16, 8, log.begin() + static_cast<std::ptrdiff_t>(at + 8));
    log.insert(log.end(), frame.data.begin(), frame.data.end());
    sums = add_to_checksum(log, sums, &log[at], 8);
    sums = add_to_checksum(log, sums, &log[at + frame_header_size], frame.data.size());
    put_big_endian(log, at + 16, sums[0], 4);
    put_big_endian(log, at + 20, sums[1], 4);
  }
}

// A page that is an interior page of a table's b-tree without cells, its right child `child`; page 1 keeps
// the database header before it.
byte_vector interior_page(std::uint32_t page, std::uint32_t child, byte_vector bytes) {
  const std::size_t header = page == 1 ? 100 : 0;
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.end(), std::uint8_t{0});
  bytes[header] = 0x05;
  put_big_endian(bytes, header + 5, static_cast<std::uint32_t>(bytes.size() & 0xFFFF), 2);
  put_big_endian(bytes, header + 8, child, 4);
  return bytes;
}

// ---- worlds -----------------------------------------------------------------------------------------------

constexpr std::string_view statistics_redefined =
    "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
    "'CREATE TABLE sqlite_stat1(tbl,idx,stat AS (abs(-9223372036854775808)) VIRTUAL)' "
    "WHERE name = 'sqlite_stat1';";

const save_error statistics_refused =
    make_error(error_code::sqlite_error, "sqlite_stat1 is not the table of statistics SQLite makes");

std::string copy_of(const std::string& path, const support::scratch_folder& folder, std::string_view name) {
  const std::string copy = folder.file(name);
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
  return copy;
}

// The world `written` with a table of statistics that computes, its schema grown over pages that lie past
// a run of free pages (a table dropped after the schema grew).
std::string statistics_past_free_pages(const support::scratch_folder& folder, const std::string& written) {
  std::string sql =
      "CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
      "INSERT INTO filler SELECT randomblob(3000) FROM n;";
  for (int i = 0; i < 30; ++i)
    sql += fmt::format("CREATE VIEW v{} AS SELECT '{}' AS x;", i, std::string(400, 'v'));
  sql += "ANALYZE; DROP TABLE filler;" + std::string(statistics_redefined);
  return world_with(folder, written, sql);
}

// Every file of a save and its bytes, or the error that ends its opening.
std::string outcome_of(const std::string& path) {
  auto fs = open_brdb(path);
  if (!fs) return "error: " + error_message(fs.error());
  std::string listing;
  for (const std::string& file : fs->list_paths()) {
    const auto bytes = fs->read_file(file);
    listing += file + (bytes ? fmt::format(": {} bytes\n", bytes->size())
                             : ": " + error_message(bytes.error()) + "\n");
  }
  return listing;
}

// ---- tables of statistics, however hidden -----------------------------------------------------------------

// The schema's pages past free pages that are holes, or past padding that SQLite does not read, or on a
// page of a database whose text is UTF-16 by an encoding field SQLite reads by its low bits, or at a cell
// offset past the page that SQLite masks: each is read as SQLite reads it, and refused as its plain twin is.
TEST(schema_check, a_hidden_table_of_statistics_ends_as_its_plain_twin) {
  support::scratch_folder folder, variants;
  const std::string written = write_small_world(folder);
  const std::string plain = statistics_past_free_pages(folder, written);
  const byte_vector bytes = support::read_bytes(plain);
  const std::size_t page_size = page_size_of(bytes);
  const std::vector<std::uint32_t> free = free_pages(bytes);
  const std::vector<std::uint32_t> schema = children_of_page_1(bytes);
  ASSERT_FALSE(free.empty());
  ASSERT_GT(*std::ranges::max_element(schema),
            *std::ranges::min_element(free));  // leaves past the free pages
  ASSERT_EQ(open_brdb(plain).error(), statistics_refused);

  const struct {
    const char* what;
    std::function<void(const std::string&)> change;
  } hidden[] = {
      {"free pages punched into holes",
       [&](const std::string& path) {
         if (punch_pages(path, free, page_size)) {
           EXPECT_LT(allocated_bytes(path), bytes.size());
         }
       }},
      {"zeros appended",
       [&](const std::string& path) {
         byte_vector padded = bytes;
         padded.resize(bytes.size() + (1 << 20), 0);
         support::write_bytes(path, padded);
       }},
      {"a hole appended",
       [&](const std::string& path) { std::filesystem::resize_file(path, bytes.size() << 8); }},
      {"the header's page count stale, zeros appended",
       [&](const std::string& path) {
         byte_vector padded = bytes;
         padded[95] ^= 1;
         padded.resize(bytes.size() + 3 * page_size, 0);
         support::write_bytes(path, padded);
       }},
  };
  for (const auto& h : hidden) {
    const std::string path = copy_of(plain, variants, "hidden.brdb");
    h.change(path);
    EXPECT_EQ(open_brdb(path).error(), statistics_refused) << h.what;
  }

  // A database in UTF-16, its encoding field 6, which SQLite reads as 2.
  const std::string utf16 = variants.file("utf16.brdb");
  make_database(utf16, "PRAGMA encoding = 'UTF-16le';" + std::string(brdb_schema_sql) +
                           "INSERT INTO revisions VALUES (1, '', 10); ANALYZE;" +
                           std::string(statistics_redefined));
  ASSERT_EQ(query_rows(utf16, "PRAGMA encoding"), std::vector<std::string>{"UTF-16le"});
  ASSERT_EQ(open_brdb(utf16).error(), statistics_refused);
  byte_vector wide = support::read_bytes(utf16);
  put_big_endian(wide, 56, 6, 4);
  support::write_bytes(utf16, wide);
  ASSERT_EQ(query_rows(utf16, "PRAGMA encoding"), std::vector<std::string>{"UTF-16le"});
  EXPECT_EQ(open_brdb(utf16).error(), statistics_refused);

  // The record's cell pointer one page on: SQLite masks it back onto the page.
  const std::string small = world_with(variants, written, "ANALYZE;" + std::string(statistics_redefined));
  ASSERT_EQ(open_brdb(small).error(), statistics_refused);
  byte_vector masked = support::read_bytes(small);
  const std::size_t pointer = pointer_to_record_of(masked, "sqlite_stat1");
  put_big_endian(masked, pointer, big_endian(masked, pointer, 2) + page_size_of(masked), 2);
  support::write_bytes(small, masked);
  EXPECT_EQ(open_brdb(small).error(), statistics_refused);
}

// A log counts up to its last commit, each page as its latest committed version: the world's stale first
// page and frames past the commit (a loop, a page 1 without the table) are never read; frames that commit
// are; and a log SQLite takes counts whatever journal mode the world's header names.
TEST(schema_check, a_log_counts_up_to_its_last_commit_and_nothing_else) {
  support::scratch_folder folder, logged, variant;
  const std::string written = write_small_world(folder);
  const std::string in_log = copy_of(written, logged, "w.brdb");
  change_in_log(in_log, "ANALYZE;" + std::string(statistics_redefined));
  const byte_vector log = support::read_bytes(in_log + "-wal");
  const std::vector<log_frame> frames = frames_of(log);
  ASSERT_TRUE(std::ranges::any_of(frames, [](const log_frame& f) { return f.page == 1; }));
  ASSERT_NE(frames.back().commit_pages, 0u);
  ASSERT_EQ(open_brdb(in_log).error(), statistics_refused);

  const auto with_log = [&](const std::string& world, const byte_vector& wal,
                            const std::function<void(byte_vector&)>& edit_world) {
    byte_vector bytes = support::read_bytes(world);
    edit_world(bytes);
    const std::string path = variant.file("w.brdb");
    std::filesystem::remove(path + "-shm");
    support::write_bytes(path, bytes);
    support::write_bytes(path + "-wal", wal);
    return path;
  };

  // The world's own page 1 a loop, and 31 frames past the commit that chain back to page 1.
  byte_vector chained = log;
  std::vector<log_frame> chain;
  for (std::uint32_t page = 1; page <= 31; ++page)
    chain.push_back({page, 0, interior_page(page, page % 31 + 1, byte_vector(frames[0].data.size(), 0))});
  append_frames(chained, chain);
  const std::string stale = with_log(in_log, chained, [](byte_vector& world) {
    const byte_vector loop =
        interior_page(1, 1, byte_vector(world.begin(), world.begin() + page_size_of(world)));
    std::ranges::copy(loop, world.begin());
  });
  EXPECT_EQ(open_brdb(stale).error(), statistics_refused);

  // A log SQLite takes beside a world whose header names a rollback journal.
  const std::string rollback = with_log(in_log, log, [](byte_vector& world) { world[18] = world[19] = 1; });
  support::scratch_folder probe;
  const std::string probed = copy_of(rollback, probe, "w.brdb");
  copy_of(rollback + "-wal", probe, "w.brdb-wal");
  EXPECT_EQ(query_rows(probed, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"),
            std::vector<std::string>{"1"});  // SQLite reads the log
  EXPECT_EQ(open_brdb(rollback).error(), statistics_refused);

  // The same frames past the last commit of a world without the table are never read, until one commits.
  support::scratch_folder plain_folder;
  const std::string plain = copy_of(written, plain_folder, "w.brdb");
  change_in_log(plain, "PRAGMA user_version = 7;");
  byte_vector uncommitted = support::read_bytes(plain + "-wal");
  std::vector<log_frame> later = frames;
  for (log_frame& f : later) f.commit_pages = 0;
  byte_vector committed = uncommitted;
  append_frames(uncommitted, later);
  later.back().commit_pages = frames.back().commit_pages;
  append_frames(committed, later);
  const std::string expected = outcome_of(written);
  ASSERT_NE(expected.find("World/0/Bricks.mps: 6 bytes"), std::string::npos) << expected;
  EXPECT_EQ(outcome_of(with_log(plain, uncommitted, [](byte_vector&) {})), expected);
  EXPECT_EQ(open_brdb(with_log(plain, committed, [](byte_vector&) {})).error(), statistics_refused);
}

// A log SQLite passes over (one that a crash left as zeros or noise, one whose header's checksum fails, one
// that stores its page size as 1, one without a valid commit) is passed over: the world reads as without it.
TEST(schema_check, a_log_sqlite_passes_over_is_passed_over) {
  support::scratch_folder folder;
  const std::string world = folder.file("w.brdb");
  support::write_save_brdb(support::sample_world().files(), world);
  make_database(world, "PRAGMA journal_mode = WAL;");
  const byte_vector bytes = support::read_bytes(world);
  ASSERT_EQ(bytes[19], 2);  // the world is in log mode
  const std::string expected = outcome_of(world);
  ASSERT_NE(expected.find("Meta/Bundle.json"), std::string::npos) << expected;
  const std::uint32_t page_size = page_size_of(bytes);
  const byte_vector first_page(bytes.begin(), bytes.begin() + page_size);

  // Page 1 with 198 cells, each naming page 1 again.
  byte_vector looping = interior_page(1, 1, first_page);
  put_big_endian(looping, 103, 198, 2);
  put_big_endian(looping, page_size - 8, 1, 4);
  for (std::size_t i = 0; i < 198; ++i) put_big_endian(looping, 112 + 2 * i, page_size - 8, 2);
  const auto versions_of_page_1 = [&](byte_vector log, std::uint32_t page_bytes, std::uint32_t commit,
                                      std::size_t versions = 200) {
    byte_vector page = looping;
    page.resize(page_bytes, 0);
    append_frames(log, std::vector<log_frame>(versions, log_frame{1, commit, page}));
    return log;
  };

  const struct {
    const char* what;
    byte_vector log;
    bool rollback_header;
  } passed_over[] = {
      {"zeros", byte_vector(8192, 0), false},
      {"noise", support::random_bytes(8192), false},
      {"a header whose checksum is 0", versions_of_page_1(log_header(page_size, false), page_size, 1), false},
      {"the same beside a world in rollback mode",
       versions_of_page_1(log_header(page_size, false), page_size, 1), true},
      {"a page size stored as 1", versions_of_page_1(log_header(1, true), 65536, 1, 2), false},
      {"no commit", versions_of_page_1(log_header(page_size, true), page_size, 0), false},
  };
  for (const auto& p : passed_over) {
    support::scratch_folder beside;
    byte_vector copy = bytes;
    if (p.rollback_header) copy[18] = copy[19] = 1;
    const std::string path = beside.file("w.brdb");
    support::write_bytes(path, copy);
    support::write_bytes(path + "-wal", p.log);
    EXPECT_EQ(outcome_of(path), expected) << p.what;
  }
}

// A log SQLite takes whose pages are not the world's size, or whose first page describes another size, or
// beside a file without SQLite's header, is read by SQLite in ways not settled here: it is refused.
TEST(schema_check, a_log_sqlite_takes_in_another_layout_is_refused) {
  support::scratch_folder folder;
  const std::string world = write_small_world(folder);
  const byte_vector bytes = support::read_bytes(world);
  const std::uint32_t page_size = page_size_of(bytes);
  const byte_vector first_page(bytes.begin(), bytes.begin() + page_size);
  const auto committed = [](std::uint32_t stored_page_size, byte_vector page) {
    byte_vector log = log_header(stored_page_size, true);
    append_frames(log, {{1, 1, std::move(page)}});
    return log;
  };
  byte_vector larger = first_page;
  put_big_endian(larger, 16, page_size * 2, 2);
  byte_vector smaller(first_page.begin(), first_page.begin() + page_size / 2);
  put_big_endian(smaller, 16, page_size / 2, 2);
  const struct {
    const char* what;
    byte_vector world;
    byte_vector log;
    std::string detail;
  } cases[] = {
      {"pages of another size", bytes, committed(page_size / 2, smaller),
       "the write-ahead log's pages are not the size of the world's"},
      {"a first page of another size", bytes, committed(page_size, larger),
       "the write-ahead log's first page describes another layout than the world's"},
      {"a file without SQLite's header", byte_vector(page_size, 0), committed(page_size, first_page),
       "the world has a write-ahead log but no header SQLite can read"},
  };
  for (const auto& c : cases) {
    support::scratch_folder beside;
    const std::string path = beside.file("w.brdb");
    support::write_bytes(path, c.world);
    support::write_bytes(path + "-wal", c.log);
    EXPECT_EQ(open_brdb(path).error(), make_error(error_code::sqlite_error, c.detail)) << c.what;
  }
}

// ---- trees that cost SQLite more than their pages ---------------------------------------------------------

// A database of 512-byte pages made byte by byte: page 1's header counting `pages` pages, then each page
// given (page 1's from byte 100 on).
byte_vector crafted_database(const std::vector<byte_vector>& pages) {
  constexpr std::size_t page_size = 512;
  byte_vector database(pages.size() * page_size, 0);
  std::ranges::copy(sqlite_file_magic, database.begin());
  put_big_endian(database, 16, page_size, 2);
  database[18] = database[19] = 1;
  database[21] = 64;
  database[22] = database[23] = 32;
  put_big_endian(database, 24, 1, 4);  // the change counter, which the page count was written with
  put_big_endian(database, 28, static_cast<std::uint32_t>(pages.size()), 4);
  put_big_endian(database, 44, 4, 4);  // schema format
  put_big_endian(database, 56, 1, 4);  // UTF-8
  put_big_endian(database, 92, 1, 4);
  put_big_endian(database, 96, 3040001, 4);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::size_t skip = i == 0 ? 100 : 0;
    std::copy(pages[i].begin() + static_cast<std::ptrdiff_t>(skip), pages[i].end(),
              database.begin() + static_cast<std::ptrdiff_t>(i * page_size + skip));
  }
  return database;
}

// A b-tree page of 512 bytes (page 1's b-tree header at 100): a leaf holding one record, of a view named
// `name`, or an interior page whose one cell names `child` and whose right child is `right`.
byte_vector tree_page(bool first, std::uint32_t child, std::uint32_t right, std::string_view name = "x") {
  byte_vector page(512, 0);
  const std::size_t header = first ? 100 : 0;
  if (child == 0) {
    // Payload size, row id, then the record: its header's size and the serial types of its type, name,
    // table name, root page (the integer 0) and SQL, then the texts.
    const std::string sql = fmt::format("CREATE VIEW {} AS SELECT 1", name);
    const auto text_type = [](std::size_t length) { return static_cast<std::uint8_t>(13 + 2 * length); };
    byte_vector cell = {
        0, 1, 6, text_type(4), text_type(name.size()), text_type(name.size()), 8, text_type(sql.size())};
    for (std::string_view text : {std::string_view("view"), name, name, std::string_view(sql)})
      cell.insert(cell.end(), text.begin(), text.end());
    cell[0] = static_cast<std::uint8_t>(cell.size() - 2);
    const std::size_t at = 512 - cell.size();
    std::ranges::copy(cell, page.begin() + static_cast<std::ptrdiff_t>(at));
    page[header] = 0x0D;
    put_big_endian(page, header + 3, 1, 2);
    put_big_endian(page, header + 5, static_cast<std::uint32_t>(at), 2);
    put_big_endian(page, header + 8, static_cast<std::uint32_t>(at), 2);
    return page;
  }
  page[header] = 0x05;
  put_big_endian(page, header + 3, 1, 2);
  put_big_endian(page, header + 5, 507, 2);
  put_big_endian(page, header + 8, right, 4);
  put_big_endian(page, header + 12, 507, 2);
  put_big_endian(page, 507, child, 4);
  page[511] = 1;  // the cell's key
  return page;
}

// Interior pages 1 to `depth` - 1 each naming the next in their cell and a leaf of their own as right child,
// the last a leaf: a tree `depth` pages deep.
byte_vector chain(std::uint32_t depth) {
  std::vector<byte_vector> pages;
  for (std::uint32_t i = 1; i < depth; ++i) pages.push_back(tree_page(i == 1, i + 1, depth + i));
  pages.push_back(tree_page(false, 0, 0, "last"));
  for (std::uint32_t i = 1; i < depth; ++i) pages.push_back(tree_page(false, 0, 0, fmt::format("x{}", i)));
  return crafted_database(pages);
}

bool sqlite_reads_schema(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  const int rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc == SQLITE_OK;
}

// SQLite would read a page once for every path to it, and gives up on a tree deeper than 20 pages: a page
// reached twice, a loop, or a tree deeper than that is refused before SQLite reads it.
TEST(schema_check, a_page_reached_twice_or_a_tree_too_deep_is_refused) {
  const auto malformed = [](std::string finding) {
    return make_error(error_code::sqlite_error, "database disk image is malformed (" + finding + ")");
  };
  const struct {
    const char* what;
    byte_vector database;
    save_error error;
  } cases[] = {
      {"a loop", crafted_database({tree_page(true, 2, 1), tree_page(false, 0, 0)}),
       malformed("the schema table reaches page 1 twice")},
      {"a page reached twice", crafted_database({tree_page(true, 2, 2), tree_page(false, 0, 0)}),
       malformed("the schema table reaches page 2 twice")},
      {"a tree 21 pages deep", chain(21), malformed("the schema table is more than 20 pages deep")},
      {"a tree 20 pages deep", chain(20),
       make_error(error_code::sqlite_error, "missing revisions table (prepare: no such table: revisions)")},
  };
  for (const auto& c : cases) {
    support::scratch_folder folder;
    const std::string path = folder.file("w.brdb");
    support::write_bytes(path, c.database);
    EXPECT_EQ(error_message(open_brdb(path).error()), error_message(c.error)) << c.what;
  }
  // The depth is SQLite's own.
  support::scratch_folder folder;
  support::write_bytes(folder.file("20.brdb"), chain(20));
  support::write_bytes(folder.file("21.brdb"), chain(21));
  EXPECT_TRUE(sqlite_reads_schema(folder.file("20.brdb")));
  EXPECT_FALSE(sqlite_reads_schema(folder.file("21.brdb")));
}

// SQLite reads the rows of its table of statistics as it loads the schema, once for every path to a page of
// that table's b-tree: a table SQLite defines whose tree reaches a page twice is refused as the schema's
// would be, and the same table whose tree reaches each page once loads.
TEST(schema_check, a_table_of_statistics_whose_tree_reaches_a_page_twice_is_refused) {
  support::scratch_folder folder;
  const std::string analyzed = world_with(folder, write_small_world(folder), "ANALYZE;");
  const auto root = static_cast<std::uint32_t>(
      std::stoul(query_rows(analyzed, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_stat1'")[0]));
  const byte_vector bytes = support::read_bytes(analyzed);
  const std::size_t page_size = page_size_of(bytes);
  const std::uint32_t pages = static_cast<std::uint32_t>(bytes.size() / page_size);
  const byte_vector leaf(bytes.begin() + static_cast<std::ptrdiff_t>((root - 1) * page_size),
                         bytes.begin() + static_cast<std::ptrdiff_t>(root * page_size));
  ASSERT_EQ(leaf[0], 0x0D);
  // The root made an interior page of one cell naming `child`, its right child `right`, over copies of the
  // leaf appended to the file.
  const auto over_copies = [&](std::string_view name, std::uint32_t child, std::uint32_t right) {
    byte_vector changed = bytes;
    byte_vector interior = interior_page(root, right, leaf);
    put_big_endian(interior, 3, 1, 2);
    put_big_endian(interior, 5, static_cast<std::uint32_t>(page_size - 5), 2);
    put_big_endian(interior, 12, static_cast<std::uint32_t>(page_size - 5), 2);
    put_big_endian(interior, page_size - 5, child, 4);
    interior[page_size - 1] = 1;  // the cell's key
    std::ranges::copy(interior, changed.begin() + static_cast<std::ptrdiff_t>((root - 1) * page_size));
    changed.insert(changed.end(), leaf.begin(), leaf.end());
    changed.insert(changed.end(), leaf.begin(), leaf.end());
    put_big_endian(changed, 28, pages + 2, 4);
    const std::string path = folder.file(name);
    support::write_bytes(path, changed);
    return path;
  };
  const std::string once = over_copies("once.brdb", pages + 1, pages + 2);
  const std::string twice = over_copies("twice.brdb", pages + 1, pages + 1);
  // SQLite reads the leaf's rows once through each copy.
  const std::string rows = query_rows(analyzed, "SELECT COUNT(*) FROM sqlite_stat1")[0];
  EXPECT_EQ(query_rows(once, "SELECT COUNT(*) FROM sqlite_stat1")[0], std::to_string(2 * std::stoul(rows)));
  EXPECT_EQ(outcome_of(once), outcome_of(analyzed));
  EXPECT_EQ(
      error_message(open_brdb(twice).error()),
      error_message(make_error(error_code::sqlite_error,
                               fmt::format("database disk image is malformed (sqlite_stat1 reaches page "
                                           "{} twice)",
                                           pages + 1))));
}

// SQLite never reads the page that holds the bytes it locks, at 1 GiB: a tree reaching it ends as SQLite
// ends it, whatever the page holds.
TEST(schema_check, the_page_of_the_bytes_sqlite_locks_is_not_read) {
  constexpr std::uint32_t lock_byte_page = (1u << 30) / 512 + 1;
  const auto database_reaching_the_lock_byte_page = [&](const std::string& path, const byte_vector& page) {
    byte_vector start = crafted_database({tree_page(true, lock_byte_page, 2), tree_page(false, 0, 0, "y")});
    put_big_endian(start, 28, lock_byte_page + 1, 4);
    support::write_bytes(path, start);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, page.data(), page.size(), off_t{lock_byte_page - 1} * 512), 512);
    EXPECT_EQ(::ftruncate(fd, off_t{lock_byte_page + 1} * 512), 0);
    ::close(fd);
  };
  support::scratch_folder folder;
  // A leaf SQLite would load, and an interior page leading back to page 1, which the walk would refuse.
  database_reaching_the_lock_byte_page(folder.file("leaf.brdb"), tree_page(false, 0, 0));
  database_reaching_the_lock_byte_page(folder.file("back.brdb"), tree_page(false, 1, 1));
  for (const char* name : {"leaf.brdb", "back.brdb"}) {
    EXPECT_FALSE(sqlite_reads_schema(folder.file(name))) << name;
    EXPECT_EQ(error_message(open_brdb(folder.file(name)).error()),
              error_message(make_error(error_code::sqlite_error, "database disk image is malformed")))
        << name;
  }
}

// A database of 128 pages whose page 1 holds `records` views, the SQL of each running on through page 2, an
// overflow page that names itself as the next: SQLite reads each record's whole payload, 29564 bytes.
byte_vector views_through_one_overflow_page(std::size_t records) {
  constexpr std::uint32_t payload = 100 + 58 * 508;  // 100 bytes on the leaf, as SQLite divides it
  const auto varint = [](std::uint32_t value) {
    byte_vector bytes = {static_cast<std::uint8_t>(value & 0x7F)};
    for (value >>= 7; value != 0; value >>= 7)
      bytes.insert(bytes.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return bytes;
  };
  std::vector<byte_vector> pages(128, byte_vector(512, 0));
  byte_vector& first = pages[0];
  first[100] = 0x0D;
  put_big_endian(first, 103, static_cast<std::uint32_t>(records), 2);
  std::size_t at = 512;
  for (std::size_t i = 0; i < records; ++i) {
    const std::string name = fmt::format("x{}", i + 1);
    const std::string sql = fmt::format("CREATE VIEW {} AS SELECT 1--", name);
    const std::uint32_t sql_length = payload - 12 - 2 * static_cast<std::uint32_t>(name.size());
    byte_vector cell = varint(payload);
    const byte_vector row = varint(static_cast<std::uint32_t>(i + 1));
    const byte_vector sql_type = varint(13 + 2 * sql_length);
    cell.insert(cell.end(), row.begin(), row.end());
    cell.insert(cell.end(), {8, 21, static_cast<std::uint8_t>(13 + 2 * name.size()),
                             static_cast<std::uint8_t>(13 + 2 * name.size()), 8});
    cell.insert(cell.end(), sql_type.begin(), sql_type.end());
    for (std::string_view text :
         {std::string_view("view"), std::string_view(name), std::string_view(name), std::string_view(sql)})
      cell.insert(cell.end(), text.begin(), text.end());
    cell.resize(varint(payload).size() + row.size() + 100, 'z');
    cell.insert(cell.end(), {0, 0, 0, 2});  // the first overflow page
    at -= cell.size();
    std::ranges::copy(cell, first.begin() + static_cast<std::ptrdiff_t>(at));
    put_big_endian(first, 108 + 2 * i, static_cast<std::uint32_t>(at), 2);
  }
  put_big_endian(first, 105, static_cast<std::uint32_t>(at), 2);
  std::fill(pages[1].begin(), pages[1].end(), std::uint8_t{'z'});
  put_big_endian(pages[1], 0, 2, 4);
  return crafted_database(pages);
}

// Records whose overflow pages are one page read over and over would make SQLite read far more than the
// file holds as it loads the schema: their payloads may claim no more in all than the file holds.
TEST(schema_check, the_schema_s_records_claim_no_more_in_all_than_the_file_holds) {
  support::scratch_folder folder;
  support::write_bytes(folder.file("2.brdb"), views_through_one_overflow_page(2));
  support::write_bytes(folder.file("3.brdb"), views_through_one_overflow_page(3));
  ASSERT_TRUE(sqlite_reads_schema(folder.file("2.brdb")));
  ASSERT_TRUE(sqlite_reads_schema(folder.file("3.brdb")));
  EXPECT_EQ(
      open_brdb(folder.file("2.brdb")).error(),
      make_error(error_code::sqlite_error, "missing revisions table (prepare: no such table: revisions)"));
  EXPECT_EQ(error_message(open_brdb(folder.file("3.brdb")).error()),
            error_message(make_error(error_code::sqlite_error,
                                     "database disk image is malformed (the schema's records claim 88692 "
                                     "bytes in all in a file that holds 65536)")));
}

// SQLite compares each name it loads with those of its hash bucket, a hash anyone can compute: a schema of
// far more records than a world's is refused before SQLite loads it.
TEST(schema_check, a_schema_of_far_more_records_than_a_world_s_is_refused) {
  support::scratch_folder folder;
  const std::string written = write_small_world(folder);
  const std::size_t own = std::stoul(query_rows(written, "SELECT COUNT(*) FROM sqlite_master")[0]);
  const auto views = [](std::size_t count) {
    std::string sql = "BEGIN;";
    for (std::size_t i = 0; i < count; ++i) sql += fmt::format("CREATE VIEW v{} AS SELECT {};", i, i);
    return sql + "COMMIT;";
  };
  const std::string most = world_with(folder, written, views(max_schema_records - own));
  EXPECT_TRUE(open_brdb(most)) << outcome_of(most);
  const std::string more = world_with(folder, written, views(max_schema_records - own + 1));
  EXPECT_EQ(error_message(open_brdb(more).error()),
            "too large to load: the schema holds more than 500 tables, indexes, views and triggers, far more "
            "than a world's");
}

}  // namespace
}  // namespace kovel
