#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/work_meter.hpp"
#include "save/schema/builtin_types.hpp"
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
  // Counts `bytes` of packed data copied as they are: work of the load, but not values.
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

// unknown_wire_variant_tag "tag <t>": a wire variant tag the flavour does not accept.
save_error wire_tag_error(std::uint64_t tag);

}  // namespace kovel
