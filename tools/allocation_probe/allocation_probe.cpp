/*
 * Refuses allocations above the limit. Each allowed one updates the largest size and the total,
 * and refused sizes count toward neither.
 */
#include "tools/allocation_probe/allocation_probe.hpp"

#include <algorithm>

namespace kovel {

bool allocation_probe::allows(std::size_t size) {
  if (size > refused_above_) return false;
  largest_ = std::max(largest_, size);
  total_ += size;
  return true;
}

}  // namespace kovel
