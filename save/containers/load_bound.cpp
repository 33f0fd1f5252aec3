#include "save/containers/load_bound.hpp"

#include "save/containers/load_limits.hpp"

namespace kovel {

load_bound::load_bound(std::uint64_t stored)
    : load_bound(stored, load_allowance(stored), work_allowance(stored)) {}

load_bound::load_bound(std::uint64_t stored, std::uint64_t allowance, std::uint64_t work_allowance)
    : budget_(stored, allowance), meter_(stored, work_allowance) {}

}  // namespace kovel
