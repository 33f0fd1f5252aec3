#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zinta {

// The viewer's own key codes, shared by the window, the menu, the camera and the control channel.
// 32 to 126 are the printable ASCII characters (letters always lower case); the rest are named below.
using key_code = std::uint16_t;

namespace keys {
inline constexpr key_code none = 0;
inline constexpr key_code space = 32;
inline constexpr key_code escape = 256;
inline constexpr key_code enter = 257;
inline constexpr key_code tab = 258;
inline constexpr key_code backspace = 259;
inline constexpr key_code insert = 260;
inline constexpr key_code del = 261;
inline constexpr key_code right = 262;
inline constexpr key_code left = 263;
inline constexpr key_code down = 264;
inline constexpr key_code up = 265;
inline constexpr key_code shift = 266;  // left shift only
inline constexpr key_code ctrl = 267;   // left control only
inline constexpr key_code alt = 268;    // left alt only
}  // namespace keys

// The control protocol's name of a key: its character for 33 to 126, its table name for the named
// keys, "unknown" for anything else (0 included).
std::string key_name(key_code code);

// The key a control-protocol name stands for, in any ASCII letter case; none for an unknown name.
std::optional<key_code> key_from_name(std::string_view name);

}  // namespace zinta
