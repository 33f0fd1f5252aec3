#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kovel {

// (parent, name) to a position in a table of folders or files (each with `parent` and `name`), as the
// positions sorted by (parent, name, position) and searched by halving: n log n comparisons to build and
// log n to look up, whatever the names. A hash table's chains could be made as long as the table by names
// chosen to collide. Names match byte for byte; case matters. When several entries share a key the first
// (lowest position) is found. The index holds positions only, so the table may grow and move.
class child_index {
 public:
  template <typename Table>
  void build(const Table& table);
  // Indexes table[position], a position above every indexed one (an entry appended since the build).
  template <typename Table>
  void add(const Table& table, std::int32_t position);
  template <typename Table>
  std::optional<std::int32_t> find(const Table& table, std::int32_t parent, std::string_view name) const;
  std::size_t size() const { return positions_.size(); }

 private:
  struct key {
    std::int32_t parent;
    std::string_view name;
    friend bool operator==(const key&, const key&) = default;
    // Negative, zero or positive as `a` sorts before, with or after `b`.
    friend int compare(const key& a, const key& b) {
      if (a.parent != b.parent) return a.parent < b.parent ? -1 : 1;
      return a.name.compare(b.name);
    }
  };
  template <typename Table>
  static key key_at(const Table& table, std::int32_t position) {
    const auto& entry = table[static_cast<std::size_t>(position)];
    return {entry.parent, entry.name};
  }

  std::vector<std::int32_t> positions_;
};

template <typename Table>
void child_index::build(const Table& table) {
  // Sorted as (key, position) pairs, which the table's entries do not move under, rather than through the
  // table at every comparison.
  struct keyed {
    key k;
    std::int32_t position;
  };
  std::vector<keyed> sorted;
  sorted.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i)
    sorted.push_back({key_at(table, static_cast<std::int32_t>(i)), static_cast<std::int32_t>(i)});
  std::sort(sorted.begin(), sorted.end(), [](const keyed& a, const keyed& b) {
    const int order = compare(a.k, b.k);
    return order != 0 ? order < 0 : a.position < b.position;
  });
  positions_.clear();
  positions_.reserve(sorted.size());
  for (const keyed& entry : sorted) positions_.push_back(entry.position);
}

template <typename Table>
void child_index::add(const Table& table, std::int32_t position) {
  const key wanted = key_at(table, position);
  const auto at =
      std::upper_bound(positions_.begin(), positions_.end(), wanted,
                       [&](const key& k, std::int32_t p) { return compare(k, key_at(table, p)) < 0; });
  positions_.insert(at, position);
}

template <typename Table>
std::optional<std::int32_t> child_index::find(const Table& table, std::int32_t parent,
                                              std::string_view name) const {
  const key wanted{parent, name};
  const auto at =
      std::lower_bound(positions_.begin(), positions_.end(), wanted,
                       [&](std::int32_t p, const key& k) { return compare(key_at(table, p), k) < 0; });
  if (at == positions_.end() || key_at(table, *at) != wanted) return std::nullopt;
  return *at;
}

}  // namespace kovel
