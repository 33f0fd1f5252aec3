/*
 * Checks reading an integer out of prefab JSON text, and the grid offset prefab_offset derives
 * from a world's Meta/Prefab.json together with its main grid's brick positions. world_with_prefab
 * builds a single main grid named "1" and stores the JSON under that file name.
 */
#include "viewer/scene/prefab_offset.hpp"

#include <gtest/gtest.h>

namespace zinta {
namespace {

TEST(find_json_integer, reads_the_first_number_after_the_key) {
  const struct {
    std::string_view text;
    std::string_view key;
    std::optional<std::int32_t> value;
  } cases[] = {
      {R"({"x": -16, "y":4 ,"z":"5"})", R"("x")", -16},
      {R"({"x": -16, "y":4 ,"z":"5"})", R"("y")", 4},
      {R"({"x": -16, "y":4 ,"z":"5"})", R"("z")", std::nullopt},  // a quoted number
      {"{\"x\":\t\r\n 12.7}", R"("x")", 12},
      {R"({"x": +3})", R"("x")", std::nullopt},
      {R"({"x": -2147483648})", R"("x")", -2147483647 - 1},
      {R"({"x": 2147483648})", R"("x")", std::nullopt},
      {R"({"x": 99999999999})", R"("x")", std::nullopt},
      {R"({"x": -4294967296})", R"("x")", std::nullopt},
      {R"({"x": -})", R"("x")", std::nullopt},
      {R"({"x" 5})", R"("x")", std::nullopt},
      {R"({"x": )", R"("x")", std::nullopt},
      {R"({"x": -)", R"("x")", std::nullopt},
      {R"({"y": 1})", R"("x")", std::nullopt},
      {R"({"x": 1, "x": 2})", R"("x")", 1},
      {"\"x\"", R"("x")", std::nullopt},
      {"12", R"("x")", std::nullopt},
  };
  // From the table: whitespace after the colon is skipped, including tabs and newlines, and a
  // fraction is cut at its point, so 12.7 gives 12. A leading plus, a missing colon or value, a
  // quoted number, or anything outside int32 gives nullopt. -2147483648 is accepted, and a
  // repeated key yields its first value.
  for (const auto& c : cases) EXPECT_EQ(find_json_integer(c.text, c.key), c.value) << c.text << " " << c.key;
}

// Each brick is default apart from its position, so position is the only brick field the offset
// can depend on here.
kovel::world world_with_prefab(std::string_view json, std::vector<kovel::grid_position> main_grid_positions) {
  kovel::world w;
  kovel::brick_grid& grid = w.grids.emplace_back();
  grid.name = "1";
  for (const auto& p : main_grid_positions) {
    kovel::brick b;
    b.position = p;
    grid.bricks.push_back(b);
  }
  w.other_files.insert_or_assign("Meta/Prefab.json", kovel::byte_vector(json.begin(), json.end()));
  return w;
}

TEST(prefab_offset, reads_the_stated_offset_and_recentres_near_the_origin) {
  const struct {
    std::string_view json;
    std::vector<kovel::grid_position> positions;
    std::array<std::int32_t, 3> offset;
  } cases[] = {
      {R"({"addedGlobalGridOffset": {"x": 0, "y": 0, "z": 0}})",
       {{-1100, -1050, 0}, {-900, -1000, 40}},
       {1024, 1024, 1024}},
      {R"({"addedGlobalGridOffset": {"x": 0, "y": 0, "z": 0}})", {{-1100, 0, 0}, {-900, 0, 40}}, {0, 0, 0}},
      {R"({"addedGlobalGridOffset": {"x": 7, "y": 8, "z": 9}})", {{5000, 5000, 5000}}, {7, 8, 9}},
      {R"({"addedGlobalGridOffset": {"x": 7, "y": 8}})", {{5000, 5000, 5000}}, {0, 0, 0}},
      {R"({"addedGlobalGridOffset" "x": 7, "y": 8, "z": 9})", {{5000, 5000, 5000}}, {0, 0, 0}},
      {R"({"x": 7, "y": 8, "z": 9})", {{5000, 5000, 5000}}, {0, 0, 0}},
      {"not json", {{-1024, -1024, 0}}, {1024, 1024, 1024}},  // no offset, still re-centred
      {"", {}, {0, 0, 0}},                                    // no bricks: nothing to re-centre
  };
  // A complete nonzero offset is returned as written, while a missing z, a malformed block or a
  // missing key gives zero for bricks at 5000. A zero or unreadable offset with bricks near
  // (-1000, -1000, 0) gives 1024 on every axis, but moving those bricks to y 0 gives none.
  for (const auto& c : cases)
    EXPECT_EQ(prefab_offset(world_with_prefab(c.json, c.positions)), c.offset) << c.json;
}

// Without Meta/Prefab.json the offset stays zero, even for bricks that a prefab stating a zero
// offset would shift.
TEST(prefab_offset, is_zero_without_the_prefab_file) {
  kovel::world w;
  w.grids.emplace_back().name = "1";
  kovel::brick b;
  b.position = {-1024, -1024, -1024};
  w.grids.back().bricks.push_back(b);
  EXPECT_EQ(prefab_offset(w), (std::array<std::int32_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace zinta
