#pragma once

#include <cstddef>
#include <cstdint>

namespace kovel {

// The parts of SQLite's file formats the reader looks at itself, before SQLite opens a world: the database
// header and the write-ahead log's header and frames.
inline constexpr std::size_t sqlite_database_header_size = 100;
inline constexpr std::size_t sqlite_log_header_size = 32;
inline constexpr std::size_t sqlite_log_frame_header_size = 24;

// The unsigned integer of `width` bytes (at most 4) at `at`, most significant first, as SQLite stores them.
constexpr std::uint32_t read_big_endian(const std::uint8_t* at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | at[i];
  return value;
}

// A page size as a database or log header stores it (1 for 65536): a power of two from 512 to 65536, or 0
// for any other value, which SQLite does not accept.
constexpr std::uint32_t sqlite_page_size(std::uint32_t stored) {
  const std::uint32_t size = stored == 1 ? 65536 : stored;
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0 ? size : 0;
}

// A page size as a write-ahead log's header stores it: the size itself, a power of two from 512 to 65536, or
// 0 for any other value (1 included), for which SQLite passes the log over.
constexpr std::uint32_t sqlite_log_page_size(std::uint32_t stored) {
  return stored == 1 ? 0 : sqlite_page_size(stored);
}

}  // namespace kovel
