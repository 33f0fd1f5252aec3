#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/name_table.hpp"
#include "save/containers/ordered_map.hpp"
#include "save/schema/builtin_types.hpp"
#include "save/schema/schema_document.hpp"

namespace kovel {

// The type of one struct member; ids are the registry's name ids.
struct type_ref {
  std::uint64_t type = 0;        // the element type; for a map the key type
  std::uint64_t value_type = 0;  // maps only: the value type
  property_kind kind = property_kind::value;

  // The type of each value the member holds: the value, each element, each map value.
  std::uint64_t element_type() const { return kind <= property_kind::flat_array ? type : value_type; }
  std::optional<std::uint64_t> key_type() const {
    return kind == property_kind::map ? std::optional(type) : std::nullopt;
  }

  friend bool operator==(const type_ref&, const type_ref&) = default;
};

using enum_def =
    ordered_map<std::uint64_t, std::int32_t>;    // value name id -> declared value; data use the position
using variant_def = std::vector<std::uint64_t>;  // member type ids; position = tag
using struct_def = ordered_map<std::uint64_t, type_ref>;  // member name id -> type, in declaration order
using struct_member = struct_def::entry;

// How values of a named type decode: the built-in rule of the name, else the registry's variant, struct or
// enum of that name in this order (position: in variants(), structs() or enums()), else nothing.
struct type_rule {
  enum class form : std::uint8_t { unknown, builtin, variant, structure, enumeration };
  form how = form::unknown;
  builtin_type builtin = builtin_type::none;
  std::uint32_t position = 0;
};

// One `.schema` document resolved: every name interned once, definitions keyed by name id in order of
// first declaration (a later declaration of a name replaces the earlier one in place). Built in one go and
// read-only afterwards, so any number of threads may look things up at once; lookups allocate nothing and
// the pointers they return live as long as the registry.
class schema_registry {
 public:
  schema_registry() = default;
  explicit schema_registry(const schema_document& document);
  schema_registry(schema_registry&&) noexcept = default;
  schema_registry& operator=(schema_registry&&) noexcept = default;

  void add_enum(std::string_view name, std::span<const enum_value_decl> values);
  void add_variant(std::string_view name, std::span<const std::string> members);
  void add_struct(std::string_view name, std::span<const field_decl> fields);
  // Adds every definition of another registry, its names re-interned here.
  void merge(const schema_registry& other);

  const struct_def* find_struct(std::string_view name) const;
  const struct_def* find_struct_by_id(std::uint64_t id) const { return structs_.find(id); }
  const enum_def* find_enum(std::string_view name) const;
  const enum_def* find_enum_by_id(std::uint64_t id) const { return enums_.find(id); }
  const variant_def* find_variant(std::string_view name) const;
  const variant_def* find_variant_by_id(std::uint64_t id) const { return variants_.find(id); }

  // The rule of a name id, kept current as definitions are added, so that a decode looks each type up in
  // constant time without a table of its own; ids beyond the names have the unknown rule.
  const type_rule& rule_of(std::uint64_t id) const;

  const name_table& names() const { return names_; }
  const ordered_map<std::uint64_t, enum_def>& enums() const { return enums_; }
  const ordered_map<std::uint64_t, variant_def>& variants() const { return variants_; }
  const ordered_map<std::uint64_t, struct_def>& structs() const { return structs_; }

 private:
  name_table names_;
  ordered_map<std::uint64_t, enum_def> enums_;
  ordered_map<std::uint64_t, variant_def> variants_;
  ordered_map<std::uint64_t, struct_def> structs_;
  std::vector<type_rule> rules_;  // by name id

  void update_rule(std::uint64_t id);
};

// Parses a `.schema` document and resolves it; parse errors are returned unchanged.
save_result<schema_registry> load_schema(byte_view bytes);

}  // namespace kovel
