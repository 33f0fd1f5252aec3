#pragma once

#include <cstddef>

namespace kovel {

// Asks the kernel to back the whole 2 MiB pages of [data, data + bytes) with huge pages where it offers them,
// before the memory is first touched: a large array's first touch then takes a fraction of the page faults,
// which in a virtual machine cost more than the work the load charges for the array. Only a hint.
void prefer_huge_pages(void* data, std::size_t bytes);

}  // namespace kovel
