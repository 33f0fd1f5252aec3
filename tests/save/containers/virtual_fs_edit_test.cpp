/*
 * Exercises the editing side of virtual_fs: making chains of folders, creating empty files,
 * writing files whose content is stored once per distinct content as a blob, and listing the
 * result. Edit paths are split as lookup paths are, so leading, doubled and trailing slashes name
 * the same entry. A path left with no names is refused. Edits made after the lookup indexes exist
 * must still be found by later lookups.
 */
#include <gtest/gtest.h>

#include "save/containers/virtual_fs.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using support::text_bytes;

TEST(virtual_fs_edit, make_folders_reuses_what_exists) {
  virtual_fs fs;
  // Returns the index of the deepest folder: World is 0, 0 is 1, Bricks is 2. The second spelling
  // finds all three and adds none.
  EXPECT_EQ(fs.make_folders("World/0/Bricks"), 2);
  EXPECT_EQ(fs.make_folders("/World/0/Bricks/"), 2);
  EXPECT_EQ(fs.folders.size(), 3u);
  EXPECT_EQ(fs.folders[1].parent, 0);
  EXPECT_EQ(fs.folders[2].name, "Bricks");
  // A path with no names is the root, index -1.
  EXPECT_EQ(fs.make_folders(""), -1);
  EXPECT_EQ(fs.make_folders("World/1"), 3);
  EXPECT_EQ(fs.resolve_folder("World/1"), 3);
}

TEST(virtual_fs_edit, create_file_refuses_empty_and_existing_paths) {
  virtual_fs fs;
  ASSERT_TRUE(fs.create_file("Meta/World.json"));
  // Only Meta is made a folder; the last name becomes the file.
  EXPECT_EQ(fs.folders.size(), 1u);
  EXPECT_EQ(fs.create_file("Meta/World.json").error(),
            make_error(error_code::already_exists, "Meta/World.json"));
  EXPECT_EQ(fs.create_file("/Meta//World.json").error(),
            make_error(error_code::already_exists, "/Meta//World.json"));
  EXPECT_EQ(fs.files.size(), 1u);
  EXPECT_EQ(fs.create_file("").error(), make_error(error_code::invalid_path, ""));
  EXPECT_EQ(fs.create_file("/").error(), make_error(error_code::invalid_path, "/"));
  // Both components are dots and drop out, leaving no name for the file.
  EXPECT_EQ(fs.create_file("./.").error(), make_error(error_code::invalid_path, "./."));
  EXPECT_TRUE(fs.read_file("Meta/World.json")->empty());
  EXPECT_EQ(fs.files[0].created_at, 0);

  // Folders and files have separate name spaces.
  ASSERT_TRUE(fs.create_file("Meta"));
  ASSERT_TRUE(fs.create_file("Meta/Meta/x"));
  EXPECT_EQ(fs.resolve_file("Meta"), 1);
  EXPECT_EQ(fs.resolve_file("Meta/Meta/x"), 2);
}

TEST(virtual_fs_edit, write_file_shares_blobs_by_content) {
  virtual_fs fs;
  const byte_vector zeros(1000, 0);
  ASSERT_TRUE(fs.write_file("a/zeros", zeros, 3));
  ASSERT_TRUE(fs.write_file("b/zeros", zeros, 0));
  ASSERT_TRUE(fs.write_file("five", text_bytes("hello"), 3));
  ASSERT_TRUE(fs.write_file("five-plain", text_bytes("world"), 0));
  ASSERT_TRUE(fs.write_file("empty", {}, 3));
  ASSERT_TRUE(fs.write_file("empty-too", {}, 0));
  ASSERT_EQ(fs.blobs.size(), 4u);
  // b/zeros matches a/zeros by content, so it reuses blob 0 in compressed form although its own
  // level is 0.
  EXPECT_TRUE(fs.blobs[0].compressed);  // the first write decides the stored form
  EXPECT_LT(fs.blobs[0].data.size(), 1000u);
  EXPECT_FALSE(fs.blobs[1].compressed);  // a frame of 5 bytes is longer than they are
  EXPECT_EQ(fs.blobs[1].data, text_bytes("hello"));
  EXPECT_FALSE(fs.blobs[2].compressed);
  EXPECT_EQ(fs.blobs[3].size, 0u);
  EXPECT_EQ(fs.blobs[3].hash, blake3_digest({}));
  EXPECT_EQ(fs.files[1].blob, 0);
  // files[5] is empty-too, which shares blob 3 with empty.
  EXPECT_EQ(fs.files[5].blob, 3);
  EXPECT_EQ(*fs.read_file("b/zeros"), zeros);
  EXPECT_EQ(*fs.read_file("a/zeros"), zeros);

  // A refused write adds no blob for its content.
  EXPECT_EQ(fs.write_file("five", text_bytes("again"), 0).error(),
            make_error(error_code::already_exists, "five"));
  EXPECT_EQ(fs.blobs.size(), 4u);
}

TEST(virtual_fs_edit, lookups_and_edits_mix) {
  virtual_fs fs;
  ASSERT_TRUE(fs.write_file("World/0/Owners.mps", text_bytes("o"), 0));
  // The first write leaves the indexes built, and the second write must enter its file into them
  // for the resolves below to see it.
  EXPECT_TRUE(fs.lookup_indexes_built());
  ASSERT_TRUE(fs.write_file("World/0/GlobalData.mps", text_bytes("g"), 0));
  EXPECT_EQ(fs.resolve_file("World/0/GlobalData.mps"), 1);
  EXPECT_EQ(fs.resolve_folder("World/0"), 1);
  EXPECT_EQ(fs.list_paths(), (std::vector<std::string>{"World/0/GlobalData.mps", "World/0/Owners.mps"}));
}

TEST(virtual_fs_edit, listing_text_gives_plain_sizes) {
  virtual_fs fs;
  EXPECT_EQ(fs.listing_text(), "");
  ASSERT_TRUE(fs.write_file("Meta/World.json", byte_vector(25, '{'), 3));
  ASSERT_TRUE(fs.create_file("Meta/Bundle.json"));
  // Sizes are plain content sizes, 25 for the compressed World.json and 0 for the created file.
  // Lines come in path order.
  EXPECT_EQ(fs.listing_text(), "0\tMeta/Bundle.json\n25\tMeta/World.json\n");
}

}  // namespace
}  // namespace kovel
