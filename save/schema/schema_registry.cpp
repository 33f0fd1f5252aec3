/*
 * Resolves a parsed schema into lookup tables keyed by interned name ids, and keeps a per-id
 * decode rule in step with them. Each add call interns the member names first and the type's own
 * name last, stores the definition under that id, and then calls update_rule. update_rule grows
 * the rule table over every newly interned name and only then classifies the changed id. merge
 * replays another registry's definitions through its name table, so its ids are translated into
 * this registry's ids. Name lookups go through the name table first and then to the map of one
 * kind.
 */
#include "save/schema/schema_registry.hpp"

namespace kovel {

namespace {

// A name that was never interned gives null without a map lookup. An interned name goes on to that
// kind's map, even if it only ever appeared as a member or a field type.
template <typename Def>
const Def* find_by_name(const name_table& names, const ordered_map<std::uint64_t, Def>& map,
                        std::string_view name) {
  const auto id = names.find_name_id(name);
  return id ? map.find(*id) : nullptr;
}

}  // namespace

// Adding the kinds in this order does not settle a name that is declared as more than one kind.
// update_rule prefers variant over struct over enum whatever the order, so a name declared as both
// an enum and a variant always decodes as the variant.
schema_registry::schema_registry(const schema_document& document) {
  for (const enum_decl& declaration : document.enums) add_enum(declaration.name, declaration.values);
  for (const variant_decl& declaration : document.variants)
    add_variant(declaration.name, declaration.members);
  for (const struct_decl& declaration : document.structs) add_struct(declaration.name, declaration.fields);
}

// The order of the intern calls below fixes every id; decoded values carry these ids.

void schema_registry::add_enum(std::string_view name, std::span<const enum_value_decl> values) {
  enum_def definition;
  definition.reserve(values.size());
  for (const enum_value_decl& value : values)
    definition.insert_or_assign(names_.intern(value.name), value.value);
  const std::uint64_t id = names_.intern(name);
  enums_.insert_or_assign(id, std::move(definition));
  update_rule(id);
}

void schema_registry::add_variant(std::string_view name, std::span<const std::string> members) {
  variant_def definition;
  definition.reserve(members.size());
  // push_back keeps duplicates, so a type listed twice takes two tags. The tag is the index here,
  // so reordering the members changes what stored tags mean.
  for (const std::string& member : members) definition.push_back(names_.intern(member));
  const std::uint64_t id = names_.intern(name);
  variants_.insert_or_assign(id, std::move(definition));
  update_rule(id);
}

void schema_registry::add_struct(std::string_view name, std::span<const field_decl> fields) {
  struct_def definition;
  definition.reserve(fields.size());
  for (const field_decl& field : fields) {
    const property_desc& property = field.property;
    // The field's type is interned for every kind. For a map it becomes the value type, not the
    // key.
    const std::uint64_t element = names_.intern(property.type);
    type_ref type{element, 0, property.kind};
    if (property.kind == property_kind::map)
      type = {names_.intern(property.key_type), element, property_kind::map};
    // A repeated field name keeps its first position and takes the later type.
    definition.insert_or_assign(names_.intern(field.name), type);
  }
  const std::uint64_t id = names_.intern(name);
  structs_.insert_or_assign(id, std::move(definition));
  update_rule(id);
}

void schema_registry::merge(const schema_registry& other) {
  if (&other == this) return;  // every definition would replace itself; iterating while inserting would not
  const name_table& names = other.names_;
  // Each translate may intern new names here. update_rule then adds rules for them after each
  // merged definition.
  auto translate = [&](std::uint64_t id) { return names_.intern(names.name_of_id(id)); };

  for (const auto& [id, values] : other.enums_) {
    enum_def definition;
    definition.reserve(values.size());
    for (const auto& [value_id, value] : values) definition.insert_or_assign(translate(value_id), value);
    const std::uint64_t merged = translate(id);
    enums_.insert_or_assign(merged, std::move(definition));
    update_rule(merged);
  }
  for (const auto& [id, members] : other.variants_) {
    variant_def definition;
    definition.reserve(members.size());
    for (std::uint64_t member : members) definition.push_back(translate(member));
    const std::uint64_t merged = translate(id);
    variants_.insert_or_assign(merged, std::move(definition));
    update_rule(merged);
  }
  for (const auto& [id, members] : other.structs_) {
    struct_def definition;
    definition.reserve(members.size());
    for (const auto& [member_id, type] : members) {
      // element_type() returns value_type for a map and type for the other kinds, so this single
      // call gives the element for every kind before the switch runs.
      const std::uint64_t element = translate(type.element_type());
      type_ref translated{element, 0, property_kind::value};
      switch (type.kind) {
        case property_kind::array:
        case property_kind::flat_array: translated.kind = type.kind; break;
        case property_kind::map: translated = {translate(type.type), element, property_kind::map}; break;
        default: break;  // any other number is read as a plain value
      }
      definition.insert_or_assign(translate(member_id), translated);
    }
    const std::uint64_t merged = translate(id);
    structs_.insert_or_assign(merged, std::move(definition));
    update_rule(merged);
  }
}

const type_rule& schema_registry::rule_of(std::uint64_t id) const {
  // A static constant lets ids beyond the table still return a reference that lives as long as the
  // program.
  static constexpr type_rule unknown{};
  return id < rules_.size() ? rules_[id] : unknown;
}

// Names interned since the last update get their built-in rule (or none); then `id`, whose definitions
// just changed, is worked out again. Positions in the maps never change, so no other rule goes stale.
void schema_registry::update_rule(std::uint64_t id) {
  // Every name interned since the last call, including member and field names, gets an entry here
  // before rules_[id] is indexed. Without this loop the index below could run past the end of the
  // table.
  for (std::uint64_t next = rules_.size(); next < names_.size(); ++next) {
    const builtin_type builtin = builtin_type_of(names_.name_of_id(next));
    rules_.push_back(builtin == builtin_type::none ? type_rule{}
                                                   : type_rule{type_rule::form::builtin, builtin, 0});
  }
  type_rule& rule = rules_[id];
  // A name with a built-in rule keeps it, so declaring a struct or enum under a built-in name does
  // not change how values of that name decode.
  if (rule.how == type_rule::form::builtin) return;
  auto at = [](std::int64_t position) { return static_cast<std::uint32_t>(position); };
  // If the id is in none of the maps, the rule is left as it was.
  if (const auto v = variants_.position_of(id); v >= 0) {
    rule = {type_rule::form::variant, builtin_type::none, at(v)};
  } else if (const auto s = structs_.position_of(id); s >= 0) {
    rule = {type_rule::form::structure, builtin_type::none, at(s)};
  } else if (const auto e = enums_.position_of(id); e >= 0) {
    rule = {type_rule::form::enumeration, builtin_type::none, at(e)};
  }
}

const struct_def* schema_registry::find_struct(std::string_view name) const {
  return find_by_name(names_, structs_, name);
}

const enum_def* schema_registry::find_enum(std::string_view name) const {
  return find_by_name(names_, enums_, name);
}

const variant_def* schema_registry::find_variant(std::string_view name) const {
  return find_by_name(names_, variants_, name);
}

save_result<schema_registry> load_schema(byte_view bytes) {
  auto document = parse_schema_document(bytes);
  // Parse errors are passed on unchanged. Nothing is resolved unless the whole document parsed.
  if (!document) return std::unexpected(std::move(document.error()));
  return schema_registry(*document);
}

}  // namespace kovel
