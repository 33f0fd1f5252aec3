#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/keyed_hash.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "save/world/shared_name.hpp"

namespace kovel {

// What entity and component chunks share: runs of items per type, and the data structs of typed items
// stored back to back after the chunk struct.

struct type_run {
  std::uint32_t type_index = 0;
  std::uint32_t count = 0;
};

// The runs of the array of structs `member` with integer "TypeIndex" and `count_member`; the member's own
// error unchanged, invalid_chunk `malformed` when a column cannot be read.
save_result<std::vector<type_run>> read_type_runs(const schema_registry& registry,
                                                  const schema_value& chunk_value, std::string_view member,
                                                  std::string_view count_member, std::string_view malformed);

// The member's integers; empty when the struct has no such member.
save_result<std::vector<std::int64_t>> read_optional_int_array(const schema_registry& registry,
                                                               const schema_value& value,
                                                               std::string_view member);

// Per type index: its shared name (one string per type, empty outside the table) and its data struct
// (none outside the table or when named exactly "None").
class item_types {
 public:
  item_types(const std::vector<std::string>& type_names, const std::vector<std::string>& data_struct_names);
  shared_name name_of(std::uint32_t type_index);
  std::optional<std::string_view> data_struct_of(std::uint32_t type_index) const;

 private:
  const std::vector<std::string>& type_names_;
  const std::vector<std::string>& data_struct_names_;
  // Only the types a chunk uses: a chunk costs what it holds, however long the world's type tables are.
  std::unordered_map<std::uint32_t, shared_name, keyed_hash> shared_;
};

// Decodes data structs one after another from the running offset, all out of their file's budget.
class data_struct_reader {
 public:
  data_struct_reader(const schema_registry& registry, byte_view bytes,
                     const std::vector<asset_reference>* asset_table, decode_budget& budget)
      : registry_(registry), bytes_(bytes), asset_table_(asset_table), budget_(budget) {}
  data_struct_reader(const data_struct_reader&) = delete;
  data_struct_reader& operator=(const data_struct_reader&) = delete;

  // The next struct; a failure carries `context` + " " + the struct name.
  save_result<schema_value> next(std::string_view struct_name, std::string_view context);
  // The bytes the structs read so far took: where the next one starts.
  std::uint64_t consumed() const { return consumed_; }
  // invalid_chunk "<kind> extra data left <n> trailing bytes" unless every byte was used.
  save_result<void> finish(std::string_view kind) const;

 private:
  const schema_registry& registry_;
  byte_view bytes_;
  const std::vector<asset_reference>* asset_table_;
  decode_budget& budget_;
  std::uint64_t consumed_ = 0;
};

}  // namespace kovel
