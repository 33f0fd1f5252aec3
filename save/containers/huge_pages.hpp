#pragma once

#include <cstddef>
#include <vector>

namespace kovel {

// Asks the kernel to back the whole 2 MiB pages of [data, data + bytes) with huge pages where it offers them,
// before the memory is first touched: a large array's first touch then takes a fraction of the page faults,
// which in a virtual machine cost more than the work the load charges for the array. Only a hint.
void prefer_huge_pages(void* data, std::size_t bytes);

// Reserves room for `count` elements in `items`, on huge pages where the kernel offers them.
template <typename T, typename Allocator>
void reserve_on_huge_pages(std::vector<T, Allocator>& items, std::size_t count) {
  items.reserve(count);
  prefer_huge_pages(items.data(), count * sizeof(T));
}

}  // namespace kovel
