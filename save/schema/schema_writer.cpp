#include "save/schema/schema_writer.hpp"

#include <unordered_set>

#include "save/containers/keyed_hash.hpp"
#include "save/schema/msgpack_writer.hpp"

namespace kovel {

namespace {

// One struct on the walk: the next dependency slot to look at. Slot 2m is member m's key type (maps only),
// slot 2m + 1 its element type, so a map's key is visited before its value.
struct visit_frame {
  std::uint64_t id;
  const struct_def* definition;
  std::size_t next_slot = 0;
};

std::optional<std::uint64_t> dependency_at(const struct_def& definition, std::size_t slot) {
  const type_ref& type = definition[slot / 2].value;
  return slot % 2 == 0 ? type.key_type() : std::optional(type.element_type());
}

void write_descriptor(msgpack_writer& writer, const name_table& names, const type_ref& type) {
  const auto element = names.name_of_id(type.element_type());
  switch (type.kind) {
    case property_kind::array:
      writer.write_array_header(1);
      writer.write_str(element);
      break;
    case property_kind::flat_array:
      writer.write_array_header(2);
      writer.write_str(element);
      writer.write_nil();
      break;
    case property_kind::map:
      writer.write_map_header(1);
      writer.write_str(names.name_of_id(*type.key_type()));
      writer.write_str(element);
      break;
    default: writer.write_str(element); break;
  }
}

}  // namespace

// A depth-first post-order walk. It keeps its own stack: a hostile document may chain structs deeper than
// the call stack could follow.
std::vector<std::uint64_t> structs_in_dependency_order(const schema_registry& registry) {
  const auto& structs = registry.structs();
  std::vector<std::uint64_t> order;
  order.reserve(structs.size());
  std::unordered_set<std::uint64_t, keyed_hash> visited(structs.size());
  std::vector<visit_frame> stack;

  for (const auto& root : structs) {
    if (!visited.insert(root.key).second) continue;
    stack.push_back({root.key, &root.value});
    while (!stack.empty()) {
      visit_frame& frame = stack.back();
      if (frame.next_slot == 2 * frame.definition->size()) {
        order.push_back(frame.id);
        stack.pop_back();
        continue;
      }
      const auto dependency = dependency_at(*frame.definition, frame.next_slot++);
      if (!dependency) continue;
      const struct_def* definition = registry.find_struct_by_id(*dependency);
      if (definition && visited.insert(*dependency).second) stack.push_back({*dependency, definition});
    }
  }
  return order;
}

save_result<byte_vector> write_schema(const schema_registry& registry) {
  const name_table& names = registry.names();
  msgpack_writer writer;
  writer.write_array_header(3);

  writer.write_map_header(registry.enums().size());
  for (const auto& [id, values] : registry.enums()) {
    writer.write_str(names.name_of_id(id));
    writer.write_map_header(values.size());
    for (const auto& [value_id, value] : values) {
      writer.write_str(names.name_of_id(value_id));
      writer.write_int(value);
    }
  }

  writer.write_map_header(registry.variants().size());
  for (const auto& [id, members] : registry.variants()) {
    writer.write_str(names.name_of_id(id));
    writer.write_array_header(members.size());
    for (std::uint64_t member : members) writer.write_str(names.name_of_id(member));
  }

  const std::vector<std::uint64_t> order = structs_in_dependency_order(registry);
  writer.write_map_header(order.size());
  for (std::uint64_t id : order) {
    const struct_def* definition = registry.find_struct_by_id(id);
    if (!definition) return fail(error_code::unknown_struct, std::string(names.name_of_id(id)));
    writer.write_str(names.name_of_id(id));
    writer.write_map_header(definition->size());
    for (const auto& [member_id, type] : *definition) {
      writer.write_str(names.name_of_id(member_id));
      write_descriptor(writer, names, type);
    }
  }
  return std::move(writer).finish();
}

}  // namespace kovel
