/*
 * Drives pass_breaks with a list of instanced draws, records the pieces and breaks it reports as
 * text, and compares that text against the expected string for each case.
 */
#include "viewer/render/pass_breaks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zinta {
namespace {

struct mesh_draw {
  std::uint32_t triangles, first, count;
};

// The pieces and breaks a pass records for its draws, as "first+count" with "|" for a break.
std::string recorded(std::uint64_t limit, const std::vector<mesh_draw>& draws) {
  pass_breaks breaks(limit);
  std::string out;
  for (const mesh_draw& d : draws) {
    breaks.draw(
        d.triangles, d.first, d.count,
        [&](std::uint32_t first, std::uint32_t count) {
          // Pieces are separated by spaces, and the break callback appends " |", so a split reads
          // like "0+8 | 8+8".
          out += (out.empty() ? "" : " ") + std::to_string(first) + "+" + std::to_string(count);
        },
        [&] { out += " |"; });
  }
  return out;
}

TEST(pass_breaks, break_a_pass_where_its_triangles_would_pass_the_limit) {
  const struct {
    const char* what;
    std::uint64_t limit;
    std::vector<mesh_draw> draws;
    std::string expected;
  } cases[] = {
      {"within the limit", 100, {{12, 0, 5}, {12, 5, 3}}, "0+5 5+3"},
      {"exactly the limit", 96, {{12, 0, 8}}, "0+8"},
      {"one draw split", 100, {{12, 0, 20}}, "0+8 | 8+8 | 16+4"},
      {"the room left by earlier draws", 100, {{12, 0, 5}, {12, 10, 5}}, "0+5 10+3 | 13+2"},
      {"a mesh larger than the limit", 100, {{500, 7, 3}}, "7+1 | 8+1 | 9+1"},
      {"no instances", 100, {{12, 0, 0}}, ""},
      {"a mesh without triangles counts one", 2, {{0, 0, 5}}, "0+2 | 2+2 | 4+1"},
  };
  // With limit 100 and 12 triangles per instance, 8 instances (96 triangles) fit a pass, so 20
  // instances split as 8, 8 and 4. After an earlier draw of 5 instances (60 triangles), only 3
  // more fit before a break.
  for (const auto& c : cases) EXPECT_EQ(recorded(c.limit, c.draws), c.expected) << c.what;
}

}  // namespace
}  // namespace zinta
