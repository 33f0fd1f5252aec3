/*
 * Reads just enough of a SPIR-V word stream to expose its version, its entry points and the layout
 * of its push-constant block. instructions checks the header and splits the words after it into
 * opcode and operand views without copying them. The public functions scan that list for the few
 * opcodes they need and decode literal strings from operand words. A wrong magic word, a short
 * header, or a word count of zero or past the end throws std::runtime_error.
 */
#include "tests/viewer/render/spirv_inspection.hpp"

#include <map>
#include <stdexcept>

namespace zinta::testing {
namespace {

constexpr std::uint32_t spirv_magic = 0x07230203;
// The header is five words and the version sits at index 1, which is what spirv_version returns.
constexpr std::size_t header_words = 5;

constexpr std::uint16_t op_member_name = 6;
constexpr std::uint16_t op_entry_point = 15;
constexpr std::uint16_t op_type_pointer = 32;
constexpr std::uint16_t op_variable = 59;
constexpr std::uint16_t op_member_decorate = 72;
constexpr std::uint32_t decoration_offset = 35;
constexpr std::uint32_t storage_push_constant = 9;

struct instruction {
  std::uint16_t opcode;
  std::span<const std::uint32_t> operands;
};

// Each instruction's first word holds its word count in the high 16 bits and its opcode in the low
// 16, and the count includes that first word. For example, 0x0004000F gives count 4, opcode 15 and
// three operand words.
std::vector<instruction> instructions(std::span<const std::uint32_t> module) {
  if (module.size() < header_words || module[0] != spirv_magic)
    throw std::runtime_error("not a SPIR-V module");
  std::vector<instruction> result;
  for (std::size_t at = header_words; at < module.size();) {
    const std::uint32_t word_count = module[at] >> 16;
    // A zero count would loop forever on the same word, and a count past the end would make
    // subspan reach beyond the module.
    if (word_count == 0 || at + word_count > module.size()) throw std::runtime_error("truncated SPIR-V");
    result.push_back(
        {static_cast<std::uint16_t>(module[at] & 0xffff), module.subspan(at + 1, word_count - 1)});
    at += word_count;
  }
  return result;
}

// A literal string: UTF-8 bytes packed four to a word, lowest byte first, ending with a zero byte.
std::string literal_string(std::span<const std::uint32_t> words) {
  std::string text;
  for (std::uint32_t word : words) {
    for (int byte = 0; byte < 4; ++byte) {
      const char c = static_cast<char>((word >> (8 * byte)) & 0xff);
      if (c == '\0') return text;
      text.push_back(c);
    }
  }
  // Reached only when no zero byte appears in the words; the text read so far is returned.
  return text;
}

}  // namespace

std::uint32_t spirv_version(std::span<const std::uint32_t> module) {
  if (module.size() < header_words || module[0] != spirv_magic)
    throw std::runtime_error("not a SPIR-V module");
  return module[1];
}

std::vector<spirv_entry_point> spirv_entry_points(std::span<const std::uint32_t> module) {
  std::vector<spirv_entry_point> points;
  for (const instruction& op : instructions(module)) {
    // Entry point operands are the execution model, the function id, then the name, so the name
    // starts at the third operand. Any interface ids after the name are never read, because
    // literal_string stops at the name's zero byte.
    if (op.opcode == op_entry_point)
      points.push_back({op.operands[0], literal_string(op.operands.subspan(2))});
  }
  return points;
}

std::optional<std::vector<spirv_member>> spirv_push_constant_members(std::span<const std::uint32_t> module) {
  const std::vector<instruction> ops = instructions(module);
  std::map<std::uint32_t, std::uint32_t> pointee;  // pointer type id to the type it points at
  std::optional<std::uint32_t> block_pointer;
  for (const instruction& op : ops) {
    // Pointer type operands are the result id, the storage class and the pointee type id.
    if (op.opcode == op_type_pointer) pointee[op.operands[0]] = op.operands[2];
    // Variable operands are the result type, the result id and the storage class, so this keeps
    // the variable's pointer type id; if several push-constant variables exist, the last one wins.
    if (op.opcode == op_variable && op.operands[2] == storage_push_constant) block_pointer = op.operands[0];
  }
  if (!block_pointer) return std::nullopt;
  // at throws std::out_of_range if no pointer type with that id was declared.
  const std::uint32_t block = pointee.at(*block_pointer);

  std::map<std::uint32_t, spirv_member> members;
  for (const instruction& op : ops) {
    // Member names and member decorations both begin with the struct id, then the member index;
    // filtering on the block id keeps other structs' members out. The emptiness check guards
    // operands[0] on instructions without operands.
    if (op.operands.empty() || op.operands[0] != block) continue;
    if (op.opcode == op_member_name) members[op.operands[1]].name = literal_string(op.operands.subspan(2));
    // Only offset decorations set offset, so a member without one keeps 0, and a member never
    // named keeps an empty name.
    if (op.opcode == op_member_decorate && op.operands[2] == decoration_offset) {
      members[op.operands[1]].offset = op.operands[3];
    }
  }
  std::vector<spirv_member> in_order;
  // The map is keyed by member index, so the result comes out in member order whatever order the
  // instructions appear in.
  for (const auto& [index, member] : members) in_order.push_back(member);
  return in_order;
}

}  // namespace zinta::testing
