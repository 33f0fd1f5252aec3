/*
 * Builds a component_chunk from a decoded chunk value. It sets aside members it does not read,
 * reads the type runs, rejects a component total larger than the file, and notes whether the brick
 * index list repeats itself. It then makes one compact record per component in run order, decoding
 * each data struct once to check it and recording where it starts. After finish confirms the data
 * bytes were used up, it copies them into component_data, which data_of later decodes from. Both
 * public overloads share one template, so the const and the taken-over chunk value go through the
 * same steps.
 */
#include "save/world/component_chunk_reader.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "save/containers/huge_pages.hpp"
#include "save/containers/keyed_hash.hpp"
#include "save/schema/value_access.hpp"
#include "save/world/chunk_items.hpp"

namespace kovel {

namespace {

constexpr std::string_view malformed_counter = "malformed component counter";
constexpr std::array<std::string_view, 2> known_component_members = {"ComponentTypeCounters",
                                                                     "ComponentBrickIndices"};

// With total 3, indices {5, 6, 7, 5, 6, 7} repeat and give true; {5, 6, 7, 5, 6, 8}, a list of
// another length, or a total of 0 give false.
bool second_half_repeats_first(const std::vector<std::int64_t>& indices, std::uint64_t total) {
  return total > 0 && indices.size() == 2 * total &&
         std::equal(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(total),
                    indices.begin() + static_cast<std::ptrdiff_t>(total));
}

}  // namespace

namespace {

template <typename Value>
save_result<component_chunk> read_components(const std::shared_ptr<const schema_registry>& registry,
                                             Value& chunk_value, byte_view data_bytes,
                                             const world_tables& tables, chunk_coord chunk_position,
                                             std::uint64_t file_size, decode_budget& budget) {
  component_chunk result;
  result.chunk = chunk_position;
  // Value is const for the first overload and non-const for the second, which selects how
  // gather_extra_fields treats the members.
  gather_extra_fields(*registry, chunk_value, known_component_members, result.extra_fields);
  KOVEL_TRY(runs, read_type_runs(*registry, chunk_value, "ComponentTypeCounters", "NumInstances",
                                 malformed_counter));
  // Counted in 64 bits and held to the file's length before anything is built: a few bytes must not be
  // able to declare billions of components.
  std::uint64_t total = 0;
  // Adding 32-bit counts into 64 bits keeps a sum such as 4e9 + 4e9 = 8e9 exact, so it fails the
  // length check rather than wrapping.
  for (const type_run& run : *runs) total += run.count;
  if (total > file_size) return fail(error_code::invalid_chunk, std::string(malformed_counter));

  KOVEL_TRY(indices, read_optional_int_array(*registry, chunk_value, "ComponentBrickIndices"));
  const std::vector<std::int64_t>& brick_indices = *indices;
  // The flag is kept as 0 or 1 in a byte.
  result.brick_indices_repeated = second_half_repeats_first(brick_indices, total) ? 1 : 0;

  // After the check above, at most file_size records are reserved.
  reserve_on_huge_pages(result.components, total);
  item_types types(tables.component_type_names, tables.component_data_struct_names);
  data_struct_reader data(*registry, data_bytes, nullptr, budget);
  std::vector<std::string> struct_names;
  // Each data struct name is stored once per type: runs of types 4, 9, 4 that all have data
  // structs get entries 0, 1 and 0 again.
  std::unordered_map<std::uint32_t, std::uint32_t, keyed_hash> struct_of_type;
  for (const type_run& run : *runs) {
    const auto data_struct = types.data_struct_of(run.type_index);
    // Left at 0 for types without data; has_data stays false because data_offset keeps its
    // no_component_data default.
    std::uint32_t struct_entry = 0;
    if (data_struct) {
      const auto [at, added] =
          struct_of_type.try_emplace(run.type_index, static_cast<std::uint32_t>(struct_names.size()));
      if (added) struct_names.emplace_back(*data_struct);
      struct_entry = at->second;
    }
    for (std::uint32_t k = 0; k < run.count; ++k) {
      const std::size_t position = result.components.size();
      component c;
      c.type_index = run.type_index;
      c.type_name = types.name_of(run.type_index);
      // Components past the end of the brick index list keep brick index 0.
      if (position < brick_indices.size()) c.brick_index = static_cast<std::int32_t>(brick_indices[position]);
      if (data_struct) {
        // Decoded only to check it: the bytes it came from are what the component keeps.
        c.data_offset = static_cast<std::uint32_t>(data.consumed());
        c.data_struct = struct_entry;
        // The decoded value is dropped; the decode still draws on the file's budget and a failure
        // aborts the chunk.
        KOVEL_CHECK(data.next(*data_struct, fmt::format("component {}", position)));
      }
      result.components.push_back(std::move(c));
    }
  }
  KOVEL_CHECK(data.finish("component"));
  // With no data struct in any run, data stays null; data_of then returns none before looking at
  // it, because no component has data.
  if (!struct_names.empty()) {
    result.data = std::make_shared<const component_data>(
        component_data{registry, byte_vector(data_bytes.begin(), data_bytes.end()), std::move(struct_names)});
  }
  return result;
}

}  // namespace

save_result<std::optional<schema_value>> component_chunk::data_of(const component& item) const {
  if (!item.has_data()) return std::nullopt;
  // An offset or struct entry outside this chunk's data means the component came from another
  // chunk.
  if (!data || item.data_offset >= data->bytes.size() || item.data_struct >= data->struct_names.size())
    return fail(error_code::out_of_range, "component data of another chunk");
  // Decoding starts at the component's offset and reads one struct; the bytes after it are left
  // alone.
  KOVEL_TRY(decoded, decode_root(*data->registry, data->struct_names[item.data_struct],
                                 byte_view(data->bytes).subspan(item.data_offset)));
  return std::optional<schema_value>(std::move(decoded->value));
}

save_result<component_chunk> read_component_chunk(const std::shared_ptr<const schema_registry>& registry,
                                                  const schema_value& chunk_value, byte_view data_bytes,
                                                  const world_tables& tables, chunk_coord chunk_position,
                                                  std::uint64_t file_size, decode_budget& budget) {
  return read_components(registry, chunk_value, data_bytes, tables, chunk_position, file_size, budget);
}

save_result<component_chunk> read_component_chunk(const std::shared_ptr<const schema_registry>& registry,
                                                  schema_value&& chunk_value, byte_view data_bytes,
                                                  const world_tables& tables, chunk_coord chunk_position,
                                                  std::uint64_t file_size, decode_budget& budget) {
  // chunk_value is named here, so the template gets the non-const schema_value.
  return read_components(registry, chunk_value, data_bytes, tables, chunk_position, file_size, budget);
}

}  // namespace kovel
