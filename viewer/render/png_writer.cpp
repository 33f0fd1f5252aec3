#include "viewer/render/png_writer.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "save/containers/bytes.hpp"
#include "save/containers/file_replacement.hpp"
#include "save/containers/printable_text.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

constexpr std::array<std::uint8_t, 8> png_signature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::size_t chunk_frame = 12;                   // length, type and CRC around a chunk's data
constexpr std::size_t rows_at_once = std::size_t{64} << 10;  // filtered bytes handed to the compressor at once
constexpr std::uint32_t longest_chunk = 0x7FFFFFFF;          // a PNG chunk's data length fits 31 bits
constexpr uInt longest_step = 1u << 30;                       // zlib counts each step's bytes in 32 bits

// A deflate stream at level 1, whose memory is freed however the encoding ends.
class deflate_stream {
 public:
  deflate_stream() {
    if (deflateInit(&stream_, 1) != Z_OK) throw std::runtime_error("zlib deflate failed");
  }
  ~deflate_stream() { deflateEnd(&stream_); }
  deflate_stream(const deflate_stream&) = delete;
  deflate_stream& operator=(const deflate_stream&) = delete;

  std::uint64_t bound(std::uint64_t length) { return deflateBound(&stream_, static_cast<uLong>(length)); }
  // Compresses all of `input` into `output` from `written` on, finishing the stream when `last`; the new
  // count of bytes written.
  std::size_t compress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output, std::size_t written,
                       bool last) {
    stream_.next_in = const_cast<Bytef*>(input.data());
    stream_.avail_in = static_cast<uInt>(input.size());
    for (;;) {
      const auto room = static_cast<uInt>(std::min<std::size_t>(output.size() - written, longest_step));
      stream_.next_out = output.data() + written;
      stream_.avail_out = room;
      const int result = deflate(&stream_, last ? Z_FINISH : Z_NO_FLUSH);
      written += room - stream_.avail_out;
      if (result == Z_STREAM_END) return written;
      if (result != Z_OK && result != Z_BUF_ERROR) break;
      // Every byte taken, with room to spare: the rest waits for the next rows.
      if (!last && stream_.avail_in == 0 && stream_.avail_out != 0) return written;
      if (written == output.size()) break;  // beyond zlib's own bound
    }
    throw std::runtime_error("zlib deflate failed");
  }

 private:
  z_stream stream_{};
};

// The file writers' errors carry the whole message in their detail.
template <typename T>
T value_or_throw(kovel::save_result<T> result) {
  if (!result) throw std::runtime_error(result.error().detail);
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

std::vector<std::uint8_t> header_chunk(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> header;
  append_be32(header, width);
  append_be32(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
  std::vector<std::uint8_t> file(png_signature.begin(), png_signature.end());
  write_png_chunk(file, "IHDR", header);
  return file;
}

// The whole file, its one IDAT chunk compressed straight from `pixels` a few rows at a time (each row after
// its filter type 0, none), so that the picture is held once more only as compressed bytes. The room for
// the compressed stream is its bound, made without being filled: only the bytes written take memory.
kovel::byte_vector encode_png(std::span<const std::uint8_t> pixels, std::uint32_t width,
                              std::uint32_t height) {
  const std::size_t row_bytes = std::size_t{width} * 4;
  const std::size_t rows_per_step = std::max<std::size_t>(1, rows_at_once / (row_bytes + 1));
  const std::vector<std::uint8_t> head = header_chunk(width, height);
  deflate_stream stream;
  const std::uint64_t bound = stream.bound(std::uint64_t{height} * (row_bytes + 1));
  const std::size_t data_start = head.size() + 8;  // after the IDAT chunk's length and type

  kovel::byte_vector file;
  file.resize(data_start + bound + 4 + chunk_frame);
  std::copy(head.begin(), head.end(), file.begin());
  const std::span<std::uint8_t> room(file.data() + data_start, bound);
  std::vector<std::uint8_t> rows;
  rows.reserve(rows_per_step * (row_bytes + 1));
  std::size_t written = 0;
  std::uint32_t row = 0;
  do {
    rows.clear();
    for (std::size_t taken = 0; taken < rows_per_step && row < height; ++taken, ++row) {
      rows.push_back(0);
      const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(row * row_bytes);
      rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(row_bytes));
    }
    written = stream.compress(rows, room, written, row == height);
  } while (row < height);
  if (written > longest_chunk)
    throw std::runtime_error(fmt::format("png: {}x{} is too large to compress", width, height));

  // The IDAT chunk's length, and its CRC over its type and data.
  std::vector<std::uint8_t> frame;
  append_be32(frame, static_cast<std::uint32_t>(written));
  frame.insert(frame.end(), {'I', 'D', 'A', 'T'});
  std::copy(frame.begin(), frame.end(), file.begin() + static_cast<std::ptrdiff_t>(head.size()));
  uLong crc = crc32(0, nullptr, 0);
  crc = crc32(crc, file.data() + head.size() + 4, 4);
  crc = crc32_z(crc, room.data(), written);
  std::vector<std::uint8_t> tail;
  append_be32(tail, static_cast<std::uint32_t>(crc));
  write_png_chunk(tail, "IEND", {});
  file.resize(data_start + written);
  file.insert(file.end(), tail.begin(), tail.end());
  return file;
}

}  // namespace

void check_png_path(const std::filesystem::path& path) {
  // Escaped: a message is read as a C string, which would end at the NUL byte.
  if (path.native().find('\0') != std::string::npos)
    throw std::runtime_error(
        fmt::format("cannot write {}: the path holds a NUL byte", kovel::printable_text(utf8_text(path))));
  value_or_throw(kovel::check_folder_exists(path));
}

std::filesystem::path png_target(const std::filesystem::path& path) {
  return value_or_throw(kovel::link_target(path));
}

void append_be32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void write_png_chunk(std::vector<std::uint8_t>& file, std::string_view type,
                     std::span<const std::uint8_t> data) {
  append_be32(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t type_start = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  uLong crc = crc32(0, nullptr, 0);
  crc = crc32(crc, file.data() + type_start, static_cast<uInt>(file.size() - type_start));
  append_be32(file, static_cast<std::uint32_t>(crc));
}

void write_png(const std::filesystem::path& path, std::span<const std::uint8_t> pixels, std::uint32_t width,
               std::uint32_t height) {
  check_png_path(path);
  const std::uint64_t expected = std::uint64_t{width} * height * 4;
  if (expected != pixels.size())
    throw std::runtime_error(fmt::format("png: pixel buffer does not match {}x{}", width, height));
  // zlib counts in 32 bits: the filtered rows must stay below 4 GiB.
  if (expected + height > std::numeric_limits<std::uint32_t>::max())
    throw std::runtime_error(fmt::format("png: {}x{} is too large to compress", width, height));

  value_or_throw(kovel::write_whole_file(path, encode_png(pixels, width, height)));
}

}  // namespace zinta
