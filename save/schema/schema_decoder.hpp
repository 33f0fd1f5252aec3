#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/work_meter.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/integer_cells.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"

namespace kovel {

struct decoded_root {
  schema_value value;
  std::uint64_t consumed = 0;  // input bytes the value took; bytes after it are not looked at
};

// What the decodes of one document may build between them (load_limits.hpp): the chunk struct of a file and
// the data structs after it share their file's budget, so many small decodes cannot multiply it. It is also
// the document's front of the load's work meter (work_meter.hpp): the values it takes, and the packed bytes
// it copies, are drawn from the meter of its thread in steps, so that decodes on several threads seldom
// touch the shared count.
class decode_budget {
 public:
  // A document of `plain_size` bytes: document_values_per_byte of values per byte and a small allowance.
  explicit decode_budget(std::uint64_t plain_size);
  ~decode_budget();  // gives the credit it did not use back to the meter
  decode_budget(const decode_budget&) = delete;
  decode_budget& operator=(const decode_budget&) = delete;

  // Takes `count` rooms of `size` bytes, or nothing when they do not fit.
  bool take(std::uint64_t count, std::uint64_t size);
  // Counts `bytes` of packed data copied as they are, or of msgpack read straight into gathered columns:
  // work of the load, but not values.
  bool take_packed(std::uint64_t bytes);
  std::uint64_t left() const { return left_; }
  // The bytes of values taken so far.
  std::uint64_t used() const { return limit_ - left_; }
  // too_large_to_load naming the document's size and the limit, or the meter's refusal when it refused.
  save_error exceeded() const;

 private:
  bool work(std::uint64_t units);

  std::uint64_t plain_size_;
  std::uint64_t limit_;
  std::uint64_t left_;
  work_meter* meter_;
  std::uint64_t credit_;  // units drawn from the meter and not used yet
};

// Decodes one value of the named type (built-in names first, then the registry's variants, structs and
// enums) from the start of `bytes`. The registry is only read, so any number of decodes may share it. An
// asset table, when given, bounds asset indexes. Nesting is limited to depth 128, and a decode builds at
// most what its budget allows, so a hostile schema or a highly compressed document cannot make it run away.
save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name,
                                      byte_view bytes, decode_budget& budget,
                                      const std::vector<asset_reference>* asset_table = nullptr);
save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name,
                                       byte_view bytes, decode_budget& budget,
                                       const std::vector<asset_reference>* asset_table = nullptr);
// A document decoded on its own, out of a budget of its own for its bytes.
save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name,
                                      byte_view bytes,
                                      const std::vector<asset_reference>* asset_table = nullptr);
save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name,
                                       byte_view bytes,
                                       const std::vector<asset_reference>* asset_table = nullptr);

// A member of the root struct whose integers a decode gathers straight into columns, without a value for
// each of them, when the schema gives it the shape asked for: an array of integers (no `leaves`), an array
// of structs whose members `leaves` are integers (a column each), or, with `inner` set, a struct whose member
// `inner` is an array of integers. Each cell keeps the width of its declared type, and every column holds
// what integer_array_cells, integer_column_cells or get_flags_field (before it cuts cells to 8 bits) would
// read from the decoded value. Any other shape is decoded as a value. Members of the elements and of the
// `inner` struct that are not gathered are decoded, and so checked, as always, then dropped.
struct column_request {
  std::string_view member;
  std::string_view inner;
  std::span<const std::string_view> leaves;
};

struct gathered_root {
  schema_value value;  // the root, in which every gathered member is nil
  // By request: the columns (one per leaf, else one), or none where the member was decoded as a value.
  std::vector<std::optional<std::vector<integer_cells>>> columns;
};

// decode_value of a root struct that gathers the requested members as they are decoded. It reads the same
// bytes, accepts and refuses the same input with the same errors; it takes the gathered cells and the
// bytes they were read from out of the budget instead of the values they would have been, so that only a
// budget that decode_value exceeds can tell the two apart.
save_result<gathered_root> decode_gathering(const schema_registry& registry, std::string_view type_name,
                                            byte_view bytes, decode_budget& budget,
                                            std::span<const column_request> requests);

// unknown_wire_variant_tag "tag <t>": a wire variant tag the flavour does not accept.
save_error wire_tag_error(std::uint64_t tag);

}  // namespace kovel
