#include "save/containers/brz_reader.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "save/containers/byte_writer.hpp"
#include "save/containers/load_bound.hpp"
#include "tests/save/containers/hex_bytes.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using support::text_bytes;
using testing::hex_bytes;

// Written out byte by byte: World/0/Owners.mps (stored "abc"), README at the root (a hand-made zstd frame
// of "hello", one raw block), World/0/Empty without contents, then four stray bytes.
const byte_vector literal_archive = hex_bytes(
    "42525a 00 00 a3000000 a3000000"                                    // BRZ, version, index method, sizes
    "db1383c1e8aab826cff11348182ab30a2ec0d536be7bc037997c0a6ff40c1bc9"  // index hash
    "02000000 03000000 02000000"                                        // folders, files, blobs
    "ffffffff 00000000  0500 0100  576f726c64 30"                       // folder parents, name lengths, names
    "01000000 ffffffff 01000000  00000000 01000000 ffffffff"            // file parents, file blobs
    "0a00 0600 0500  4f776e6572732e6d7073 524541444d45 456d707479"      // file name lengths, names
    "00 01  03000000 05000000  63000000 0e000000"                       // methods, sizes, stored sizes
    "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"  // blake3("abc")
    "ea8f163db38682925e4491c5e58d4bb3506ef8c14eb78a86e908c5624a67200f"  // blake3("hello")
    "616263"                                                            // blob 0
    "28b52ffd 20 05 290000 68656c6c6f"                                  // blob 1
    "7461696c");                                                        // ignored

TEST(parse_brz, reads_a_literal_archive) {
  auto fs = parse_brz(literal_archive);
  ASSERT_TRUE(fs) << error_message(fs.error());
  ASSERT_EQ(fs->folders.size(), 2u);
  EXPECT_EQ(fs->folders[0].parent, -1);
  EXPECT_EQ(fs->folders[0].name, "World");
  EXPECT_EQ(fs->folders[1].parent, 0);
  EXPECT_EQ(fs->folders[1].name, "0");
  ASSERT_EQ(fs->files.size(), 3u);
  EXPECT_EQ(fs->files[1].parent, -1);
  EXPECT_EQ(fs->files[1].blob, 1);
  EXPECT_EQ(fs->files[2].blob, -1);
  for (const vfs_file& file : fs->files) EXPECT_EQ(file.created_at, 0);
  ASSERT_EQ(fs->blobs.size(), 2u);
  EXPECT_FALSE(fs->blobs[0].compressed);
  EXPECT_EQ(fs->blobs[0].data, text_bytes("abc"));  // a stored blob takes its size, not its stored size (99)
  EXPECT_TRUE(fs->blobs[1].compressed);
  EXPECT_EQ(fs->blobs[1].size, 5u);
  EXPECT_EQ(fs->blobs[1].data.size(), 14u);
  EXPECT_TRUE(fs->deleted_schema_files.empty());
  EXPECT_FALSE(fs->lookup_indexes_built());

  EXPECT_EQ(fs->list_paths(), (std::vector<std::string>{"README", "World/0/Empty", "World/0/Owners.mps"}));
  EXPECT_EQ(*fs->read_file("World/0/Owners.mps"), text_bytes("abc"));
  EXPECT_EQ(*fs->read_file("README"), text_bytes("hello"));
  EXPECT_TRUE(fs->read_file("World/0/Empty")->empty());
  EXPECT_EQ(fs->blob_as_of("README", 12345), 1);
}

TEST(parse_brz, a_flipped_blob_byte_fails_on_read) {
  byte_vector bytes = literal_archive;
  bytes[bytes.size() - 4 - 14 - 2] ^= 0x20;  // "abc" -> "aBc"
  auto fs = parse_brz(bytes);
  ASSERT_TRUE(fs);
  EXPECT_EQ(fs->read_file("World/0/Owners.mps").error(), make_error(error_code::hash_mismatch, "blob 0"));
  EXPECT_EQ(*fs->read_file("README"), text_bytes("hello"));
}

