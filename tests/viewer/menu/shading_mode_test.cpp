/*
 * Checks the shading modes' list, names, parsing and pixel scale. Modes are numbered 0 to 4 in
 * list order, and each name parses back to its mode. Values outside that range are named "basic"
 * and get a pixel scale of 1.
 */
#include "viewer/menu/shading_mode.hpp"

#include <gtest/gtest.h>

namespace zinta {
namespace {

TEST(shading_mode, names_parse_back_to_their_modes) {
  const char* names[] = {"basic", "retro", "dithered", "toon", "ssao"};
  ASSERT_EQ(shading_mode_list().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const shading_mode mode = shading_mode_list()[i];
    EXPECT_EQ(static_cast<std::size_t>(mode), i);
    EXPECT_EQ(shading_mode_name(mode), names[i]);
    EXPECT_EQ(parse_shading_mode(names[i]), mode);
  }
  // Values past either end of the list fall back to "basic".
  EXPECT_EQ(shading_mode_name(static_cast<shading_mode>(7)), "basic");
  EXPECT_EQ(shading_mode_name(static_cast<shading_mode>(-1)), "basic");
}

TEST(parse_shading_mode, folds_ascii_case_only) {
  EXPECT_EQ(parse_shading_mode("TOON"), shading_mode::toon);
  EXPECT_EQ(parse_shading_mode("DiThErEd"), shading_mode::dithered);
  // Parsing folds case only; it neither trims whitespace nor accepts a prefix or a longer word.
  for (const char* bad : {"", "cel", " toon", "toon ", "ssao\n", "basi", "basics"})
    EXPECT_EQ(parse_shading_mode(bad), std::nullopt) << bad;
}

// Retro is the only mode with a scale of 4; the others, and out-of-range values, get 1.
TEST(pixel_scale, only_retro_draws_smaller) {
  EXPECT_EQ(pixel_scale(shading_mode::retro), 4u);
  for (shading_mode mode :
       {shading_mode::basic, shading_mode::dithered, shading_mode::toon, shading_mode::ssao})
    EXPECT_EQ(pixel_scale(mode), 1u);
  EXPECT_EQ(pixel_scale(static_cast<shading_mode>(9)), 1u);
}

}  // namespace
}  // namespace zinta
