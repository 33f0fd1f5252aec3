#include "save/containers/brdb_schema_check.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <vector>

#include "save/containers/brdb_format.hpp"
#include "save/containers/keyed_hash.hpp"

namespace kovel {

namespace {

constexpr std::size_t file_header_size = 100;
constexpr std::uint8_t interior_table_page = 0x05;
constexpr std::uint8_t leaf_table_page = 0x0D;
constexpr int max_tree_depth = 32;

std::uint32_t big_endian(const std::uint8_t* at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | at[i];
  return value;
}

// SQLite's variable-length integer at `at`, or nothing when it runs past `end`.
std::optional<std::uint64_t> read_varint(const std::uint8_t* at, const std::uint8_t* end) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at + i >= end) return std::nullopt;
    if (i == 8) return (value << 8) | at[i];
    value = (value << 7) | (at[i] & 0x7F);
    if ((at[i] & 0x80) == 0) return value;
  }
  return value;
}

class schema_tree {
 public:
  schema_tree(std::ifstream& file, std::uint64_t file_size, std::uint32_t page_size)
      : file_(file), file_size_(file_size), page_size_(page_size) {}

  // The largest payload a leaf cell of the tree under `page` claims; pages that cannot be read or make no
  // sense end the walk there.
  void walk(std::uint32_t page, int depth) {
    if (depth > max_tree_depth || page == 0 || !visited_.insert(page).second) return;
    std::vector<std::uint8_t> bytes(page_size_);
    const std::uint64_t offset = std::uint64_t{page - 1} * page_size_;
    if (offset + page_size_ > file_size_) return;
    file_.seekg(static_cast<std::streamoff>(offset));
    if (!file_.read(reinterpret_cast<char*>(bytes.data()), page_size_)) return;
    const std::size_t header = page == 1 ? file_header_size : 0;
    const std::uint8_t type = bytes[header];
    if (type != leaf_table_page && type != interior_table_page) return;
    const std::size_t pointers = header + (type == leaf_table_page ? 8 : 12);
    const std::uint32_t cells = big_endian(&bytes[header + 3], 2);
    if (pointers + 2 * std::size_t{cells} > page_size_) return;
    const std::uint8_t* end = bytes.data() + bytes.size();
    for (std::uint32_t i = 0; i < cells; ++i) {
      const std::uint32_t cell = big_endian(&bytes[pointers + 2 * i], 2);
      if (cell >= page_size_) continue;
      if (type == interior_table_page) {
        if (cell + 4 <= page_size_) walk(big_endian(&bytes[cell], 4), depth + 1);
      } else if (const auto payload = read_varint(&bytes[cell], end)) {
        largest_claim = std::max(largest_claim, *payload);
      }
    }
    if (type == interior_table_page) walk(big_endian(&bytes[header + 8], 4), depth + 1);
  }

  std::uint64_t largest_claim = 0;

 private:
  std::ifstream& file_;
  std::uint64_t file_size_;
  std::uint32_t page_size_;
  std::unordered_set<std::uint32_t, keyed_hash> visited_;
};

}  // namespace

save_result<void> check_schema_records(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  file.seekg(0, std::ios::end);
  const auto size = static_cast<std::uint64_t>(file.tellg());
  file.seekg(0);
  std::uint8_t header[file_header_size];
  if (size < file_header_size || !file.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  if (std::memcmp(header, sqlite_file_magic.data(), sqlite_file_magic.size()) != 0) return {};
  std::uint32_t page_size = big_endian(&header[16], 2);
  if (page_size == 1) page_size = 65536;
  if (page_size < 512 || (page_size & (page_size - 1)) != 0) return {};

  schema_tree tree(file, size, page_size);
  tree.walk(1, 0);
  if (tree.largest_claim <= size) return {};
  return std::unexpected(error_with_context(
      make_error(error_code::sqlite_error,
                 fmt::format("a schema record claims {} bytes in a file of {}", tree.largest_claim, size)),
      sqlite3_errstr(SQLITE_CORRUPT)));
}

}  // namespace kovel
