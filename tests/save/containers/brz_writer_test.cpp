/*
 * Tests build_brz and write_brz against parse_brz and open_brz, using trees built directly from
 * tables or through write_file. The tests pin the exact byte layout and check which blobs end up
 * compressed. They check that contents round-trip, and that the writer refuses over-long names,
 * bad UTF-8 and blobs whose digest does not match. The file tests check that a failed write leaves
 * any existing destination byte-identical and leaves no stray file.
 */
#include "save/containers/brz_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "save/containers/brz_reader.hpp"
#include "save/containers/replacement_file.hpp"
#include "tests/save/containers/hex_bytes.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using support::text_bytes;
using testing::hex_bytes;

// The digest is always taken over the plain bytes, so a compressed blob and a plain blob of one
// text carry the same hash. The writer checks that hash against the data, which is why flipping a
// data byte later gives hash_mismatch.
vfs_blob blob_of(std::string_view text, bool compressed) {
  const byte_vector plain = text_bytes(text);
  return vfs_blob{compressed, plain.size(), blake3_digest(plain),
                  compressed ? *compress_zstd(plain, 3) : plain};
}

// Builds two folders ("0" sits inside "World"), and three files with created_at 77, 0 and 5.
// "Empty" has blob -1, so it has no contents. README points at blob 1, the compressed "hello".
virtual_fs sample_tables_tree() {
  virtual_fs fs;
  fs.assign_tables({{-1, "World"}, {0, "0"}},
                   {{1, 0, "Owners.mps", 77}, {-1, 1, "README", 0}, {1, -1, "Empty", 5}},
                   {blob_of("abc", false), blob_of("hello", true)});
  return fs;
}

TEST(build_brz, writes_the_columns_in_order_little_endian) {
  // With the blob level 0, nothing is compressed, so the output is fully fixed. README's blob is
  // written plain even though the tree holds it compressed.
  auto bytes = build_brz(sample_tables_tree(), {0, 0});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, hex_bytes("42525a 00 00 a3000000 a3000000"
                              "3abb4c8941b0419d1f7179a01d055ce0299706d46a723ec405bf5112c661163d"
                              "02000000 03000000 02000000"
                              "ffffffff 00000000  0500 0100  576f726c64 30"
                              "01000000 ffffffff 01000000  00000000 01000000 ffffffff"
                              "0a00 0600 0500  4f776e6572732e6d7073 524541444d45 456d707479"
                              "00 00  03000000 05000000  03000000 05000000"
                              "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"
                              "ea8f163db38682925e4491c5e58d4bb3506ef8c14eb78a86e908c5624a67200f"
                              "616263 68656c6c6f"));
}

TEST(build_brz, empty_tree_is_header_and_three_counts) {
  // After the header and digest, the three counts of the name are each four zero bytes.
  auto bytes = build_brz(virtual_fs{}, {0, 0});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, hex_bytes("42525a 00 00 0c000000 0c000000"
                              "7e3eff9ef7613a50340eb12677ee03b83ac759fcba9bb32705f07248d56d473b"
                              "000000000000000000000000"));
}

TEST(build_brz, compresses_only_what_gets_smaller) {
  virtual_fs fs;
  // 64 bytes from a fixed seed stay incompressible, 5000 repeated 'z' shrink, and "hello" is too
  // small to gain. Blob indexes 0, 1 and 2 follow the write_file order.
  std::mt19937 rng(3);
  byte_vector noise(64);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  ASSERT_TRUE(fs.write_file("noise", noise, 0));
  ASSERT_TRUE(fs.write_file("run", byte_vector(5000, 'z'), 0));
  ASSERT_TRUE(fs.write_file("small", text_bytes("hello"), 0));

  for (std::int32_t index_level : {0, 3}) {
    auto bytes = build_brz(fs, {3, index_level});
    ASSERT_TRUE(bytes);
    // Byte 4 of the output is 1 only when the index level is above 0.
    EXPECT_EQ((*bytes)[4], index_level > 0 ? 1 : 0);
    auto back = parse_brz(*bytes);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->blobs[0].compressed);
    EXPECT_TRUE(back->blobs[1].compressed);
    EXPECT_FALSE(back->blobs[2].compressed);
    // Contents read back the same whether a blob was stored compressed or plain.
    EXPECT_EQ(*back->read_file("run"), byte_vector(5000, 'z'));
    EXPECT_EQ(*back->read_file("noise"), noise);
  }
  // Level 0 stores every blob plain, even one the tree holds compressed.
  auto plain = parse_brz(*build_brz(sample_tables_tree(), {0, 0}));
  EXPECT_FALSE(plain->blobs[1].compressed);
}

