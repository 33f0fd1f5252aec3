#include "viewer/scene/text_output.hpp"

namespace zinta {

void print_now(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace zinta
