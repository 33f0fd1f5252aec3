/*
 * Copies or moves the members of a decoded struct that a reader does not interpret into a field
 * map keyed by name; one template walks the members, and a hand-over function passed in decides
 * whether each is copied or moved.
 */
#include "save/world/extra_fields.hpp"

#include <algorithm>

namespace kovel {

namespace {

template <typename Value, typename Member>
void add_extra_fields(const schema_registry& registry, Value& value, std::span<const std::string_view> known,
                      field_map& target, Member&& hand_over) {
  auto* holder = std::get_if<struct_value>(&value.payload);
  if (!holder) return;
  for (auto& member : holder->members) {
    const std::string_view name = registry.names().name_of_id(member.name_id);
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    // insert_or_assign means a name already in target, or a member name repeated in the struct,
    // ends up holding the last value handed over.
    target.insert_or_assign(std::string(name), hand_over(member.value));
  }
}

}  // namespace

void collect_extra_fields(const schema_registry& registry, const schema_value& value,
                          std::span<const std::string_view> known, field_map& target) {
  add_extra_fields(registry, value, known, target, [](const schema_value& member) { return member; });
}

void take_extra_fields(const schema_registry& registry, schema_value& value,
                       std::span<const std::string_view> known, field_map& target) {
  // Moved-from members stay in the struct, so its member count and order are unchanged.
  add_extra_fields(registry, value, known, target, [](schema_value& member) { return std::move(member); });
}

schema_value* find_member(struct_value& value, std::uint64_t name_id) {
  for (member_value& member : value.members) {
    if (member.name_id == name_id) return &member.value;
  }
  return nullptr;
}

}  // namespace kovel
