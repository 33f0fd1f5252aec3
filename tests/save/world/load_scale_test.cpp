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
  };
  for (const auto& c : cases) {
    const auto allowance = static_cast<std::uint64_t>(c.share * static_cast<double>(load_allowance_floor));
    const auto loaded = load_world(support::place_save(c.save.files()), 4, allowance);
    EXPECT_TRUE(loaded) << c.name << ": " << message_of(loaded);
  }
}

}  // namespace
}  // namespace kovel
