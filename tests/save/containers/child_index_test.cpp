#include "save/containers/child_index.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "save/containers/virtual_fs.hpp"

namespace kovel {
namespace {

// A table of folders that counts the entries a lookup reads.
struct counting_table {
  std::vector<vfs_folder> rows;
  mutable std::size_t reads = 0;

  std::size_t size() const { return rows.size(); }
  const vfs_folder& operator[](std::size_t i) const {
    ++reads;
    return rows[i];
  }
};

TEST(child_index, finds_the_first_entry_of_each_parent_and_name) {
  counting_table table{{{-1, "b"}, {-1, "a"}, {0, "a"}, {-1, "a"}, {0, ""}, {-1, "A"}, {1, "a"}}};
  child_index index;
  index.build(table);
  // Appended after the build: a duplicate of an indexed key, and a new one.
  table.rows.push_back({0, "a"});
  index.add(table, 7);
  table.rows.push_back({0, "c"});
  index.add(table, 8);
  EXPECT_EQ(index.size(), 9u);

  struct row {
    std::int32_t parent;
    std::string_view name;
    std::optional<std::int32_t> found;
  };
  const row rows[] = {
      {-1, "a", 1},  {-1, "b", 0}, {-1, "A", 5},  {0, "a", 2},
      {0, "", 4},    {1, "a", 6},  {0, "c", 8},   {-1, "", {}},
      {-1, "c", {}}, {2, "a", {}}, {-2, "a", {}}, {0, std::string_view("a\0", 2), {}},
  };
  for (const row& r : rows)
    EXPECT_EQ(index.find(table, r.parent, r.name), r.found) << r.parent << " " << r.name;
  EXPECT_EQ(child_index{}.find(table, -1, "a"), std::nullopt);
}

// libstdc++'s std::hash of a 16-byte string: two 8-byte blocks of MurmurHash64A's mixing.
constexpr std::uint64_t murmur_mul = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
constexpr std::uint64_t shift_mix(std::uint64_t v) { return v ^ (v >> 47); }
constexpr std::uint64_t inverse(std::uint64_t odd) {
  std::uint64_t x = odd;
  for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
  return x;
}

// Names whose std::hash is the same, as a writer aiming at a hash table of the standard library solves
// them: a free first block, and the second block that undoes its effect.
std::vector<std::string> names_of_one_std_hash(std::size_t count) {
  const std::uint64_t mul_inverse = inverse(murmur_mul);
  const std::uint64_t target = 0x0123456789abcdefull;
  const std::uint64_t before_last = shift_mix(shift_mix(target) * mul_inverse) * mul_inverse;
  std::vector<std::string> names;
  for (std::uint64_t first = 0; first < count; ++first) {
    const std::uint64_t seeded = 0xc70f6907ull ^ (16 * murmur_mul);
    const std::uint64_t after_first = (seeded ^ (shift_mix(first * murmur_mul) * murmur_mul)) * murmur_mul;
    const std::uint64_t second = shift_mix((before_last ^ after_first) * mul_inverse) * mul_inverse;
    std::string name(16, '\0');
    std::memcpy(name.data(), &first, 8);
    std::memcpy(name.data() + 8, &second, 8);
    names.push_back(std::move(name));
  }
  return names;
}

// Keys chosen to collide cost the index nothing more: each lookup reads about log2(n) entries.
TEST(child_index, names_of_one_standard_hash_are_found_by_halving) {
  const std::vector<std::string> names = names_of_one_std_hash(4096);
#ifdef __GLIBCXX__
  if constexpr (sizeof(std::size_t) == 8) {
    for (const std::string& name : names)
      ASSERT_EQ(std::hash<std::string_view>{}(name), 0x0123456789abcdefull);
  }
#endif
  counting_table table;
  for (const std::string& name : names) table.rows.push_back({3, name});
  child_index index;
  index.build(table);
  const std::size_t most_reads = std::bit_width(names.size()) + 1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    table.reads = 0;
    EXPECT_EQ(index.find(table, 3, names[i]), static_cast<std::int32_t>(i));
    EXPECT_LE(table.reads, most_reads);
  }
  table.reads = 0;
  EXPECT_EQ(index.find(table, 2, names[0]), std::nullopt);
  EXPECT_LE(table.reads, most_reads);

  // Names that share their first 8 bytes, which the entries keep, are compared in the table: still halving.
  for (vfs_folder& row : table.rows) row.name = "Chunks/0" + row.name;
  index.build(table);
  for (std::size_t i = 0; i < names.size(); i += 97) {
    table.reads = 0;
    EXPECT_EQ(index.find(table, 3, table.rows[i].name), static_cast<std::int32_t>(i));
    EXPECT_LE(table.reads, most_reads);
  }
}

}  // namespace
}  // namespace kovel
