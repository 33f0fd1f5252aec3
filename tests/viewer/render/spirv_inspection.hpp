#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zinta::testing {

// Just enough of a SPIR-V reader to check a module's interface against the host code.

struct spirv_member {
  std::string name;
  std::uint32_t offset = 0;

  friend bool operator==(const spirv_member&, const spirv_member&) = default;
};

struct spirv_entry_point {
  std::uint32_t execution_model = 0;  // 0 vertex, 4 fragment
  std::string name;
};

std::uint32_t spirv_version(std::span<const std::uint32_t> module);
std::vector<spirv_entry_point> spirv_entry_points(std::span<const std::uint32_t> module);
// The members of the block behind the module's push-constant variable, in member order; nothing when the
// module declares no push constants.
std::optional<std::vector<spirv_member>> spirv_push_constant_members(std::span<const std::uint32_t> module);

}  // namespace zinta::testing
