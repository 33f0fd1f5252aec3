#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kovel {

// (parent, name) to a position in a table of folders or files (each with `parent` and `name`), as entries
// sorted by (parent, name, position) and searched by halving: n log n comparisons to build and log n to
// look up, whatever the names. A hash table's chains could be made as long as the table by names chosen to
// collide. Names match byte for byte; case matters. When several entries share a key the first (lowest
// position) is found. Each entry keeps its name's first 8 bytes, which decide most comparisons without a
// visit to the table; the table may grow and move.
class child_index {
 public:
  template <typename Table>
  void build(const Table& table);
  // Indexes table[position], a position above every indexed one (an entry appended since the build).
  template <typename Table>
  void add(const Table& table, std::int32_t position);
  template <typename Table>
  std::optional<std::int32_t> find(const Table& table, std::int32_t parent, std::string_view name) const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct entry {
    std::int32_t parent;
    std::int32_t position;
    std::uint64_t prefix;  // the name's first 8 bytes, big-endian, zero-padded: ordered as the names are
  };

  static std::uint64_t prefix_of(std::string_view name) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
      prefix = prefix << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    return prefix;
  }
  template <typename Table>
  static entry entry_at(const Table& table, std::int32_t position) {
    const auto& row = table[static_cast<std::size_t>(position)];
    return {row.parent, position, prefix_of(row.name)};
  }
  template <typename Table>
  static std::string_view name_at(const Table& table, const entry& e) {
    return table[static_cast<std::size_t>(e.position)].name;
  }
  // Negative, zero or positive as `a` sorts before, with or after (b.parent, b_name), b's prefix being that
  // of b_name. The table is read only when the parents and prefixes are equal.
  template <typename Table, typename Name>
  static int compare(const Table& table, const entry& a, const entry& b, Name b_name) {
    if (a.parent != b.parent) return a.parent < b.parent ? -1 : 1;
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    return name_at(table, a).compare(b_name());
  }

  std::vector<entry> entries_;
};

template <typename Table>
void child_index::build(const Table& table) {
  entries_.clear();
  entries_.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i)
    entries_.push_back(entry_at(table, static_cast<std::int32_t>(i)));
  std::sort(entries_.begin(), entries_.end(), [&](const entry& a, const entry& b) {
    const int order = compare(table, a, b, [&] { return name_at(table, b); });
    return order != 0 ? order < 0 : a.position < b.position;
  });
}

template <typename Table>
void child_index::add(const Table& table, std::int32_t position) {
  const entry added = entry_at(table, position);
  const auto name = [&] { return name_at(table, added); };
  const auto at =
      std::upper_bound(entries_.begin(), entries_.end(), added,
                       [&](const entry& a, const entry& e) { return compare(table, e, a, name) > 0; });
  entries_.insert(at, added);
}

template <typename Table>
std::optional<std::int32_t> child_index::find(const Table& table, std::int32_t parent,
                                              std::string_view name) const {
  const entry wanted{parent, -1, prefix_of(name)};
  const auto given = [name] { return name; };
  const auto at =
      std::lower_bound(entries_.begin(), entries_.end(), wanted,
                       [&](const entry& e, const entry&) { return compare(table, e, wanted, given) < 0; });
  if (at == entries_.end() || compare(table, *at, wanted, given) != 0) return std::nullopt;
  return at->position;
}

}  // namespace kovel
