#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kovel {

// A 128-bit id kept as four 32-bit words (an owner's user id) in its usual 8-4-4-4-12 lower-case form.
std::string format_guid(const std::array<std::uint32_t, 4>& words);

}  // namespace kovel
