// The worlds players build, at a fraction of their size, load within the same fraction of a load's
// allowance: so the full allowance holds them at full size, in every form the format allows.
#include <gtest/gtest.h>

#include "save/world/world_loader.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {
namespace {

// The largest worlds that must load: 10 million bricks, or 200,000 entities.
constexpr double full_bricks = 10'000'000;
constexpr double full_entities = 200'000;

support::test_save entity_world(int entities, support::column_encoding encoding) {
  support::test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"}, .entity_data_class_names = {"None"}});
  support::entity_chunk chunk;
  for (int i = 0; i < entities; ++i) {
    chunk.add({.persistent_index = static_cast<std::uint32_t>(i), .location = {static_cast<float>(i), 0, 0}});
  }
  save.add_entity_chunk({0, 0, 0}, chunk, encoding);
  return save;
}

TEST(load_scale, worlds_of_either_encoding_load_within_their_share_of_the_allowance) {
  using enum support::column_encoding;
  const struct {
    const char* name;
    support::test_save save;
    double share;  // of the largest world that must load
  } cases[] = {
      {"packed floor", support::plate_floor(10, 64, true, packed), 409'600 / full_bricks},
      {"floor of msgpack arrays", support::plate_floor(10, 64, true, msgpack), 409'600 / full_bricks},
      {"packed entities", entity_world(8192, packed), 8192 / full_entities},
      {"msgpack entities", entity_world(8192, msgpack), 8192 / full_entities},
      // With a light of eight fields on every tenth plate, a wire from each and 1,280 wheels with data.
      {"wired floor", support::wired_floor(4, 64, 1280, true), 65'536 / full_bricks},
      {"wired floor of one blob a kind", support::wired_floor(4, 64, 1280, false), 65'536 / full_bricks},
  };
  for (const auto& c : cases) {
    const auto allowance = static_cast<std::uint64_t>(c.share * static_cast<double>(load_allowance_floor));
    const auto loaded = load_world(support::place_save(c.save.files()), 4, allowance);
    EXPECT_TRUE(loaded) << c.name << ": " << message_of(loaded);
  }
}

// A light of eight fields stores in about 35 plain bytes, and its component is held in a record of 24 bytes
// beside them: 40,000 lights load within 8 MB (about 4 MB at the least, their file's plain bytes included),
// where trees of values took 32 MB. Their data decodes to what was written.
TEST(load_scale, components_are_held_near_their_stored_size) {
  constexpr int lights = 40'000;
  support::test_save save;
  save.set_tables({.component_type_names = {"Component_PointLight"},
                   .component_data_struct_names = {"BrickComponentData_PointLight"}});
  support::component_chunk chunk;
  for (int i = 0; i < lights; ++i) {
    chunk.add(0, static_cast<std::uint32_t>(i), support::light_of_eight_fields(i));
  }
  save.grid("1").add_components({0, 0, 0}, chunk);
  const auto loaded = load_world(support::place_save(save.files()), 1, 8 << 20);
  ASSERT_TRUE(loaded) << message_of(loaded);
  ASSERT_EQ(loaded->component_count(), std::uint64_t{lights});
  const component_chunk& read = *loaded->grids.at(0).component_chunks.at(0);
  for (const int i : {0, lights - 1}) {
    const component& light = read.components.at(static_cast<std::size_t>(i));
    EXPECT_EQ(light.brick_index, i);
    const auto data = read.data_of(light);
    ASSERT_TRUE(data && *data) << message_of(data);
    ASSERT_EQ(as_struct(**data)->members.size(), 8u);
    EXPECT_EQ(as_struct(**data)->members.at(1).value, schema_value(static_cast<float>(i)));  // Brightness
  }
}

}  // namespace
}  // namespace kovel
