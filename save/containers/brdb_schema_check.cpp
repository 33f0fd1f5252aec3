#include "save/containers/brdb_schema_check.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "save/containers/brdb_format.hpp"
#include "save/containers/sqlite_extent.hpp"
#include "save/containers/sqlite_file_layout.hpp"

namespace kovel {

namespace {

constexpr std::uint8_t interior_table_page = 0x05;
constexpr std::uint8_t leaf_table_page = 0x0D;
constexpr int max_tree_depth = 32;

// The tables of statistics SQLite reads as it loads a schema, and the only definitions it makes of them.
constexpr std::array<std::string_view, 2> statistics_tables = {"sqlite_stat1", "sqlite_stat4"};
constexpr std::array<std::string_view, 2> statistics_definitions = {
    "CREATE TABLE sqlite_stat1(tbl,idx,stat)", "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)"};

// SQLite's variable-length integer at `at` and its width, or nothing when it runs past `end`.
struct varint {
  std::uint64_t value;
  std::size_t width;
};
std::optional<varint> read_varint(const std::uint8_t* at, const std::uint8_t* end) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    if (at + i >= end) return std::nullopt;
    if (i == 8) return varint{(value << 8) | at[i], 9};
    value = (value << 7) | (at[i] & 0x7F);
    if ((at[i] & 0x80) == 0) return varint{value, i + 1};
  }
  return std::nullopt;
}

// The bytes a record's field of serial type `type` takes.
std::uint64_t field_size(std::uint64_t type) {
  constexpr std::uint8_t fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
  return type < 12 ? fixed[type] : (type - 12) / 2;
}

// How text is stored: UTF-8, or UTF-16 in either byte order.
struct text_encoding {
  std::size_t width = 1;
  bool big_endian = false;

  // Character `i` of `bytes`, when it is ASCII.
  std::optional<char> ascii_at(const std::uint8_t* bytes, std::size_t i) const {
    if (width == 1) return bytes[i] < 0x80 ? std::optional<char>(static_cast<char>(bytes[i])) : std::nullopt;
    const std::uint8_t high = big_endian ? bytes[2 * i] : bytes[2 * i + 1];
    const std::uint8_t low = big_endian ? bytes[2 * i + 1] : bytes[2 * i];
    if (high != 0 || low >= 0x80) return std::nullopt;
    return static_cast<char>(low);
  }

  // Whether `bytes` of `length` begin with `text` (ASCII), letters in either case when `any_case`.
  bool begins_with(const std::uint8_t* bytes, std::size_t length, std::string_view text,
                   bool any_case) const {
    if (length < text.size() * width) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = ascii_at(bytes, i);
      const auto lower = [](char x) { return x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x; };
      if (!c || (any_case ? lower(*c) != lower(text[i]) : *c != text[i])) return false;
    }
    return true;
  }
};

// Where one version of a page is: in the world's file, or in a frame of its write-ahead log.
struct page_version {
  std::ifstream* file;
  std::uint64_t offset;
};

class schema_tree {
 public:
  schema_tree(std::uint32_t page_size, std::uint32_t usable_size, std::uint32_t encoding)
      : page_size_(page_size), usable_size_(usable_size), encoding_code_(encoding) {}

  void add_file(std::ifstream& file, std::uint64_t size) {
    main_ = &file;
    main_pages_ = size / page_size_;
  }

  // Every frame of the log, committed or not: SQLite reads the pages of some of them in place of the file's.
  // A log whose pages differ in size from the file's, or whose first page describes another layout, is
  // refused: the tree would be read differently than SQLite reads it.
  void add_log(std::ifstream& log, std::uint64_t size, const std::uint8_t* file_header) {
    std::uint8_t header[sqlite_log_header_size];
    if (size < sqlite_log_header_size || !log.read(reinterpret_cast<char*>(header), sizeof header)) return;
    const std::uint64_t frame_size = sqlite_log_frame_header_size + page_size_;
    if (size >= sqlite_log_header_size + sqlite_log_frame_header_size &&
        read_big_endian(&header[8], 4) != page_size_) {
      odd_record = "the write-ahead log's pages are not the size of the world's";
      return;
    }
    for (std::uint64_t at = sqlite_log_header_size; at + frame_size <= size; at += frame_size) {
      std::uint8_t frame[sqlite_log_frame_header_size + sqlite_database_header_size];
      log.seekg(static_cast<std::streamoff>(at));
      if (!log.read(reinterpret_cast<char*>(frame), sizeof frame)) return;
      const std::uint32_t page = read_big_endian(frame, 4);
      // Page size, reserved bytes and text encoding; a database yet without text has no encoding, and
      // takes the first text's.
      const std::uint8_t* first_page = frame + sqlite_log_frame_header_size;
      const std::uint32_t encoding = read_big_endian(first_page + 56, 4);
      if (page == 1 && encoding != 0 && encoding_code_ == 0) encoding_code_ = encoding;
      if (page == 1 && (std::memcmp(first_page + 16, file_header + 16, 2) != 0 ||
                        first_page[20] != file_header[20] || (encoding != 0 && encoding != encoding_code_))) {
        odd_record = "the write-ahead log's first page describes another layout than the world's";
        return;
      }
      frames_.push_back({page, at + sqlite_log_frame_header_size});
    }
    std::ranges::stable_sort(frames_, {}, &log_frame::page);
    log_ = &log;
  }

