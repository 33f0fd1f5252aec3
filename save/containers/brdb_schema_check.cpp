#include "save/containers/brdb_schema_check.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "save/containers/keyed_hash.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/saturating.hpp"
#include "save/containers/sqlite_extent.hpp"
#include "save/containers/sqlite_file_layout.hpp"
#include "save/containers/sqlite_snapshot.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

constexpr std::uint8_t interior_table_page = 0x05;
constexpr std::uint8_t leaf_table_page = 0x0D;
// SQLite's cursors descend at most this many pages from a b-tree's root: a deeper tree is damage to it.
constexpr int sqlite_max_tree_depth = 20;
// SQLite locks the bytes from 1 GiB on, and never reads the page that holds them: a tree reaching it is
// damage SQLite reports.
constexpr std::uint32_t sqlite_lock_byte_offset = 0x40000000;
// The schema's records may claim this much in all whatever the file holds on disk (a file system that
// compresses may hold a world in fewer bytes than its pages).
constexpr std::uint64_t least_schema_room = 1 << 16;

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

// A read of SQLite's schema table that follows it as SQLite will, page by page in SQLite's order, each page
// read at most once. The walk ends where SQLite would fail to read the table (a page past the page count,
// the page of the bytes SQLite locks, one that is no page of a table's b-tree, such as a page of zeros),
// SQLite then reporting the damage itself before it loads anything of the schema; it is refused where
// SQLite's own reading would cost more than its pages (a page reached twice) or is not settled.
class schema_walk {
 public:
  explicit schema_walk(const sqlite_snapshot& snapshot)
      : snapshot_(snapshot),
        page_size_(snapshot.page_size()),
        usable_size_(snapshot.page_size() - snapshot.header()[20]),
        lock_byte_page_(sqlite_lock_byte_offset / snapshot.page_size() + 1) {
    // SQLite takes the text encoding from the low two bits of the header's field, 0 meaning UTF-8.
    const std::uint32_t encoding = read_big_endian(&snapshot.header()[56], 4) & 3;
    encoding_ = {encoding == 2 || encoding == 3 ? 2u : 1u, encoding == 3};
  }

  // The whole walk from the root, page 1, then, once the schema would load, the b-trees of the tables of
  // statistics, which SQLite reads row by row as it loads the schema.
  void walk() {
    if (!walk(1, 0) || odd_record) return;
    reading_schema_ = false;
    for (const auto& [name, root] : statistics_roots_) {
      tree_ = name;
      (void)walk(root, 0);
      if (refusal) return;
    }
  }

  std::uint64_t largest_claim = 0;
  std::uint64_t total_claim = 0;
  std::optional<std::string> odd_record;
  std::optional<save_error> refusal;

 private:
  // False once the walk is over: refused, or at a page SQLite fails on.
  bool walk(std::uint32_t page, int depth) {
    if (depth >= sqlite_max_tree_depth)
      return refuse(malformed(fmt::format("{} is more than {} pages deep", tree_, sqlite_max_tree_depth)));
    if (page == 0 || page > snapshot_.page_count() || page == lock_byte_page_) return false;
    if (!visited_.insert(page).second)
      return refuse(malformed(fmt::format("{} reaches page {} twice", tree_, page)));
    if (auto charged = charge_load_work(page_size_); !charged) return refuse(charged.error());
    byte_vector bytes;
    if (auto read = snapshot_.read_page(page, bytes); !read) return refuse(read.error());

    const std::size_t header = page == 1 ? sqlite_database_header_size : 0;
    const std::uint8_t type = bytes[header];
    const std::uint32_t cells = read_big_endian(&bytes[header + 3], 2);
    // SQLite reads no other kind of page in a table's b-tree, no more cells than fit, and no page below the
    // root without a cell.
    if (type != leaf_table_page && type != interior_table_page) return false;
    if (cells > (page_size_ - 8) / 6 || (depth > 0 && cells == 0)) return false;
    const std::size_t pointers = header + (type == leaf_table_page ? 8 : 12);
    for (std::uint32_t i = 0; i < cells; ++i) {
      // SQLite keeps a cell's offset within the page by masking it.
      const std::uint32_t cell = read_big_endian(&bytes[pointers + 2 * i], 2) & (page_size_ - 1);
      if (type == leaf_table_page && !reading_schema_) {
        claim(bytes, cell);
        continue;
      }
      if (type == leaf_table_page) {
        if (++records_ > max_schema_records)
          return refuse(make_error(error_code::too_large_to_load,
                                   fmt::format("the schema holds more than {} tables, indexes, views and "
                                               "triggers, far more than a world's",
                                               max_schema_records)));
        read_record(bytes, cell);
        continue;
      }
      if (cell + 4 > page_size_)
        return refuse(malformed(fmt::format("a cell of {}'s page {} runs past its end", tree_, page)));
      if (!walk(read_big_endian(&bytes[cell], 4), depth + 1)) return false;
    }
    if (type == interior_table_page) return walk(read_big_endian(&bytes[header + 8], 4), depth + 1);
    return true;
  }

