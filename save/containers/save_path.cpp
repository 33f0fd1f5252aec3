/*
 * Rejects an empty path, or one holding a NUL byte, with io_failure before anything is opened.
 */
#include "save/containers/save_path.hpp"

#include <fmt/format.h>

namespace kovel {

save_result<void> check_save_path(const std::string& path) {
  if (path.empty()) return fail(error_code::io_failure, "the path is empty");
  if (path.find('\0') != std::string::npos)
    return fail(error_code::io_failure, fmt::format("{} holds a NUL byte", path));
  return {};
}

}  // namespace kovel