TEST(build_brz, round_trip_keeps_tables_and_contents) {
  virtual_fs fs = sample_tables_tree();
  // The extra blob is referenced by no file, and folder parent 7 points past the table; both must
  // survive unchanged.
  fs.blobs.push_back(blob_of("unreferenced", false));
  fs.folders.push_back({7, "dangling"});  // written unchanged, as the reader tolerates it
  auto bytes = build_brz(fs, {5, 5});
  ASSERT_TRUE(bytes);
  auto back = parse_brz(*bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->folders.size(), fs.folders.size());
  for (std::size_t i = 0; i < fs.folders.size(); ++i) {
    EXPECT_EQ(back->folders[i].parent, fs.folders[i].parent);
    EXPECT_EQ(back->folders[i].name, fs.folders[i].name);
  }
  ASSERT_EQ(back->files.size(), fs.files.size());
  for (std::size_t i = 0; i < fs.files.size(); ++i) {
    EXPECT_EQ(back->files[i].parent, fs.files[i].parent);
    EXPECT_EQ(back->files[i].blob, fs.files[i].blob);
    EXPECT_EQ(back->files[i].name, fs.files[i].name);
    // created_at is not kept: 77 and 5 in the tree both come back as 0.
    EXPECT_EQ(back->files[i].created_at, 0);
  }
  ASSERT_EQ(back->blobs.size(), fs.blobs.size());
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(fs.blobs.size()); ++i)
    EXPECT_EQ(*back->read_blob(i), *fs.read_blob(i));
}

TEST(build_brz, refuses_what_its_reader_would_refuse) {
  virtual_fs long_name = sample_tables_tree();
  // The limit is 65535 bytes. A name of 65536 is refused, and one byte shorter passes.
  long_name.files[2].name = std::string(65536, 'n');
  EXPECT_EQ(build_brz(long_name, {0, 0}).error(),
            make_error(error_code::out_of_range, "file 2 name is 65536 bytes, more than 65535"));
  long_name.files[2].name.pop_back();
  EXPECT_TRUE(build_brz(long_name, {0, 0}));

  virtual_fs bad_utf8 = sample_tables_tree();
  bad_utf8.folders[1].name = "\xFF";
  EXPECT_EQ(build_brz(bad_utf8, {0, 0}).error(),
            make_error(error_code::invalid_utf8, "folder 1 name is not valid utf-8"));

  virtual_fs bad_blob = sample_tables_tree();
  bad_blob.blobs[0].data[0] ^= 1;
  // Flipping one data bit of a plain blob breaks its digest, and the error names the blob index.
  EXPECT_EQ(build_brz(bad_blob, {0, 0}).error(), make_error(error_code::hash_mismatch, "blob 0"));
}

TEST(write_brz, replaces_a_file_only_on_success) {
  support::scratch_folder folder;
  const std::string path = folder.file("prefab.brz");
  // The tree holds "hello" compressed and level 3 compresses it again if smaller; either way
  // open_brz must return the plain text.
  ASSERT_TRUE(write_brz(path, sample_tables_tree(), {3, 3}));
  auto fs = open_brz(path);
  ASSERT_TRUE(fs);
  EXPECT_EQ(*fs->read_file("README"), text_bytes("hello"));
  const byte_vector before = support::read_bytes(path);

  virtual_fs bad_blob = sample_tables_tree();
  // Here the stored hash is flipped rather than the data, and the error is the same.
  bad_blob.blobs[1].hash[0] ^= 1;
  EXPECT_EQ(write_brz(path, bad_blob, {3, 3}).error(), make_error(error_code::hash_mismatch, "blob 1"));
  virtual_fs bad_name = sample_tables_tree();
  // An overlong encoding of NUL is refused as invalid UTF-8.
  bad_name.files[0].name = "\xC0\x80";
  EXPECT_EQ(write_brz(path, bad_name, {0, 0}).error().code, error_code::invalid_utf8);
  // Neither refused write touches the existing file, and no temporary entry is left beside it.
  EXPECT_EQ(support::read_bytes(path), before);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"prefab.brz"});

  // A refused write to a new name creates nothing.
  EXPECT_EQ(write_brz(folder.file("new.brz"), bad_blob, {0, 0}).error().code, error_code::hash_mismatch);
  EXPECT_FALSE(std::filesystem::exists(folder.file("new.brz")));
}

TEST(write_brz, a_missing_folder_or_a_folder_in_the_way_is_an_io_failure) {
  support::scratch_folder folder;
  const std::string missing = folder.file("no/such/folder/p.brz");
  EXPECT_EQ(write_brz(missing, sample_tables_tree(), {0, 0}).error(),
            make_error(error_code::io_failure, "cannot write " + missing + ": No such file or directory"));

  // The rename over a folder fails after everything was written: the folder stays, no stray file is left.
  const std::string in_the_way = folder.file("taken.brz");
  std::filesystem::create_directory(in_the_way);
  support::write_bytes(in_the_way + "/inside", text_bytes("keep"));
  EXPECT_EQ(write_brz(in_the_way, sample_tables_tree(), {0, 0}).error(),
            make_error(error_code::io_failure, "write failed for " + in_the_way + ": Is a directory"));
  // The directory at the destination and its content stay as they were.
  EXPECT_EQ(support::read_bytes(in_the_way + "/inside"), text_bytes("keep"));
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"taken.brz"});
}

// The last buffered bytes reach the disk only at the final flush; a failure there is a failed write.
TEST(write_all_and_close, reports_a_failing_final_flush) {
  // Writes into the stdio buffer succeed on /dev/full; only the flush inside write_all_and_close
  // meets the device's out-of-space error.
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (!full) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(write_all_and_close(full, text_bytes("a few bytes that stay buffered"), "target.brz").error(),
            make_error(error_code::io_failure, "write failed for target.brz: No space left on device"));
}

}  // namespace
}  // namespace kovel
