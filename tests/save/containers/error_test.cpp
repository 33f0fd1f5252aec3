/*
 * Checks how save errors become text. Each listed numeric code maps to its own fixed text, and any
 * other value falls back to one shared text. error_message joins the text with a detail and
 * escapes that detail so the result stays on one line. error_with_context wraps a detail in outer
 * contexts and keeps the detail's own bytes unchanged.
 */
#include "save/containers/error.hpp"

#include <gtest/gtest.h>

namespace kovel {
namespace {

TEST(error_text, listed_codes_have_their_texts) {
  // Codes come in groups by hundreds, so a new code needs a row here, or the next test's gap
  // values may start to clash with it.
  const std::pair<int, std::string_view> table[] = {
      {0, "ok"},
      {100, "unexpected end of input"},
      {101, "invalid utf-8"},
      {102, "io failure"},
      {103, "out of range"},
      {104, "not implemented"},
      {105, "too large to load"},
      {106, "out of memory"},
      {200, "zstd decompression failed"},
      {201, "zstd compression failed"},
      {202, "size mismatch"},
      {203, "hash mismatch"},
      {204, "unknown compression method"},
      {300, "unexpected msgpack marker"},
      {301, "invalid msgpack length"},
      {302, "msgpack integer overflow"},
      {400, "unknown schema type"},
      {401, "unknown wire variant tag"},
      {402, "unknown asset reference"},
      {403, "invalid flat array type"},
      {404, "invalid flat array data size"},
      {405, "enum index out of bounds"},
      {406, "missing struct field"},
      {407, "unexpected type"},
      {408, "schema parse error"},
      {409, "unknown struct"},
      {500, "path not found"},
      {501, "not a folder"},
      {502, "not a file"},
      {503, "already exists"},
      {504, "invalid path"},
      {600, "invalid brz magic"},
      {601, "invalid brz version"},
      {602, "invalid brz index length"},
      {603, "brz index hash mismatch"},
      {604, "invalid brz entry count"},
      {605, "invalid brz blob length"},
      {700, "sqlite error"},
      {701, "missing brdb table"},
      {702, "no revision"},
      {800, "unknown world asset"},
      {801, "unknown component"},
      {802, "invalid chunk"},
      {803, "invalid brick"},
  };
  // The code is built from a plain int, so the table can list raw numbers. Streaming the value
  // names the failing row.
  for (auto [value, text] : table) EXPECT_EQ(error_text(static_cast<error_code>(value)), text) << value;
}

TEST(error_text, unlisted_values_are_unrecognized) {
  // The values are 1 and 99 in the gap after 0, then one past each group's last listed code (106
  // to 107, 409 to 410, and so on), then 999 and 65535, which lie beyond every group.
  for (int value : {1, 99, 107, 205, 303, 410, 505, 606, 703, 804, 999, 65535})
    EXPECT_EQ(error_text(static_cast<error_code>(value)), "unrecognized error") << value;
}

TEST(error_message, joins_text_and_detail) {
  // With no detail, the message is the text alone, with no trailing colon.
  EXPECT_EQ(error_message(make_error(error_code::path_not_found)), "path not found");
  EXPECT_EQ(error_message(make_error(error_code::hash_mismatch, "blob 4")), "hash mismatch: blob 4");
}

// Details quote names from the save: whatever they hold, the message stays one printable line, and
// printable names (a backslash, non-ASCII letters) come out exactly as they are.
TEST(error_message, escapes_control_characters_of_the_detail) {
  // Each row pairs the raw detail with the exact text expected after "hash mismatch: ".
  const struct {
    std::string detail;
    std::string shown;
  } table[] = {
      {"World/0/Owners.mps", "World/0/Owners.mps"},
      {"C:\\saves\\w\u00e9lt.brdb", "C:\\saves\\w\u00e9lt.brdb"},
      {"evil\nfatal: injected\x1b[31m", "evil\\nfatal: injected\\x1b[31m"},
      {"a\tb\rc", "a\\tb\\rc"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7f"},
      {"csi\xc2\x9b", "csi\\xc2\\x9b"},  // U+009B, the one-byte CSI
      {"raw\x9b\xff", "raw\\x9b\\xff"},  // bytes that are no UTF-8 at all
      {"cut\xe2\x82", "cut\\xe2\\x82"},
  };
  for (const auto& row : table) {
    // The code is fixed, so any difference comes only from how the detail is escaped.
    const std::string message = error_message(make_error(error_code::hash_mismatch, row.detail));
    EXPECT_EQ(message, "hash mismatch: " + row.shown);
    // Checked on top of the equality, so a wrong expected row cannot hide a line break.
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  // The detail itself keeps the bytes: callers compare and nest it unchanged.
  EXPECT_EQ(error_with_context(make_error(error_code::hash_mismatch, "a\nb"), "x").detail, "x (a\nb)");
}

TEST(error_with_context, nests_contexts_outermost_first) {
  const save_error plain = make_error(error_code::invalid_chunk);
  const save_error detailed = make_error(error_code::invalid_chunk, "D");

  // A context on an error without a detail becomes the detail itself.
  EXPECT_EQ(error_with_context(plain, "A"), make_error(error_code::invalid_chunk, "A"));
  EXPECT_EQ(error_with_context(detailed, "A"), make_error(error_code::invalid_chunk, "A (D)"));
  // An empty context is not dropped: the join is literal, giving a leading space before "(D)".
  EXPECT_EQ(error_with_context(detailed, "").detail, " (D)");
  // The outer call wraps the inner result: B (A (D)).
  EXPECT_EQ(error_with_context(error_with_context(detailed, "A"), "B").detail, "B (A (D))");
}

}  // namespace
}  // namespace kovel