// Little-endian builders for archives whose index is made in the test and hashed correctly.
void put_i32(byte_writer& out, std::int32_t v) {
  out.write_u32(static_cast<std::uint32_t>(v), byte_order::little);
}
void put_u16(byte_writer& out, std::uint16_t v) {
  out.append(byte_vector{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
}

byte_vector archive_around(const byte_vector& index, byte_view tail = {}, std::uint8_t method = 0,
                           std::int32_t stored_size = -2) {
  byte_vector stored = method == 1 ? *compress_zstd(index, 3) : index;
  byte_writer out;
  out.append(text_bytes("BRZ"));
  out.append(byte_vector{0, method});
  put_i32(out, static_cast<std::int32_t>(index.size()));
  put_i32(out, stored_size == -2 ? static_cast<std::int32_t>(stored.size()) : stored_size);
  out.append(blake3_digest(index));
  out.append(stored);
  out.append(tail);
  return out.bytes;
}

// An index of one folder "F", one file "f" in it with blob 0, and one stored blob of `blob_size` bytes.
byte_vector one_blob_index(std::uint8_t method = 0, std::int32_t blob_size = 3, std::int32_t stored = 3) {
  byte_writer index;
  for (std::int32_t v : {1, 1, 1, -1}) put_i32(index, v);
  put_u16(index, 1);
  index.append(text_bytes("F"));
  put_i32(index, 0);
  put_i32(index, 0);
  put_u16(index, 1);
  index.append(text_bytes("f"));
  index.append(byte_vector{method});
  put_i32(index, blob_size);
  put_i32(index, stored);
  index.append(blake3_digest(text_bytes("abc")));
  return index.bytes;
}

byte_vector counts_index(std::int32_t folders, std::int32_t files, std::int32_t blobs) {
  byte_writer index;
  for (std::int32_t v : {folders, files, blobs}) put_i32(index, v);
  return index.bytes;
}

// An index of one root folder whose name is `length` bytes long.
byte_vector folder_named_index(std::uint16_t length) {
  byte_writer index;
  index.append(counts_index(1, 0, 0));
  put_i32(index, -1);
  put_u16(index, length);
  index.append(byte_vector(length, 'a'));
  return index.bytes;
}

TEST(parse_brz, every_error_with_its_code_and_detail) {
  const byte_vector good = archive_around(one_blob_index(), text_bytes("abc"));
  ASSERT_TRUE(parse_brz(good));

  auto with_byte = [&](std::size_t at, std::uint8_t value) {
    byte_vector bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto with_i32 = [&](std::size_t at, std::int32_t value) {
    byte_vector bytes = good;
    for (int i = 0; i < 4; ++i)
      bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    return bytes;
  };
  byte_vector bad_name = one_blob_index();
  bad_name[18] = 0xC0;  // the folder name "F" becomes an overlong lead byte

  const struct {
    const char* what;
    byte_vector bytes;
    save_error error;
  } cases[] = {
      {"empty", {}, make_error(error_code::unexpected_end_of_input, "wanted 3 bytes, 0 remain")},
      {"two bytes", text_bytes("BR"),
       make_error(error_code::unexpected_end_of_input, "wanted 3 bytes, 2 remain")},
      {"magic only", text_bytes("BRZ"),
       make_error(error_code::unexpected_end_of_input, "wanted 1 bytes, 0 remain")},
      {"magic", with_byte(2, 'X'), make_error(error_code::invalid_brz_magic, "not a .brz archive")},
      {"version", with_byte(3, 1), make_error(error_code::invalid_brz_version, "1")},
      {"index method", with_byte(4, 2), make_error(error_code::unknown_compression_method, "2")},
      {"index size", with_i32(5, -1),
       make_error(error_code::invalid_brz_index_length, "index uncompressed size is negative: -1")},
      {"index stored size", with_i32(9, INT32_MIN),
       make_error(error_code::invalid_brz_index_length, "index compressed size is negative: -2147483648")},
      {"hash cut", byte_vector(good.begin(), good.begin() + 20),
       make_error(error_code::unexpected_end_of_input, "wanted 32 bytes, 7 remain")},
      {"index cut", byte_vector(good.begin(), good.begin() + 50),
       make_error(error_code::unexpected_end_of_input, "wanted 71 bytes, 5 remain")},
      {"index byte", with_byte(45 + 13, 'G'),
       make_error(error_code::brz_index_hash_mismatch, "index hash mismatch")},
      {"folder count", archive_around(counts_index(-5, 0, 0)),
       make_error(error_code::invalid_brz_entry_count, "folder count is negative: -5")},
      {"file count", archive_around(counts_index(0, -1, 0)),
       make_error(error_code::invalid_brz_entry_count, "file count is negative: -1")},
      {"blob count", archive_around(counts_index(0, 0, -2)),
       make_error(error_code::invalid_brz_entry_count, "blob count is negative: -2")},
      {"name utf-8", archive_around(bad_name),
       make_error(error_code::invalid_utf8, "string field is not valid utf-8")},
      {"blob method", archive_around(one_blob_index(7)),
       make_error(error_code::unknown_compression_method, "7")},
      {"blob size", archive_around(one_blob_index(0, -3)),
       make_error(error_code::invalid_brz_blob_length, "blob uncompressed size is negative: -3")},
      {"blob stored size", archive_around(one_blob_index(0, 3, -4)),
       make_error(error_code::invalid_brz_blob_length, "blob compressed size is negative: -4")},
      {"blob bytes", archive_around(one_blob_index(), text_bytes("ab")),
       make_error(error_code::unexpected_end_of_input, "blob 0 (wanted 3 bytes, 2 remain)")},
      // No save names a folder or file at such length; one long name repeated is work and memory out of
      // proportion to the archive.
      {"name too long", archive_around(folder_named_index(1025)),
       make_error(error_code::invalid_path, "folder 0: name longer than 1024 bytes")},
      {"index column cut", archive_around(byte_vector(good.begin() + 45, good.begin() + 45 + 28)),
       make_error(error_code::invalid_brz_entry_count,
                  "1 folders, 1 files and 1 blobs need at least 57 bytes; the index holds 16")},
  };
  for (const auto& c : cases) {
    auto result = parse_brz(c.bytes);
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error(), c.error) << c.what;
  }
}

TEST(parse_brz, compressed_index_errors) {
  const byte_vector index = one_blob_index();
  const byte_vector good = archive_around(index, text_bytes("abc"), 1);
  ASSERT_TRUE(parse_brz(good));

  byte_vector longer = good;  // the header claims one byte more than the frame holds
  longer[5] = static_cast<std::uint8_t>(index.size() + 1);
  EXPECT_EQ(parse_brz(longer).error(),
            make_error(error_code::size_mismatch,
                       fmt::format("decompressed to {} bytes, expected {}", index.size(), index.size() + 1)));
  byte_vector broken = good;
  broken[45] ^= 0xFF;  // the frame's magic number
  EXPECT_EQ(parse_brz(broken).error().code, error_code::zstd_decompression_failed);
}

// Counts are read from the file before the records: a tiny archive claiming billions of them must be refused
// before any storage is reserved for them.
TEST(parse_brz, huge_counts_in_a_short_index_fail_cleanly) {
  const struct {
    byte_vector index;
    const char* detail;
  } cases[] = {
      {counts_index(INT32_MAX, 0, 0),
       "2147483647 folders, 0 files and 0 blobs need at least 12884901882 bytes; the index holds 0"},
      {counts_index(0, INT32_MAX, 0),
       "0 folders, 2147483647 files and 0 blobs need at least 21474836470 bytes; the index holds 0"},
      {counts_index(0, 0, INT32_MAX),
       "0 folders, 0 files and 2147483647 blobs need at least 88046829527 bytes; the index holds 0"}};
  for (const auto& c : cases)
    EXPECT_EQ(parse_brz(archive_around(c.index)).error(),
              make_error(error_code::invalid_brz_entry_count, c.detail));
}

// An archive of a few kilobytes whose index decompresses to `folders` empty folders at the root.
byte_vector archive_of_empty_folders(std::int32_t folders) {
  byte_writer index;
  for (std::int32_t v : {folders, 0, 0}) put_i32(index, v);
  index.append(byte_vector(static_cast<std::size_t>(folders) * 4, 0xFF));  // every parent -1
  index.append(byte_vector(static_cast<std::size_t>(folders) * 2, 0));     // every name empty
  return archive_around(index.bytes, {}, 1);
}

// Each 6-byte folder entry becomes some 80 bytes once read. Inside a load's bound, tables that cannot fit
// are refused before they are read; tables that fit as records but not with what reading them takes on the
// way are refused by the bound as every allocation of the load is. Decompressing and hashing the index are
// work of the load too.
TEST(parse_brz, an_index_of_many_folders_is_held_to_the_load_bound) {
  const byte_vector million = archive_of_empty_folders(1'000'000);
  ASSERT_LT(million.size(), 64u << 10);
  load_bound bound(million.size(), 16 << 20, std::uint64_t{4} << 30);
  const save_error refused = bound.run("the tables of the save", [&] { return parse_brz(million); }).error();
  EXPECT_EQ(refused.code, error_code::too_large_to_load);
  EXPECT_TRUE(refused.detail.starts_with(
      "the 1000000 folders, 0 files and 0 blobs of the index need 40000000 bytes beside the "))
      << refused.detail;
  EXPECT_TRUE(refused.detail.ends_with(
      fmt::format(" the load holds; a save of {} stored bytes may build at most 16777216", million.size())))
      << refused.detail;

  const byte_vector fewer = archive_of_empty_folders(300'000);
  load_bound fewer_bound(fewer.size(), 16 << 20, std::uint64_t{4} << 30);
  const auto read = fewer_bound.run("the tables of the save", [&] { return parse_brz(fewer); });
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().code, error_code::too_large_to_load);
  EXPECT_TRUE(read.error().detail.starts_with("the tables of the save need ")) << read.error().detail;
  ASSERT_TRUE(parse_brz(fewer));  // outside any bound

  load_bound little_work(million.size(), 1 << 30, 1 << 20);
  EXPECT_EQ(little_work.run("the tables of the save", [&] { return parse_brz(million); }).error(),
            little_work.meter().refusal());
}

TEST(parse_brz, tolerated_oddities) {
  // Method 0 ignores the stored index size, whatever it holds.
  EXPECT_TRUE(parse_brz(archive_around(one_blob_index(), text_bytes("abc"), 0, INT32_MAX)));
  // An empty archive, with bytes after the index hash and after the blobs.
  byte_vector empty_index = counts_index(0, 0, 0);
  auto empty = parse_brz(archive_around(empty_index));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->files.empty());
  empty_index.push_back(9);
  EXPECT_TRUE(parse_brz(archive_around(empty_index, text_bytes("more"))));
  // A blob index outside the table opens and fails only when read.
  byte_vector dangling = one_blob_index();
  dangling[19 + 4] = 7;
  auto fs = parse_brz(archive_around(dangling, text_bytes("abc")));
  ASSERT_TRUE(fs);
  EXPECT_EQ(fs->read_file("F/f").error(), make_error(error_code::out_of_range, "blob index 7"));
}

TEST(open_brz, reads_a_file_and_names_a_missing_one) {
  support::scratch_folder folder;
  support::write_bytes(folder.file("p.brz"), literal_archive);
  auto fs = open_brz(folder.file("p.brz"));
  ASSERT_TRUE(fs);
  EXPECT_EQ(*fs->read_file("README"), text_bytes("hello"));
  EXPECT_EQ(open_brz(folder.file("none.brz")).error(),
            make_error(error_code::io_failure,
                       "cannot open " + folder.file("none.brz") + ": No such file or directory"));
  support::write_bytes(folder.file("cut.brz"), byte_view(literal_archive).first(40));
  EXPECT_EQ(open_brz(folder.file("cut.brz")).error(),
            make_error(error_code::unexpected_end_of_input, "wanted 32 bytes, 27 remain"));
}

// The header is read and checked before the rest of the file; a short or foreign file fails as parse_brz
// fails on the same bytes.
TEST(open_brz, checks_the_header_first) {
  support::scratch_folder folder;
  const std::string path = folder.file("x.brz");
  const std::string texts[] = {"", "BR", "BRZ", std::string("BRX\0", 4), "BRZ\x01", "SQLite format 3"};
  for (const std::string& text : texts) {
    support::write_bytes(path, text_bytes(text));
    const auto opened = open_brz(path);
    ASSERT_FALSE(opened) << text;
    EXPECT_EQ(opened.error(), parse_brz(text_bytes(text)).error()) << text;
  }
}

// /proc/self/mem is a regular file whose first page no process maps: reading it fails with EIO.
TEST(open_brz, a_failing_read_is_an_io_failure_with_the_reason) {
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
  support::scratch_folder folder;
  const std::string path = folder.file("mem.brz");
  std::filesystem::create_symlink("/proc/self/mem", path);
  EXPECT_EQ(open_brz(path).error(),
            make_error(error_code::io_failure, "reading " + path + ": Input/output error"));
  EXPECT_FALSE(has_brz_magic(path));
}

TEST(has_brz_magic, only_a_regular_file_that_begins_with_it) {
  support::scratch_folder folder;
  const struct {
    std::string name;
    byte_vector bytes;
    bool magic;
  } files[] = {{"archive", literal_archive, true},
               {"bare", text_bytes("BRZ"), true},
               {"short", text_bytes("BR"), false},
               {"lower", text_bytes("brz"), false},
               {"empty", {}, false}};
  for (const auto& f : files) {
    support::write_bytes(folder.file(f.name), f.bytes);
    EXPECT_EQ(has_brz_magic(folder.file(f.name)), f.magic) << f.name;
  }
  // Neither waits for a writer nor reads a folder.
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.file("folder"));
  for (const char* name : {"pipe", "folder", "missing"})
    EXPECT_FALSE(has_brz_magic(folder.file(name))) << name;
}

}  // namespace
}  // namespace kovel
