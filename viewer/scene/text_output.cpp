/*
 * Writes text and flushes it at once. A short write or failed flush throws output_lost with errno,
 * or EIO when errno was never set.
 */
#include "viewer/scene/text_output.hpp"

#include <cerrno>

namespace zinta {

void print_now(std::FILE* stream, std::string_view text, const char* what) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return;
  throw output_lost{errno != 0 ? errno : EIO, what};
}

}  // namespace zinta
