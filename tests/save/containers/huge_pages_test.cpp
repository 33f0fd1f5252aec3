#include "save/containers/huge_pages.hpp"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/save/containers/huge_page_flags.hpp"

namespace kovel {
namespace {

constexpr std::size_t huge_page = 2 << 20;

// Fresh anonymous memory of `bytes`, unmapped when it goes.
struct mapping {
  explicit mapping(std::size_t size) : bytes(size) {
    data = static_cast<std::uint8_t*>(
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  }
  ~mapping() { munmap(data, bytes); }
  std::size_t bytes;
  std::uint8_t* data;
};

// The whole huge pages inside the range are advised, and nothing around them: a range that holds no whole
// huge page is left as it is.
TEST(huge_pages, advises_the_whole_huge_pages_of_a_range) {
  if (!test::kernel_has_huge_pages()) GTEST_SKIP() << "no transparent huge pages in this kernel";
  mapping memory(4 * huge_page);
  ASSERT_NE(memory.data, MAP_FAILED);
  const auto first_whole = reinterpret_cast<std::uint8_t*>(
      (reinterpret_cast<std::uintptr_t>(memory.data + 1) + huge_page - 1) & ~(huge_page - 1));
  prefer_huge_pages(memory.data + 1, 3 * huge_page);
  EXPECT_TRUE(test::advised_for_huge_pages(first_whole));
  EXPECT_TRUE(test::advised_for_huge_pages(first_whole + huge_page - 1));
  EXPECT_FALSE(test::advised_for_huge_pages(memory.data));

  mapping small(4 * huge_page);
  ASSERT_NE(small.data, MAP_FAILED);
  prefer_huge_pages(small.data + 1, huge_page - 2);
  prefer_huge_pages(small.data, 0);
  for (std::size_t at = 0; at < small.bytes; at += huge_page / 2)
    EXPECT_FALSE(test::advised_for_huge_pages(small.data + at)) << at;
}

}  // namespace
}  // namespace kovel
