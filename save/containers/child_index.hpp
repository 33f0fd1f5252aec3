#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kovel {

// A name inside a folder (-1: the root). Names match byte for byte; case matters.
struct child_key {
  std::int32_t parent = -1;
  std::string name;
};

// The borrowed form a lookup uses, so that resolving a path copies no text.
struct child_key_view {
  std::int32_t parent = -1;
  std::string_view name;
};

struct child_key_hash {
  using is_transparent = void;
  std::size_t operator()(const child_key_view& key) const noexcept {
    const std::uint64_t p = static_cast<std::uint64_t>(static_cast<std::int64_t>(key.parent));
    const std::uint64_t h = std::hash<std::string_view>{}(key.name);
    return static_cast<std::size_t>(p ^ (h + 0x9e3779b97f4a7c15ull + (p << 6) + (p >> 2)));
  }
  std::size_t operator()(const child_key& key) const noexcept {
    return (*this)(child_key_view{key.parent, key.name});
  }
};

struct child_key_equal {
  using is_transparent = void;
  static child_key_view view(const child_key& key) { return {key.parent, key.name}; }
  static child_key_view view(const child_key_view& key) { return key; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const noexcept {
    const child_key_view x = view(a), y = view(b);
    return x.parent == y.parent && x.name == y.name;
  }
};

// (parent, name) to a table position. When several entries share a key the first inserted one stays.
using child_index = std::unordered_map<child_key, std::int32_t, child_key_hash, child_key_equal>;

}  // namespace kovel
