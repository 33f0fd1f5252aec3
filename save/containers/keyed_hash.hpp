#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kovel {

using sip_key = std::array<std::uint64_t, 2>;

// SipHash with `c` compression and `d` finalization rounds of `size` bytes under `key`.
std::uint64_t sip_hash(const sip_key& key, const void* bytes, std::size_t size, int c, int d) noexcept;

// SipHash-1-3 under a key drawn from the system's random source once per process. Hash tables keyed by what
// a save holds (names, paths, ids, positions) hash with it: a writer who cannot know the key cannot choose
// keys that share a bucket, whatever the hash of the standard library makes of them. Nothing the program
// gives out may depend on these hashes, only on the keys.
std::uint64_t keyed_hash_bytes(const void* bytes, std::size_t size) noexcept;

// The hasher of such tables: text (searchable by string_view without a copy) and integers.
struct keyed_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    return keyed_hash_bytes(text.data(), text.size());
  }
  template <std::integral T>
  std::size_t operator()(T value) const noexcept {
    const auto word = static_cast<std::uint64_t>(value);
    return keyed_hash_bytes(&word, sizeof word);
  }
};

}  // namespace kovel

#ifdef __GLIBCXX__
// libstdc++ keeps each node's hash beside it only for hashers it is told are slow; a SipHash is, so chains
// and rehashing compare and reuse the kept hashes rather than hashing every key again.
template <>
struct std::__is_fast_hash<kovel::keyed_hash> : std::false_type {};
#endif
