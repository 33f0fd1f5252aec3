#pragma once

#include <stdexcept>

namespace zinta {

// A save that could not be opened ("reading PATH: ...") or loaded ("decoding PATH: ..."), or whose scene
// would pass the bound of its load.
struct load_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zinta
