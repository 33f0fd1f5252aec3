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
    friend auto operator<=>(const key&, const key&) = default;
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
  std::ranges::sort(sorted, [](const keyed& a, const keyed& b) {
    if (const auto order = a.k <=> b.k; order != 0) return order < 0;
    return a.position < b.position;
  });
  positions_.clear();
  positions_.reserve(sorted.size());
  for (const keyed& entry : sorted) positions_.push_back(entry.position);
}

template <typename Table>
void child_index::add(const Table& table, std::int32_t position) {
  const key wanted = key_at(table, position);
  const auto at =
      std::ranges::upper_bound(positions_, wanted, {}, [&](std::int32_t p) { return key_at(table, p); });
  positions_.insert(at, position);
}

template <typename Table>
std::optional<std::int32_t> child_index::find(const Table& table, std::int32_t parent,
                                              std::string_view name) const {
  const key wanted{parent, name};
  const auto at =
      std::ranges::lower_bound(positions_, wanted, {}, [&](std::int32_t p) { return key_at(table, p); });
  if (at == positions_.end() || key_at(table, *at) != wanted) return std::nullopt;
  return *at;
}

}  // namespace kovel
