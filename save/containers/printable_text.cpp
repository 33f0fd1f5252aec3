/*
 * Walks text one UTF-8 sequence at a time, copying printable ones and escaping controls and
 * invalid bytes byte by byte.
 */
#include "save/containers/printable_text.hpp"

#include "save/containers/utf8.hpp"

namespace kovel {

namespace {

void append_escape(std::string& out, std::uint8_t byte) {
  static constexpr char hex[] = "0123456789abcdef";
  switch (byte) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  out += "\\x";
  out += hex[byte >> 4];
  out += hex[byte & 0x0F];
}

// U+0080 to U+009F: terminals may act on these as they do on escape sequences.
bool is_c1_control(const std::uint8_t* sequence, std::size_t length) {
  // Lead 0xC2 spans U+0080 to U+00BF, so a second byte up to 0x9F is exactly the C1 range.
  return length == 2 && sequence[0] == 0xC2 && sequence[1] <= 0x9F;
}

}  // namespace

std::string printable_text(std::string_view text) {
  const byte_view bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_sequence_length(bytes, i);
    const std::uint8_t* sequence = bytes.data() + i;
    // A byte that starts no valid sequence is escaped alone, and the walk resumes at the next.
    if (length == 0) {
      append_escape(out, sequence[0]);
      ++i;
      continue;
    }
    if ((length == 1 && (sequence[0] < 0x20 || sequence[0] == 0x7F)) || is_c1_control(sequence, length)) {
      // Each byte of a C1 control is escaped, so U+0085 prints as \xc2\x85.
      for (std::size_t k = 0; k < length; ++k) append_escape(out, sequence[k]);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace kovel
