#include "save/world/extra_fields.hpp"

#include <algorithm>

namespace kovel {

void collect_extra_fields(const schema_registry& registry, const schema_value& value,
                          std::span<const std::string_view> known, field_map& target) {
  const struct_value* holder = as_struct(value);
  if (!holder) return;
  for (const member_value& member : holder->members) {
    const std::string_view name = registry.names().name_of_id(member.name_id);
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    target.insert_or_assign(std::string(name), member.value);
  }
}

schema_value* find_member(struct_value& value, std::uint64_t name_id) {
  for (member_value& member : value.members) {
    if (member.name_id == name_id) return &member.value;
  }
  return nullptr;
}

}  // namespace kovel