  // The largest payload a leaf cell of the schema table claims, and the first table of statistics defined
  // other than as SQLite defines it; every version of a page is read. Pages that cannot be read or make no
  // sense end the walk there.
  void walk() {
    encoding_ = {encoding_code_ == 2 || encoding_code_ == 3 ? 2u : 1u, encoding_code_ == 3};
    walk(1, 0);
  }

  std::uint64_t largest_claim = 0;
  std::optional<std::string> odd_record;

 private:
  struct log_frame {
    std::uint32_t page;
    std::uint64_t offset;
  };

  void walk(std::uint32_t page, int depth) {
    if (depth > max_tree_depth || page == 0) return;
    if (page <= main_pages_) visit(page, {main_, std::uint64_t{page - 1} * page_size_}, depth);
    const auto [first, last] = std::ranges::equal_range(frames_, page, {}, &log_frame::page);
    for (auto frame = first; frame != last; ++frame) visit(page, {log_, frame->offset}, depth);
  }

  void visit(std::uint32_t page, page_version version, int depth) {
    const std::uint64_t key = (version.file == main_ ? 0 : std::uint64_t{1} << 63) | version.offset;
    if (!visited_.insert(key).second) return;
    std::vector<std::uint8_t> bytes(page_size_);
    version.file->clear();
    version.file->seekg(static_cast<std::streamoff>(version.offset));
    if (!version.file->read(reinterpret_cast<char*>(bytes.data()), page_size_)) return;
    const std::size_t header = page == 1 ? sqlite_database_header_size : 0;
    const std::uint8_t type = bytes[header];
    if (type != leaf_table_page && type != interior_table_page) return;
    const std::size_t pointers = header + (type == leaf_table_page ? 8 : 12);
    const std::uint32_t cells = read_big_endian(&bytes[header + 3], 2);
    if (pointers + 2 * std::size_t{cells} > page_size_) return;
    for (std::uint32_t i = 0; i < cells; ++i) {
      const std::uint32_t cell = read_big_endian(&bytes[pointers + 2 * i], 2);
      if (cell >= page_size_) continue;
      if (type == interior_table_page) {
        if (cell + 4 <= page_size_) walk(read_big_endian(&bytes[cell], 4), depth + 1);
      } else {
        read_record(bytes, cell);
      }
    }
    if (type == interior_table_page) walk(read_big_endian(&bytes[header + 8], 4), depth + 1);
  }

  // The bytes of a payload of `payload` bytes that its cell holds on its own page, as SQLite divides it.
  std::uint64_t local_size(std::uint64_t payload) const {
    const std::uint64_t most = usable_size_ - 35;
    if (payload <= most) return payload;
    const std::uint64_t least = (usable_size_ - 12) * 32 / 255 - 23;
    const std::uint64_t kept = least + (payload - least) % (usable_size_ - 4);
    return kept <= most ? kept : least;
  }

