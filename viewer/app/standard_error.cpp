#include "viewer/app/standard_error.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "save/containers/printable_text.hpp"

namespace zinta {

void print_error_line(std::initializer_list<std::string_view> pieces) noexcept {
  std::fflush(stdout);
  try {
    std::string joined;
    for (const std::string_view piece : pieces) joined += piece;
    std::string line = kovel::printable_text(joined);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  } catch (...) {
    // Memory ran out: the line still goes out, a byte at a time, with '?' for any byte it could not show.
    for (const std::string_view piece : pieces)
      for (const char c : piece) std::fputc(c >= ' ' && c < '\x7f' ? c : '?', stderr);
    std::fputc('\n', stderr);
  }
  std::fflush(stderr);
  std::clearerr(stderr);
}

void keep_standard_error_open() noexcept {
  if (::fcntl(STDERR_FILENO, F_GETFD) != -1) return;
  const int null = ::open("/dev/null", O_WRONLY);
  // With standard input or output closed too, /dev/null takes the lowest number: it is moved to 2, and the
  // lower number is closed again as the program was given it.
  if (null >= 0 && null != STDERR_FILENO) {
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
}

}  // namespace zinta
