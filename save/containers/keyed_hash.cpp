/*
 * Computes SipHash over byte ranges. sip_hash seeds four state words from a two-word key, absorbs
 * the input eight little-endian bytes at a time with c rounds each, folds the length into the last
 * word, then runs d finalization rounds. keyed_hash_bytes fixes the rounds at 1 and 3 and draws
 * its key once per process, on first use.
 */
#include "save/containers/keyed_hash.hpp"

#include <bit>
#include <chrono>
#include <cstring>
#include <random>

namespace kovel {

namespace {

struct sip_state {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  void absorb(std::uint64_t word, int c) {
    v3 ^= word;
    for (int i = 0; i < c; ++i) round();
    v0 ^= word;
  }
};

// Reads `size` bytes (at most 8) as a little-endian integer: the memcpy shortcut holds only on
// little-endian hosts, and others shift each byte into place, so bytes 01 02 give 0x0201 either
// way.
std::uint64_t little_endian_word(const unsigned char* at, std::size_t size) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, at, size);
    return word;
  }
  for (std::size_t i = 0; i < size; ++i) word |= std::uint64_t{at[i]} << (8 * i);
  return word;
}

// From the system's random source; should it fail, from the clock and where this process was loaded,
// which an attacker does not know either.
sip_key draw_process_key() {
  try {
    std::random_device device;
    sip_key key{};
    // Each word joins two draws, the first shifted into the high half.
    for (std::uint64_t& word : key) word = (std::uint64_t{device()} << 32) ^ device();
    return key;
  } catch (...) {
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto here = reinterpret_cast<std::uintptr_t>(&draw_process_key);
    return {now ^ 0x736f6d6570736575ull, std::uint64_t{here} ^ 0x646f72616e646f6dull};
  }
}

}  // namespace

std::uint64_t sip_hash(const sip_key& key, const void* bytes, std::size_t size, int c, int d) noexcept {
  sip_state s{key[0] ^ 0x736f6d6570736575ull, key[1] ^ 0x646f72616e646f6dull, key[0] ^ 0x6c7967656e657261ull,
              key[1] ^ 0x7465646279746573ull};
  const auto* at = static_cast<const unsigned char*>(bytes);
  // Rounds the size down to a multiple of 8: for 13 bytes one whole word is absorbed and 5 bytes
  // remain.
  const std::size_t whole = size - size % 8;
  for (std::size_t i = 0; i < whole; i += 8) s.absorb(little_endian_word(at + i, 8), c);
  // The 0 to 7 remaining bytes fill the low end of the last word and the size modulo 256 its top
  // byte, so 13 bytes put 0x0d there; empty input absorbs only this word, which is 0.
  s.absorb(little_endian_word(at + whole, size % 8) | (std::uint64_t{size & 0xff} << 56), c);
  s.v2 ^= 0xff;
  for (int i = 0; i < d; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

std::uint64_t keyed_hash_bytes(const void* bytes, std::size_t size) noexcept {
  // A function-local static, so the key is drawn once, on the first call, and every later hash in
  // the process uses it.
  static const sip_key key = draw_process_key();
  return sip_hash(key, bytes, size, 1, 3);
}

}  // namespace kovel
