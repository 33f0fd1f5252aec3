// The msgpack reader over arbitrary bytes. A walker reads values back to back with the library's typed
// readers, chosen by each value's marker. Every value read must write back with the msgpack writer and
// read again, through the reader matching the value's type, as the same value.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/schema/msgpack_reader.hpp"
#include "save/schema/msgpack_writer.hpp"

namespace kovel::fuzz {

namespace {

// Names one value kind for each reader family. The walker picks the reader to use from this kind.
enum class value_type { uint, int_, f32, f64, boolean, str, bin, array, map };

// Holds one decoded msgpack value as a tree. Fields a type does not use stay at their defaults, so
// same() can compare every field whatever the type.
struct value {
  value_type type = value_type::uint;
  // For int_, the value is kept as its bit pattern. For example, -1 is stored as
  // 0xffffffffffffffff.
  std::uint64_t number = 0;  // uint, int (two's complement), bool
  double real = 0;           // f32, f64
  std::string bytes;         // str, bin
  std::vector<value> items;  // array elements; map keys and values alternating
};

// Limits how deep read_container recurses. At this depth a nested container ends the walk instead
// of going deeper.
constexpr int max_depth = 64;

// A nullopt result stops both fuzz_one's loop and read_container. The value at that point is
// simply not read.
std::optional<value_type> type_of(marker_kind kind) {
  using enum marker_kind;
  switch (kind) {
    case positive_fixint:
    case uint8:
    case uint16:
    case uint32:
    case uint64: return value_type::uint;
    case negative_fixint:
    case int8:
    case int16:
    case int32:
    case int64: return value_type::int_;
    case float32: return value_type::f32;
    case float64: return value_type::f64;
    case boolean: return value_type::boolean;
    case fixstr:
    case str8:
    case str16:
    case str32: return value_type::str;
    case bin8:
    case bin16:
    case bin32: return value_type::bin;
    case fixarray:
    case array16:
    case array32: return value_type::array;
    case fixmap:
    case map16:
    case map32: return value_type::map;
    default: return std::nullopt;  // nil, reserved, ext: no reader takes them
  }
}

// Runs after every read, whether it succeeded or failed. First it checks the reader did not move
// past its bytes. Then it checks that any error is a known one. Finally it turns the result into
// an optional.
template <typename T>
std::optional<T> checked(save_result<T> result, const byte_reader& reader, std::string_view where) {
  if (reader.position > reader.size) violated("the reader stays inside its bytes", where);
  expect_valid(result, where);
  if (!result) return std::nullopt;
  return std::move(*result);
}

// Reads one value of a known type; nullopt when the reader refuses it.
std::optional<value> read_as(value_type type, byte_reader& reader, int depth);

// Reads a header, then reads as many items as the header declares, each by the type its marker
// shows. Any refusal drops the whole container.
std::optional<value> read_container(value_type type, byte_reader& reader, int depth) {
  const auto header =
      type == value_type::array ? msgpack_read_array_header(reader) : msgpack_read_map_header(reader);
  const auto count = checked(header, reader, "container header");
  if (!count) return std::nullopt;
  // A map header counts pairs, so a header of 3 gives 6 items, with keys and values alternating.
  const std::uint64_t entries = type == value_type::map ? 2ull * *count : *count;
  // The count must pass check_entry_count, and a refusal ends the read, before reserve sizes the
  // vector from it.
  const auto room = check_entry_count(reader, entries, "container");
  expect_valid(room, "check_entry_count");
  if (!room) return std::nullopt;
  value v{.type = type};
  v.items.reserve(entries);
  for (std::uint64_t i = 0; i < entries; ++i) {
    const auto marker = checked(msgpack_read_marker(reader), reader, "msgpack_read_marker");
    if (!marker) return std::nullopt;
    // Undoes the one-byte marker read, so the typed reader starts on the marker it expects to read
    // itself.
    --reader.position;
    const auto item_type = type_of(marker->kind);
    // Items with no reader (nil, ext, reserved) and nesting at max_depth both end the container
    // read.
    if (!item_type || depth >= max_depth) return std::nullopt;
    auto item = read_as(*item_type, reader, depth + 1);
    if (!item) return std::nullopt;
    v.items.push_back(std::move(*item));
  }
  return v;
}

// One scalar through its typed reader, stored into a value of `type` by `store`.
template <typename Read, typename Store>
std::optional<value> read_scalar(value_type type, byte_reader& reader, Read read, std::string_view where,
                                 Store store) {
  // The typed reader consumes its marker and payload. The store lambda only sees a value that read
  // successfully.
  auto result = checked(read(reader), reader, where);
  if (!result) return std::nullopt;
  value v{.type = type};
  store(v, std::move(*result));
  return v;
}

std::optional<value> read_as(value_type type, byte_reader& reader, int depth) {
  // The cast keeps two's complement bits for signed reads and gives 1 or 0 for booleans. This lets
  // one field serve uint, int and bool.
  const auto number = [](value& v, auto n) { v.number = static_cast<std::uint64_t>(n); };
  const auto real = [](value& v, auto x) { v.real = x; };
  switch (type) {
    case value_type::uint: return read_scalar(type, reader, msgpack_read_uint, "msgpack_read_uint", number);
    case value_type::int_: return read_scalar(type, reader, msgpack_read_int, "msgpack_read_int", number);
    case value_type::f32: return read_scalar(type, reader, msgpack_read_f32, "msgpack_read_f32", real);
    case value_type::f64: return read_scalar(type, reader, msgpack_read_f64, "msgpack_read_f64", real);
    case value_type::boolean:
      return read_scalar(type, reader, msgpack_read_bool, "msgpack_read_bool", number);
    case value_type::str:
      return read_scalar(type, reader, msgpack_read_str, "msgpack_read_str",
                         [](value& v, std::string text) { v.bytes = std::move(text); });
    case value_type::bin: {
      const auto n = checked(msgpack_read_bin_header(reader), reader, "msgpack_read_bin_header");
      if (!n) return std::nullopt;
      const auto payload = checked(reader.take(*n), reader, "bin payload");
      if (!payload) return std::nullopt;
      // The bin payload is copied into the same string field that str uses. The type field tells
      // the two apart.
      return value{.type = type, .bytes = std::string(payload->begin(), payload->end())};
    }
    case value_type::array:
    case value_type::map: return read_container(type, reader, depth);
  }
  // This is reached only when type holds a value outside the enumerators.
  return std::nullopt;
}

// Emits a header or scalar for the value and then recurses into its items in order. A value's
// items are therefore written after its own header.
void write(msgpack_writer& writer, const value& v) {
  switch (v.type) {
    case value_type::uint: writer.write_uint(v.number); break;
    // The cast recovers the signed value from the stored bit pattern.
    case value_type::int_: writer.write_int(static_cast<std::int64_t>(v.number)); break;
    // An f32 was widened to double when it was read, so narrowing it back gives the same float.
    case value_type::f32: writer.write_f32(static_cast<float>(v.real)); break;
    case value_type::f64: writer.write_f64(v.real); break;
    case value_type::boolean: writer.write_bool(v.number != 0); break;
    case value_type::str: writer.write_str(v.bytes); break;
    case value_type::bin:
      writer.write_bin_header(v.bytes.size());
      writer.append_raw(byte_view(reinterpret_cast<const std::uint8_t*>(v.bytes.data()), v.bytes.size()));
      break;
    case value_type::array: writer.write_array_header(v.items.size()); break;
    // The map header takes the pair count: 6 stored items give a header of 3.
    case value_type::map: writer.write_map_header(v.items.size() / 2); break;
  }
  // Scalars have no items, so this loop only runs for arrays and maps.
  for (const value& item : v.items) write(writer, item);
}

// Compares types, numbers and bytes exactly, then compares items recursively.
bool same(const value& a, const value& b) {
  if (a.type != b.type || a.number != b.number || a.bytes != b.bytes || a.items.size() != b.items.size())
    return false;
  // NaN never equals itself, so two NaNs count as the same. NaN payload bits are not compared.
  if (a.real != b.real && !(std::isnan(a.real) && std::isnan(b.real))) return false;
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    if (!same(a.items[i], b.items[i])) return false;
  }
  return true;
}

// Reads back a written value guided by the original's types, so that a float written as an integer is
// read by the float reader, as a decoder would.
bool read_back(const value& original, byte_reader& reader) {
  // Containers are checked by their header count only, and their items recurse with the original's
  // types. Scalars are re-read and compared in full.
  const auto header = original.type == value_type::array || original.type == value_type::map;
  if (!header) {
    const auto again = read_as(original.type, reader, 0);
    return again && same(*again, original);
  }
  const auto count = original.type == value_type::array ? msgpack_read_array_header(reader)
                                                        : msgpack_read_map_header(reader);
  // value_or(0) keeps the count defined when the header failed. The next line then rejects that
  // case.
  const std::uint64_t entries =
      original.type == value_type::map ? 2ull * count.value_or(0) : count.value_or(0);
  if (!count || entries != original.items.size()) return false;
  for (const value& item : original.items) {
    if (!read_back(item, reader)) return false;
  }
  return true;
}

void check_round_trip(const value& v) {
  msgpack_writer writer;
  write(writer, v);
  // The returned byte_vector is a temporary that outlives this statement, because it is bound to a
  // const reference.
  const byte_vector& bytes = expect_success(std::move(writer).finish(), "msgpack_writer finishes");
  byte_reader reader(bytes);
  // Leftover bytes mean the writer emitted more than one value's worth, which also counts as a
  // failed round trip.
  if (!read_back(v, reader) || reader.remaining() != 0)
    violated("a value read writes back and reads the same");
}

// Every typed reader on the input's first bytes: a value or a known error, never a read past the end.
void try_each_reader(byte_view input) {
  // Each reader gets a fresh byte_reader on the input's start. The result is thrown away; only the
  // checks inside checked matter.
  const auto at_start = [&](auto read, std::string_view where) {
    byte_reader reader(input);
    (void)checked(read(reader), reader, where);
  };
  at_start([](byte_reader& r) { return msgpack_read_uint(r); }, "msgpack_read_uint");
  at_start([](byte_reader& r) { return msgpack_read_int(r); }, "msgpack_read_int");
  at_start([](byte_reader& r) { return msgpack_read_f32(r); }, "msgpack_read_f32");
  at_start([](byte_reader& r) { return msgpack_read_f64(r); }, "msgpack_read_f64");
  at_start([](byte_reader& r) { return msgpack_read_bool(r); }, "msgpack_read_bool");
  at_start([](byte_reader& r) { return msgpack_read_str(r); }, "msgpack_read_str");
  at_start([](byte_reader& r) { return msgpack_read_bin_header(r); }, "msgpack_read_bin_header");
  at_start([](byte_reader& r) { return msgpack_read_array_header(r); }, "msgpack_read_array_header");
  at_start([](byte_reader& r) { return msgpack_read_map_header(r); }, "msgpack_read_map_header");
}

}  // namespace

