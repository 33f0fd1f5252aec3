#pragma once

#include "save/containers/bytes.hpp"

namespace kovel {

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
bool is_valid_utf8(byte_view bytes);

}  // namespace kovel
