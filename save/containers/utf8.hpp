#pragma once

#include <cstddef>

#include "save/containers/bytes.hpp"

namespace kovel {

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
bool is_valid_utf8(byte_view bytes);

// The length (1 to 4) of the strict UTF-8 sequence that starts at `at`, or 0 when none starts there.
std::size_t utf8_sequence_length(byte_view bytes, std::size_t at);

}  // namespace kovel