// Reads top-level values back to back and round-trips each one separately. The first refusal or
// unknown marker ends the input, with no attempt to resynchronise.
void fuzz_one(byte_view input) {
  try_each_reader(input);
  byte_reader reader(input);
  while (reader.remaining() > 0) {
    const auto marker = checked(msgpack_read_marker(reader), reader, "msgpack_read_marker");
    if (!marker) return;
    --reader.position;
    const auto type = type_of(marker->kind);
    if (!type) return;
    const auto v = read_as(*type, reader, 0);
    if (!v) return;
    check_round_trip(*v);
  }
}

// Each seed is the output of one writer. The finish() result goes to seeds.add as it is.
void write_seeds(seed_folder& seeds) {
  const auto add = [&](std::string_view name, auto fill) {
    msgpack_writer writer;
    fill(writer);
    seeds.add(name, std::move(writer).finish());
  };
  add("integers.msgpack", [](msgpack_writer& w) {
    // The values sit on both sides of each msgpack width limit (positive fixint, uint8, uint16,
    // uint32), up to the largest uint64.
    const std::uint64_t uints[] = {
        0,     127,   128,        255,         256,
        65535, 65536, 0xffffffff, 0x100000000, std::numeric_limits<std::uint64_t>::max()};
    const std::int64_t ints[] = {-1,   -31,    -32,    -128,
                                 -129, -32768, -32769, std::numeric_limits<std::int64_t>::min()};
    // A single array holds all 18 numbers, 10 unsigned followed by 8 signed.
    w.write_array_header(std::size(uints) + std::size(ints));
    for (std::uint64_t n : uints) w.write_uint(n);
    for (std::int64_t n : ints) w.write_int(n);
  });
  add("floats.msgpack", [](msgpack_writer& w) {
    // The header count must equal the seven writes below, or the seed decodes differently.
    w.write_array_header(7);
    w.write_f32(1.5f);
    w.write_f32(-3.0f);
    w.write_f32(std::numeric_limits<float>::quiet_NaN());
    w.write_f32(1e30f);
    w.write_f64(0.1);
    w.write_f64(-1e300);
    // A whole number just past the 32-bit range.
    w.write_f64(4294967296.0);
  });
  add("strings.msgpack", [](msgpack_writer& w) {
    // Four pairs, so eight values. The 40- and 300-byte strings cross the fixstr and str8 length
    // limits.
    w.write_map_header(4);
    w.write_str("");
    w.write_bool(true);
    w.write_str("name");
    w.write_str(std::string(40, 's'));
    w.write_str("long");
    w.write_str(std::string(300, 'l'));
    w.write_str("bytes");
    const std::uint8_t raw[] = {0, 1, 2, 0xff};
    w.write_bin_header(std::size(raw));
    w.append_raw(raw);
  });
  add("nested.msgpack", [](msgpack_writer& w) {
    // Builds twelve nested two-item arrays, each holding a bool and the next level. The innermost
    // holds an empty map, well under max_depth.
    for (int i = 0; i < 12; ++i) {
      w.write_array_header(2);
      w.write_bool(i % 2 == 0);
    }
    w.write_map_header(0);
  });
  // Several values with no enclosing container, which drives the top-level loop in fuzz_one.
  add("back_to_back.msgpack", [](msgpack_writer& w) {
    w.write_uint(7);
    w.write_str("Brick");
    w.write_f32(0.25f);
    w.write_array_header(3);
    w.write_i8(-5);
    w.write_i8(-100);
    w.write_negative(-40000);
  });
}

}  // namespace kovel::fuzz