  // A schema record: type, name, table name, root page, SQL. SQLite reads its table of statistics while it
  // loads the schema, computing any expression the table's definition holds for every row of it: a record
  // whose name may be one of those tables must be SQLite's own definition of it, whole on its page.
  void read_record(const std::vector<std::uint8_t>& bytes, std::uint32_t cell) {
    const std::uint8_t* end = bytes.data() + bytes.size();
    const auto payload = read_varint(&bytes[cell], end);
    if (!payload) return;
    largest_claim = std::max(largest_claim, payload->value);
    if (odd_record) return;
    const std::uint8_t* at = &bytes[cell] + payload->width;
    const auto row = read_varint(at, end);
    if (!row) return;
    const std::uint8_t* start = at + row->width;
    const std::uint64_t local = std::min<std::uint64_t>(local_size(payload->value), end - start);
    const std::uint8_t* local_end = start + local;

    std::uint64_t types[5] = {};
    const auto header = read_varint(start, local_end);
    if (!header || header->value > local) return unreadable_name();
    const std::uint8_t* type_at = start + header->width;
    for (std::uint64_t& type : types) {
      if (type_at >= start + header->value) break;
      const auto read = read_varint(type_at, start + header->value);
      if (!read) return unreadable_name();
      type = read->value;
      type_at += read->width;
    }
    // A name shorter than those of the tables of statistics, or not text, is none of them.
    const std::uint64_t name_prefix = statistics_tables[0].size() * encoding_.width;
    if (types[1] < 12 || field_size(types[1]) < name_prefix) return;
    const std::uint64_t name_offset = header->value + field_size(types[0]);
    if (name_offset + name_prefix > local) return unreadable_name();
    for (std::size_t t = 0; t < statistics_tables.size(); ++t) {
      if (!encoding_.begins_with(start + name_offset, local - name_offset, statistics_tables[t], true))
        continue;
      std::uint64_t sql_offset = header->value;
      for (int i = 0; i < 4; ++i) sql_offset += field_size(types[i]);
      const std::uint64_t sql_length = field_size(types[4]);
      const bool own =
          payload->value <= local && types[4] >= 13 && types[4] % 2 == 1 &&
          sql_offset + sql_length <= local &&
          sql_length == statistics_definitions[t].size() * encoding_.width &&
          encoding_.begins_with(start + sql_offset, sql_length, statistics_definitions[t], false);
      if (!own)
        odd_record = fmt::format("{} is not the table of statistics SQLite makes", statistics_tables[t]);
      return;
    }
  }

  void unreadable_name() { odd_record = "a schema record's name is not on its page"; }

  std::uint32_t page_size_;
  std::uint32_t usable_size_;
  std::uint32_t encoding_code_;
  text_encoding encoding_;
  std::ifstream* main_ = nullptr;
  std::uint64_t main_pages_ = 0;
  std::ifstream* log_ = nullptr;
  std::vector<log_frame> frames_;
  std::set<std::uint64_t> visited_;
};

std::uint64_t file_length(std::ifstream& file) {
  file.seekg(0, std::ios::end);
  const auto size = static_cast<std::uint64_t>(file.tellg());
  file.seekg(0);
  return size;
}

}  // namespace

namespace {

// The file's own header, when it is one SQLite can read a schema by.
std::optional<std::array<std::uint8_t, sqlite_database_header_size>> readable_file_header(
    std::ifstream& file, std::uint64_t size) {
  std::array<std::uint8_t, sqlite_database_header_size> header;
  if (size < sqlite_database_header_size || !file.read(reinterpret_cast<char*>(header.data()), header.size()))
    return std::nullopt;
  if (std::memcmp(header.data(), sqlite_file_magic.data(), sqlite_file_magic.size()) != 0)
    return std::nullopt;
  const std::uint32_t page_size = sqlite_page_size(read_big_endian(&header[16], 2));
  if (page_size == 0 || page_size - header[20] < 480) return std::nullopt;
  return header;
}

}  // namespace

save_result<void> check_schema_records(const std::string& path, const std::string& log_path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  const std::uint64_t size = file_length(file);
  std::ifstream log(log_path, std::ios::binary);
  // A sparse log's holes hold no frame SQLite would take: its frames are read only as far as it has bytes.
  const std::uint64_t log_size = log ? allocated_part(log_path, file_length(log)) : 0;
  const auto header = readable_file_header(file, size);
  // SQLite reads the pages of a log beside a file of any length but none, taking the header from it too.
  if (!header && size > 0 && log_size > sqlite_log_header_size)
    return fail(error_code::sqlite_error, "the world has a write-ahead log but no header SQLite can read");
  if (!header) return {};
  const std::uint32_t page_size = sqlite_page_size(read_big_endian(&(*header)[16], 2));
  const std::uint32_t usable_size = page_size - (*header)[20];
  // The pages SQLite reads and the log's valid frames: a sparse file's holes and bytes past those hold
  // nothing.
  const sqlite_log_extent log_extent = log ? measure_sqlite_log(log_path) : sqlite_log_extent{};
  const std::uint64_t held = std::min(size, measure_sqlite_database(path, log_extent.database_pages));
  schema_tree tree(page_size, usable_size, read_big_endian(&(*header)[56], 4));
  tree.add_file(file, held);
  if (log) tree.add_log(log, log_size, header->data());
  if (!tree.odd_record) tree.walk();
  if (tree.largest_claim > held + log_extent.bytes)
    return std::unexpected(error_with_context(
        make_error(error_code::sqlite_error, fmt::format("a schema record claims {} bytes in a file of {}",
                                                         tree.largest_claim, held + log_extent.bytes)),
        sqlite3_errstr(SQLITE_CORRUPT)));
  if (tree.odd_record) return fail(error_code::sqlite_error, *tree.odd_record);
  return {};
}

}  // namespace kovel
