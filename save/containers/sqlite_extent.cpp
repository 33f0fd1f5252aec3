#include "save/containers/sqlite_extent.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "save/containers/brdb_format.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/sqlite_file_layout.hpp"

namespace kovel {

namespace {

std::uint32_t little_endian_u32(const std::uint8_t* at) {
  return std::uint32_t{at[3]} << 24 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[1]} << 8 | at[0];
}

// A log's running checksum: pairs of 32-bit words in the byte order the log's magic number names, each pair
// added to both sums in turn.
struct log_checksum {
  bool big_endian;
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  void add(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i + 8 <= count; i += 8) {
      first += word(bytes + i) + second;
      second += word(bytes + i + 4) + first;
    }
  }
  bool matches(const std::uint8_t* stored) const {
    return read_big_endian(stored, 4) == first && read_big_endian(stored + 4, 4) == second;
  }

 private:
  std::uint32_t word(const std::uint8_t* at) const {
    return big_endian ? read_big_endian(at, 4) : little_endian_u32(at);
  }
};

constexpr std::uint32_t wal_magic = 0x377f0682;  // the low bit set: big-endian checksums
constexpr std::uint32_t wal_version = 3007000;

}  // namespace

std::uint64_t allocated_part(const std::string& path, std::uint64_t bytes) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  const std::uint64_t size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
  // A file system that reports no blocks for a file with bytes does not count them (a file with no block
  // at all reads as zeros, which no save is).
  const std::uint64_t allocated = static_cast<std::uint64_t>(status.st_blocks) * 512;
  return std::min({bytes, size, allocated == 0 ? size : allocated});
}

sqlite_log_extent read_sqlite_log(const std::string& path,
                                  const std::function<void(const sqlite_log_frame&)>& on_frame) {
  auto reader = regular_file_reader::open(path);
  if (!reader) return {};
  byte_vector header;
  if (!reader->read(header, sqlite_log_header_size) || header.size() < sqlite_log_header_size) return {};
  const std::uint32_t magic = read_big_endian(&header[0], 4);
  const std::uint32_t page_size = sqlite_log_page_size(read_big_endian(&header[8], 4));
  if ((magic & ~1u) != wal_magic || read_big_endian(&header[4], 4) != wal_version || page_size == 0)
    return {};
  log_checksum checksum{.big_endian = (magic & 1) != 0};
  checksum.add(header.data(), sqlite_log_header_size - 8);
  if (!checksum.matches(&header[24])) return {};

  // Frames count while their salts are the header's and their checksums follow on; only those up to the
  // last commit are read.
  sqlite_log_extent extent{.bytes = sqlite_log_header_size, .page_size = page_size};
  const std::uint64_t frame_size = sqlite_log_frame_header_size + page_size;
  std::uint64_t frames = 0;
  byte_vector frame;
  for (;;) {
    frame.clear();
    if (!reader->read(frame, frame_size) || frame.size() < frame_size) break;
    const std::uint32_t page = read_big_endian(&frame[0], 4);
    if (page == 0 || std::memcmp(&frame[8], &header[16], 8) != 0) break;
    checksum.add(frame.data(), 8);
    checksum.add(frame.data() + sqlite_log_frame_header_size, page_size);
    if (!checksum.matches(&frame[16])) break;
    if (on_frame)
      on_frame({page, sqlite_log_header_size + frames * frame_size + sqlite_log_frame_header_size});
    ++frames;
    if (const std::uint32_t pages = read_big_endian(&frame[4], 4); pages != 0) {
      extent.bytes = sqlite_log_header_size + frames * frame_size;
      extent.database_pages = pages;
      extent.committed_frames = frames;
    }
  }
  return extent;
}

sqlite_log_extent measure_sqlite_log(const std::string& path) {
  sqlite_log_extent extent = read_sqlite_log(path, {});
  extent.bytes = allocated_part(path, extent.bytes);
  return extent;
}

std::uint64_t measure_sqlite_database(const std::string& path, std::uint32_t log_pages) {
  constexpr std::uint64_t whole = ~std::uint64_t{0};
  auto reader = regular_file_reader::open(path);
  if (!reader) return allocated_part(path, whole);
  byte_vector header;
  if (!reader->read(header, sqlite_database_header_size) || header.size() < sqlite_database_header_size ||
      std::memcmp(header.data(), sqlite_file_magic.data(), sqlite_file_magic.size()) != 0)
    return allocated_part(path, whole);
  const std::uint32_t page_size = sqlite_page_size(read_big_endian(&header[16], 2));
  if (page_size == 0) return allocated_part(path, whole);

  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  const std::uint64_t size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
  const std::uint64_t file_pages = (size + page_size - 1) / page_size;
  // The header's count is valid when it is not 0 and the change counter is the one it was written with.
  const std::uint32_t header_pages = read_big_endian(&header[28], 4);
  const bool header_valid = header_pages != 0 && std::memcmp(&header[24], &header[92], 4) == 0;
  const std::uint64_t pages = log_pages != 0 ? log_pages : header_valid ? header_pages : file_pages;
  return allocated_part(path, std::min(pages, file_pages) * page_size);
}

}  // namespace kovel
