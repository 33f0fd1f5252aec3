#include "save/containers/load_limits.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "save/containers/saturating.hpp"

namespace kovel {

std::uint64_t load_allowance(std::uint64_t stored) {
  return std::max(saturating_product(stored, load_bytes_per_stored_byte), load_allowance_floor);
}

std::uint64_t work_allowance(std::uint64_t stored) {
  return std::max(saturating_product(stored, work_per_stored_byte), work_allowance_floor);
}

save_error too_large_to_load(std::string_view what, std::uint64_t bytes, std::uint64_t stored,
                             std::uint64_t allowance) {
  return make_error(error_code::too_large_to_load,
                    fmt::format("{} need {} bytes; a save of {} stored bytes may build at most {}", what,
                                bytes, stored, allowance));
}

}  // namespace kovel
