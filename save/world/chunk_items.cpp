/*
 * Reads what entity and component chunks share. read_type_runs pairs two columns of one array
 * member into (type, count) runs, and read_optional_int_array turns an absent member into an empty
 * list. item_types maps a type index to a shared name, built once per used index, and to a data
 * struct name. data_struct_reader decodes structs from one byte span in storage order, advancing a
 * running offset after each success; finish is called after the last next to require that every
 * byte was used.
 */
#include "save/world/chunk_items.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"

namespace kovel {

save_result<std::vector<type_run>> read_type_runs(const schema_registry& registry,
                                                  const schema_value& chunk_value, std::string_view member,
                                                  std::string_view count_member, std::string_view malformed) {
  const name_table& names = registry.names();
  KOVEL_TRY(counters, get_field(names, chunk_value, member));
  const auto types = unsigned_column_list(names, **counters, {"TypeIndex"});
  const auto counts = unsigned_column_list(names, **counters, {count_member});
  if (!types || !counts) return fail(error_code::invalid_chunk, std::string(malformed));
  std::vector<type_run> runs;
  runs.reserve(types->size());
  // The shorter column sets the run count: 3 type indices with 2 counts give 2 runs, and the third
  // type index is dropped.
  for (std::size_t k = 0; k < types->size() && k < counts->size(); ++k) {
    // The unsigned 64-bit values keep only their low 32 bits here.
    runs.push_back({static_cast<std::uint32_t>((*types)[k]), static_cast<std::uint32_t>((*counts)[k])});
  }
  return runs;
}

save_result<std::vector<std::int64_t>> read_optional_int_array(const schema_registry& registry,
                                                               const schema_value& value,
                                                               std::string_view member) {
  // Checking presence first makes an absent member an empty list; a present member that is not an
  // integer array still fails with the getter's error.
  if (!has_field(registry.names(), value, member)) return std::vector<std::int64_t>{};
  return get_integer_array_field(registry.names(), value, member);
}

item_types::item_types(const std::vector<std::string>& type_names,
                       const std::vector<std::string>& data_struct_names)
    : type_names_(type_names), data_struct_names_(data_struct_names) {}

shared_name item_types::name_of(std::uint32_t type_index) {
  // An index past the table is neither cached nor an error.
  if (type_index >= type_names_.size()) return {};
  shared_name& name = shared_[type_index];
  // Indexing inserts an empty entry on first use; the string is shared only when the table holds a
  // non-empty name, so later calls for that type return the same shared_name.
  if (name.empty() && !type_names_[type_index].empty()) name = shared_name(type_names_[type_index]);
  return name;
}

std::optional<std::string_view> item_types::data_struct_of(std::uint32_t type_index) const {
  if (type_index >= data_struct_names_.size() || data_struct_names_[type_index] == "None")
    return std::nullopt;
  return data_struct_names_[type_index];
}

save_result<schema_value> data_struct_reader::next(std::string_view struct_name, std::string_view context) {
  // The clamp keeps the subspan from starting past the end of the bytes.
  const std::uint64_t offset = std::min<std::uint64_t>(consumed_, bytes_.size());
  auto decoded = decode_root(registry_, struct_name, bytes_.subspan(offset), budget_, asset_table_);
  if (!decoded) {
    // The detail reads "<context> <struct name>", as in "component 7 Foo".
    return std::unexpected(error_with_context(decoded.error(), fmt::format("{} {}", context, struct_name)));
  }
  // The offset moves only after a successful decode, so consumed() is where the next struct
  // starts.
  consumed_ += decoded->consumed;
  return std::move(decoded->value);
}

save_result<void> data_struct_reader::finish(std::string_view kind) const {
  // With 100 bytes and 96 consumed, finish("entity") reports "entity extra data left 4 trailing
  // bytes".
  if (consumed_ == bytes_.size()) return {};
  return fail(error_code::invalid_chunk,
              fmt::format("{} extra data left {} trailing bytes", kind, bytes_.size() - consumed_));
}

}  // namespace kovel
