/*
 * Tests reading a virtual_fs whose folder, file and blob tables are set directly with
 * assign_tables. The checks cover path splitting and resolution, listing, blob verification, the
 * size ceiling, picking a version by time, walking broken parent chains, and reads from several
 * threads. A folder row holds a parent and a name, and a parent of -1 is the root. A file row
 * holds a folder, a blob, a name and a time, and a blob of -1 means empty content. The first
 * lookup builds indexes that assign_tables drops again.
 */
#include "save/containers/virtual_fs.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "tests/support/scratch_folder.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"

namespace kovel {
namespace {

using support::text_bytes;

// Plain bytes stored as they are; size and hash are those of the text.
vfs_blob stored_blob(std::string_view text) {
  const byte_vector plain = text_bytes(text);
  return vfs_blob{false, plain.size(), blake3_digest(plain), plain};
}

vfs_blob zstd_blob(std::string_view text) {
  const byte_vector plain = text_bytes(text);
  // The frame is stored while size and hash stay those of the plain text, so the checks in
  // read_blob apply after decompression.
  return vfs_blob{true, plain.size(), blake3_digest(plain), *compress_zstd(plain, 3)};
}

// World/0/Owners.mps, World/0/GlobalData.mps, Meta/ (empty) and a root file.
virtual_fs small_world() {
  virtual_fs fs;
  // Folders are World 0, 0 at 1 and Meta 2. Files are Owners.mps 0, GlobalData.mps 1 and README 2,
  // which has no blob.
  fs.assign_tables({{-1, "World"}, {0, "0"}, {-1, "Meta"}},
                   {{1, 0, "Owners.mps", 10}, {1, 1, "GlobalData.mps", 20}, {-1, -1, "README", 0}},
                   {stored_blob("owners"), zstd_blob("global data global data global data")});
  return fs;
}

TEST(split_path, skips_empty_and_dot_components_only) {
  const std::vector<std::string_view> a_b{"a", "b"};
  // Leading, doubled and trailing slashes and '.' components all drop out.
  for (std::string_view path : {"a/b", "/a/b", "a//b/", "./a/./b"}) EXPECT_EQ(split_path(path), a_b) << path;
  EXPECT_TRUE(split_path("").empty());
  EXPECT_TRUE(split_path("/").empty());
  // '..' is kept as a name, and a backslash is no separator.
  EXPECT_EQ(split_path("a/../b"), (std::vector<std::string_view>{"a", "..", "b"}));
  EXPECT_EQ(split_path("a\\b"), (std::vector<std::string_view>{"a\\b"}));
}

TEST(virtual_fs, resolves_spellings_of_one_path) {
  const virtual_fs fs = small_world();
  for (std::string_view path : {"World/0/Owners.mps", "/World/0/Owners.mps", "World//0/Owners.mps",
                                "World/./0/Owners.mps", "World/0/Owners.mps/"})
    EXPECT_EQ(fs.resolve_file(path), 0) << path;
  // Here '..' is looked up as a folder named '..', which small_world lacks.
  EXPECT_FALSE(fs.resolve_file("World/0/../0/Owners.mps"));
  // Names match byte for byte, with no case folding.
  EXPECT_FALSE(fs.resolve_file("world/0/owners.mps"));
  EXPECT_FALSE(fs.resolve_file("World/0"));  // a folder is not a file
  // A path with no names resolves to the root, -1.
  EXPECT_EQ(fs.resolve_folder(""), -1);
  EXPECT_EQ(fs.resolve_folder("/"), -1);
  EXPECT_EQ(fs.resolve_folder("World/0"), 1);
  EXPECT_FALSE(fs.resolve_folder("World/0/Owners.mps"));
  EXPECT_FALSE(fs.resolve_file(""));
  EXPECT_EQ(fs.resolve_file("README"), 2);
}

TEST(virtual_fs, dot_dot_is_an_ordinary_name) {
  virtual_fs fs;
  fs.assign_tables({{-1, "World"}, {0, "0"}, {1, ".."}, {2, "0"}}, {{3, -1, "Owners.mps", 0}}, {});
  // '..' is folder 2 and its child 0 is folder 3, where the file lives.
  EXPECT_EQ(fs.resolve_file("World/0/../0/Owners.mps"), 0);
  EXPECT_FALSE(fs.resolve_file("World/0/Owners.mps"));
}

TEST(virtual_fs, duplicate_names_find_the_first_and_list_all) {
  virtual_fs fs;
  // Both x rows sit in the first A, with blobs 0 and 1, and y sits in the second A.
  fs.assign_tables({{-1, "A"}, {-1, "A"}}, {{0, 0, "x", 0}, {0, 1, "x", 0}, {1, -1, "y", 0}},
                   {stored_blob("first"), stored_blob("second")});
  // A lookup stops at the first row with a matching name.
  EXPECT_EQ(fs.resolve_folder("A"), 0);
  EXPECT_EQ(fs.resolve_file("A/x"), 0);
  EXPECT_FALSE(fs.resolve_file("A/y"));  // it lives in the second "A", which no path reaches
  EXPECT_EQ(*fs.read_file("A/x"), text_bytes("first"));
  // Listing walks the tables rather than the lookups, so every row appears, duplicates included.
  EXPECT_EQ(fs.list_paths(), (std::vector<std::string>{"A/x", "A/x", "A/y"}));
}

TEST(virtual_fs, list_paths_sorts_bytewise_with_root_files_bare) {
  virtual_fs fs;
  fs.assign_tables({{-1, "b"}, {-1, "B"}, {0, "\xC3\xA9"}},
                   {{0, -1, "z", 0}, {-1, -1, "b", 0}, {1, -1, "a", 0}, {2, -1, "e", 0}, {0, -1, "a", 0}},
                   {});
  // Sorting is by raw bytes: B (0x42) comes before b (0x62). The folder whose name starts with
  // byte 0xC3 sorts after z. The bare root file b precedes b/a because it is a prefix.
  EXPECT_EQ(fs.list_paths(), (std::vector<std::string>{"B/a", "b", "b/a", "b/z", "b/\xC3\xA9/e"}));
}

TEST(virtual_fs, read_blob_verifies_size_then_hash) {
  virtual_fs fs = small_world();
  EXPECT_EQ(*fs.read_blob(0), text_bytes("owners"));
  EXPECT_EQ(*fs.read_blob(1), text_bytes("global data global data global data"));
  EXPECT_EQ(*fs.read_file("World/0/GlobalData.mps"), text_bytes("global data global data global data"));
  // Blob -1 reads as empty content, and a file with it reads as empty too.
  EXPECT_TRUE(fs.read_blob(-1)->empty());
  EXPECT_TRUE(fs.read_file("README")->empty());

  const struct {
    std::int32_t blob;
    save_error error;
  } out_of_range[] = {{-2, make_error(error_code::out_of_range, "blob index -2")},
                      {2, make_error(error_code::out_of_range, "blob index 2")},
                      {INT32_MIN, make_error(error_code::out_of_range, "blob index -2147483648")}};
  for (const auto& c : out_of_range) EXPECT_EQ(fs.read_blob(c.blob).error(), c.error);

  virtual_fs short_stored = small_world();
  // The stored length no longer matches size, which is reported as a size mismatch.
  short_stored.blobs[0].data.pop_back();
  EXPECT_EQ(short_stored.read_blob(0).error(), make_error(error_code::size_mismatch, "blob 0"));

  virtual_fs flipped = small_world();
  // The length is right but the content differs, so the hash check fails, through read_file as
  // well.
  flipped.blobs[0].data[2] ^= 0x01;
  EXPECT_EQ(flipped.read_file("World/0/Owners.mps").error(), make_error(error_code::hash_mismatch, "blob 0"));

  virtual_fs wrong_hash = small_world();
  // Correct bytes against a wrong digest fail the same way.
  wrong_hash.blobs[1].hash[31] ^= 0x80;
  EXPECT_EQ(wrong_hash.read_blob(1).error(), make_error(error_code::hash_mismatch, "blob 1"));

  // A frame that holds fewer bytes than the size says is reported by the codec, not by position.
  virtual_fs short_frame = small_world();
  // The frame decompresses to 35 bytes (three times 11 plus two spaces), while size now claims 40.
  short_frame.blobs[1].size += 5;
  EXPECT_EQ(short_frame.read_blob(1).error(),
            make_error(error_code::size_mismatch, "decompressed to 35 bytes, expected 40"));

  virtual_fs broken_frame = small_world();
  broken_frame.blobs[1].data = text_bytes("not a zstd frame");
  // Only the code is compared, since the message comes from the codec.
  EXPECT_EQ(broken_frame.read_blob(1).error().code, error_code::zstd_decompression_failed);
}

// A blob whose size is above the ceiling is refused before its bytes are copied or decompressed,
// stored or not, whatever its data really hold.
TEST(virtual_fs, read_blob_refuses_sizes_above_the_ceiling) {
  for (bool compressed : {false, true}) {
    virtual_fs fs = small_world();
    fs.blobs[1].compressed = compressed;
    // The blob's real data stay 35 bytes or their frame; only the claimed size is raised.
    fs.blobs[1].size = std::uint64_t{3'000'000'000};
    allocation_probe probe;
    EXPECT_EQ(
        fs.read_file("World/0/GlobalData.mps").error(),
        make_error(error_code::too_large_to_load,
                   fmt::format("blob 1: 3000000000 bytes is above the ceiling of {}", max_plain_blob_size)));
    // No single allocation reaches 4096 bytes, so the refusal comes before any buffer of the
    // claimed size is made.
    EXPECT_LT(probe.largest(), std::size_t{4096});
  }
}

TEST(virtual_fs, read_file_of_a_missing_path_names_it_as_given) {
  const virtual_fs fs = small_world();
  EXPECT_EQ(fs.read_file("/World/0/Missing.mps").error(),
            make_error(error_code::path_not_found, "/World/0/Missing.mps"));
  // The empty path is reported as missing, not as an invalid path.
  EXPECT_EQ(fs.read_file("").error(), make_error(error_code::path_not_found, ""));
  virtual_fs dangling;
  dangling.assign_tables({}, {{-1, 9, "f", 0}}, {});
  // A file pointing at blob 9 of an empty blob table is out of range, not missing.
  EXPECT_EQ(dangling.read_file("f").error(), make_error(error_code::out_of_range, "blob index 9"));
}

// A schema live since 200 with a deleted version of 50: data of time 100 reads the older version.
TEST(virtual_fs, blob_as_of_picks_the_version_current_at_a_time) {
  virtual_fs fs;
  // The live Owners.schema in World uses blob 0 from time 200. A root file of the same name also
  // uses blob 0.
  fs.assign_tables({{-1, "World"}}, {{0, 0, "Owners.schema", 200}, {-1, 0, "Owners.schema", 0}},
                   {stored_blob("live"), stored_blob("v50"), stored_blob("v80"), stored_blob("v80b"),
                    stored_blob("same")});
  // With no deleted versions set, the live blob is given at any time.
  EXPECT_EQ(fs.blob_as_of("World/Owners.schema", 100), 0);  // no history yet
  EXPECT_FALSE(fs.blob_as_of("World/Missing.schema", 100));

  fs.set_deleted_schema_files({{0, "Owners.schema", 1, 50, 80},
                               {-1, "Owners.schema", 3, 60, 90},   // another folder
                               {0, "owners.schema", 3, 70, 90}});  // another name
  const struct {
    std::int64_t t;
    std::int32_t blob;
  } cases[] = {{0, 0}, {100, 1}, {50, 1}, {49, 0}, {40, 0}, {200, 0}, {1000, 0}};
  for (const auto& c : cases) EXPECT_EQ(fs.blob_as_of("World/Owners.schema", c.t), c.blob) << c.t;

  // Among deleted versions of one second the first listed wins; the live file wins a tie with them.
  fs.set_deleted_schema_files({{0, "Owners.schema", 1, 50, 80},
                               {0, "Owners.schema", 2, 80, 120},
                               {0, "Owners.schema", 3, 80, 120},
                               {0, "Owners.schema", 4, 200, 210}});
  // At 100 the latest start is 80, held by blobs 2 and 3, and 2 is listed first.
  EXPECT_EQ(fs.blob_as_of("World/Owners.schema", 100), 2);
  // At 250 blob 4 and the live file both date from 200, and the live file wins.
  EXPECT_EQ(fs.blob_as_of("World/Owners.schema", 250), 0);
  EXPECT_EQ(fs.blob_as_of("Owners.schema", 100), 0);  // the root file has no versions of its own
}

TEST(virtual_fs, folder_path_survives_broken_parent_chains) {
  virtual_fs fs;
  // Folder a's parent is b and b's parent is a, forming a loop. c points at missing folder 7 and d
  // at parent -5. File g points at missing folder 9.
  fs.assign_tables({{1, "a"}, {0, "b"}, {7, "c"}, {-5, "d"}, {-1, "e"}}, {{2, -1, "f", 0}, {9, -1, "g", 0}},
                   {});
  // -1 is the root, whose path is empty.
  EXPECT_EQ(fs.folder_path(-1), "");
  EXPECT_EQ(fs.folder_path(4), "e");
  EXPECT_EQ(fs.folder_path(2), "c");  // parent 7 does not exist: the path starts here
  EXPECT_EQ(fs.folder_path(3), "d");
  // With five folders the walk stops after six names.
  EXPECT_EQ(fs.folder_path(0), "b/a/b/a/b/a");  // a loop stops after one name more than the 5 folders
  EXPECT_EQ(fs.folder_path(99), "");
  // f lists under c, and g, whose folder does not exist, lists as a root file.
  EXPECT_EQ(fs.list_paths(), (std::vector<std::string>{"c/f", "g"}));
}

TEST(virtual_fs, assign_tables_replaces_built_indexes) {
  virtual_fs fs = small_world();
  // This lookup builds the indexes.
  ASSERT_EQ(fs.resolve_file("World/0/Owners.mps"), 0);
  EXPECT_TRUE(fs.lookup_indexes_built());
  fs.assign_tables({{-1, "Other"}}, {{0, -1, "Owners.mps", 0}}, {});
  // New tables drop the old indexes, so the next lookup sees only the new tables.
  EXPECT_FALSE(fs.lookup_indexes_built());
  EXPECT_FALSE(fs.resolve_file("World/0/Owners.mps"));
  EXPECT_EQ(fs.resolve_file("Other/Owners.mps"), 0);
}

// Once the first lookup has built the indexes, reads from many threads only read the object.
TEST(virtual_fs, concurrent_reads_after_the_first_lookup) {
  virtual_fs fs;
  for (int i = 0; i < 64; ++i)
    ASSERT_TRUE(fs.write_file(fmt::format("Chunks/{}.mps", i),
                              text_bytes(fmt::format("chunk {} {}", i, std::string(200, 'x'))), 3));
  // Reassigning the same tables drops the indexes built by the writes. The resolve below is then
  // the first lookup, and it builds them before any thread starts.
  fs.assign_tables(std::move(fs.folders), std::move(fs.files), std::move(fs.blobs));
  ASSERT_TRUE(fs.resolve_folder("Chunks"));
  std::vector<std::thread> workers;
  std::atomic<int> failures{0};
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([&fs, &failures, w] {
      for (int round = 0; round < 20; ++round) {
        // Each worker reads every fourth chunk, starting at its own number, twenty times over.
        for (int i = w; i < 64; i += 4) {
          auto bytes = fs.read_file(fmt::format("Chunks/{}.mps", i));
          if (!bytes || *bytes != text_bytes(fmt::format("chunk {} {}", i, std::string(200, 'x'))))
            ++failures;
        }
      }
    });
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace kovel
