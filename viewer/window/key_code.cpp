/*
 * Translates between key codes and control-protocol names: printable characters stand for
 * themselves, and every other key is looked up in one table that serves both directions.
 */
#include "viewer/window/key_code.hpp"

#include <array>
#include <utility>

namespace zinta {

namespace {

// Space (32) is left out, so it gets its table name "space" rather than a blank character.
constexpr bool is_printable(unsigned code) { return code >= 33 && code <= 126; }

// Searched in this order, so the first row wins for a name.
constexpr std::array<std::pair<key_code, std::string_view>, 14> named_keys{{
    {keys::escape, "escape"},
    {keys::enter, "enter"},
    {keys::tab, "tab"},
    {keys::backspace, "backspace"},
    {keys::insert, "insert"},
    {keys::del, "delete"},
    {keys::right, "right"},
    {keys::left, "left"},
    {keys::down, "down"},
    {keys::up, "up"},
    {keys::shift, "shift"},
    {keys::ctrl, "ctrl"},
    {keys::alt, "alt"},
    {keys::space, "space"},
}};

}  // namespace

std::string key_name(key_code code) {
  if (is_printable(code)) return std::string(1, static_cast<char>(code));
  for (const auto& [key, name] : named_keys)
    if (key == code) return std::string(name);
  return "unknown";
}

std::optional<key_code> key_from_name(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string lowered(name);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // A single printable character is its own code; for example "Q" is lowered to "q" and yields
  // 113.
  if (lowered.size() == 1 && is_printable(static_cast<unsigned char>(lowered[0])))
    return static_cast<key_code>(static_cast<unsigned char>(lowered[0]));
  for (const auto& [key, key_text] : named_keys)
    if (key_text == lowered) return key;
  return std::nullopt;
}

}  // namespace zinta