  bool refuse(save_error error) {
    refusal = std::move(error);
    return false;
  }

  // The bytes of a payload of `payload` bytes that its cell holds on its own page, as SQLite divides it.
  std::uint64_t local_size(std::uint64_t payload) const {
    const std::uint64_t most = usable_size_ - 35;
    if (payload <= most) return payload;
    const std::uint64_t least = (usable_size_ - 12) * 32 / 255 - 23;
    const std::uint64_t kept = least + (payload - least) % (usable_size_ - 4);
    return kept <= most ? kept : least;
  }

  // The payload a leaf's cell claims, which SQLite reads whole: counted. Nothing when it is unreadable.
  std::optional<varint> claim(const byte_vector& bytes, std::uint32_t cell) {
    const auto payload = read_varint(&bytes[cell], bytes.data() + bytes.size());
    if (!payload) return std::nullopt;
    largest_claim = std::max(largest_claim, payload->value);
    total_claim = saturating_sum(total_claim, payload->value);
    return payload;
  }

  // A schema record: type, name, table name, root page, SQL. SQLite reads its table of statistics while it
  // loads the schema, computing any expression the table's definition holds for every row of it: a record
  // whose name may be one of those tables must be SQLite's own definition of it, whole on its page.
  void read_record(const byte_vector& bytes, std::uint32_t cell) {
    const std::uint8_t* end = bytes.data() + bytes.size();
    const auto payload = claim(bytes, cell);
    if (!payload) return;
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
      // SQLite writes the root page as an integer.
      const std::uint64_t root_offset =
          header->value + field_size(types[0]) + field_size(types[1]) + field_size(types[2]);
      const std::uint64_t root_width = field_size(types[3]);
      if (!own || types[3] < 1 || types[3] > 6 || root_offset >= local || local - root_offset < root_width)
        odd_record = fmt::format("{} is not the table of statistics SQLite makes", statistics_tables[t]);
      else
        statistics_roots_.emplace_back(statistics_tables[t], root_page(start + root_offset, root_width));
      return;
    }
  }

  // A root page stored as a big-endian integer of `width` bytes: one SQLite cannot read when negative or past
  // 32 bits, which the walk treats as such (page 0).
  static std::uint32_t root_page(const std::uint8_t* at, std::uint64_t width) {
    if ((at[0] & 0x80) != 0) return 0;
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < width; ++i) value = value << 8 | at[i];
    return value > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(value);
  }

  void unreadable_name() { odd_record = "a schema record's name is not on its page"; }

  static save_error malformed(std::string finding) {
    return error_with_context(make_error(error_code::sqlite_error, std::move(finding)),
                              sqlite3_errstr(SQLITE_CORRUPT));
  }

  const sqlite_snapshot& snapshot_;
  std::uint32_t page_size_;
  std::uint32_t usable_size_;
  std::uint32_t lock_byte_page_;
  text_encoding encoding_;
  std::unordered_set<std::uint32_t, keyed_hash> visited_;
  std::uint64_t records_ = 0;
  // The tree being read: the schema table's, then each table of statistics', whose rows are only claimed.
  std::string_view tree_ = "the schema table";
  bool reading_schema_ = true;
  std::vector<std::pair<std::string_view, std::uint32_t>> statistics_roots_;
};

}  // namespace

save_result<void> check_schema_records(const std::string& path, const std::string& log_path) {
  KOVEL_TRY(snapshot, sqlite_snapshot::open(path, log_path));
  if (!*snapshot) return {};
  schema_walk walk(**snapshot);
  walk.walk();
  if (walk.refusal) return std::unexpected(*walk.refusal);
  // No payload is longer than the pages SQLite reads.
  const std::uint64_t readable = std::uint64_t{(*snapshot)->page_count()} * (*snapshot)->page_size();
  if (walk.largest_claim > readable)
    return std::unexpected(error_with_context(
        make_error(error_code::sqlite_error, fmt::format("a schema record claims {} bytes in a file of {}",
                                                         walk.largest_claim, readable)),
        sqlite3_errstr(SQLITE_CORRUPT)));
  // SQLite reads every record's whole payload as it loads the schema. Records whose overflow pages are one
  // page, or one chain, claim far more than the file stores: no more than the bytes it holds on disk.
  const std::uint64_t held = std::max(
      saturating_sum(allocated_part(path, readable), measure_sqlite_log(log_path).bytes), least_schema_room);
  if (walk.total_claim > held)
    return std::unexpected(error_with_context(
        make_error(error_code::sqlite_error,
                   fmt::format("the schema's records claim {} bytes in all in a file that holds {}",
                               walk.total_claim, held)),
        sqlite3_errstr(SQLITE_CORRUPT)));
  if (walk.odd_record) return fail(error_code::sqlite_error, *walk.odd_record);
  return {};
}

}  // namespace kovel
