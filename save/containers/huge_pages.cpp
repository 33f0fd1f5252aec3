/*
 * Advises huge pages only for the whole 2 MiB pages inside a range.
 */
#include "save/containers/huge_pages.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace kovel {

void prefer_huge_pages(void* data, std::size_t bytes) {
  constexpr std::uintptr_t huge_page = 2 << 20;
  // Start rounds up and end rounds down: data at 0x100000 with 6 MiB gives 0x200000 to 0x600000,
  // which is two huge pages.
  const auto start = (reinterpret_cast<std::uintptr_t>(data) + huge_page - 1) & ~(huge_page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(huge_page - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace kovel
