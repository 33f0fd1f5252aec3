// Saves whose names would break the one-line error of a failed load.
#include <gtest/gtest.h>

#include "save/world/world_loader.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {
namespace {

// A damaged file whose name holds a line break and a terminal escape: the message names it escaped.
TEST(hostile_world, a_damaged_file_with_control_characters_in_its_name_fails_in_one_line) {
  const std::string name = "evil\nfatal: injected\x1b[31m";
  support::test_save save;
  save.extra_files.push_back({name, {0x01, 0x02, 0x03}});
  virtual_fs fs = support::place_save(save.files());
  const auto file = fs.resolve_file(name);
  ASSERT_TRUE(file);
  fs.blobs.at(static_cast<std::size_t>(fs.files[static_cast<std::size_t>(*file)].blob)).hash[0] ^= 0x01;

  const auto loaded = load_world(fs);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().code, error_code::hash_mismatch);
  const std::string message = error_message(loaded.error());
  EXPECT_NE(message.find("evil\\nfatal: injected\\x1b[31m"), std::string::npos) << message;
  for (const char c : message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << message;
}

}  // namespace
}  // namespace kovel
