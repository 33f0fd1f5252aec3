// .schema documents. A document that loads must write back, and what is written must load again to the
// same definitions (struct order may change: the writer puts structs in dependency order).
#include <string>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/schema/msgpack_writer.hpp"
#include "save/schema/schema_document.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_writer.hpp"

namespace kovel::fuzz {

namespace {

// A member's type as names, comparable across registries.
std::string type_text(const schema_registry& registry, const type_ref& type) {
  // Names, not ids, are compared, because the two registries being compared need not agree on ids.
  const name_table& names = registry.names();
  std::string text =
      std::to_string(static_cast<int>(type.kind)) + ":" + std::string(names.name_of_id(type.element_type()));
  // Only types that have a key type get the "<-" part, so value and array members keep the short
  // form.
  if (const auto key = type.key_type()) text += "<-" + std::string(names.name_of_id(*key));
  return text;
}

// Flattens enums to lines in the registry's iteration order. Comparing the vectors therefore
// requires the same order as well as the same contents.
std::vector<std::string> enum_lines(const schema_registry& registry) {
  std::vector<std::string> lines;
  for (const auto& [id, values] : registry.enums()) {
    lines.emplace_back(registry.names().name_of_id(id));
    for (const auto& [value_id, number] : values)
      lines.push_back("  " + std::string(registry.names().name_of_id(value_id)) + "=" +
                      std::to_string(number));
  }
  return lines;
}

std::vector<std::string> variant_lines(const schema_registry& registry) {
  std::vector<std::string> lines;
  for (const auto& [id, members] : registry.variants()) {
    lines.emplace_back(registry.names().name_of_id(id));
    for (std::uint64_t member : members)
      lines.push_back("  " + std::string(registry.names().name_of_id(member)));
  }
  return lines;
}

// Each struct of `a`, looked up by name in `b`, with the same members in the same order.
bool same_structs(const schema_registry& a, const schema_registry& b) {
  // The sizes must match first. Then every struct of a must exist in b under its name, with its
  // members in the same order.
  if (a.structs().size() != b.structs().size()) return false;
  for (const auto& [id, members] : a.structs()) {
    const struct_def* other = b.find_struct(a.names().name_of_id(id));
    if (!other || other->size() != members.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const struct_member& mine = members[i];
      const struct_member& theirs = (*other)[i];
      if (a.names().name_of_id(mine.key) != b.names().name_of_id(theirs.key) ||
          type_text(a, mine.value) != type_text(b, theirs.value))
        return false;
    }
  }
  return true;
}

// Builds one struct member. The key defaults to empty for kinds without a key type.
field_decl field(std::string name, property_kind kind, std::string type, std::string key = {}) {
  return {std::move(name), {kind, std::move(type), std::move(key)}};
}

}  // namespace

// Both loaders must agree on whether the input is valid. A loaded schema then goes through write,
// reload and compare. It is written a second time, and only that document's size is checked.
void fuzz_one(byte_view input) {
  const auto document = parse_schema_document(input);
  expect_valid(document, "parse_schema_document");
  const auto registry = load_schema(input);
  expect_valid(registry, "load_schema");
  // Failing in only one of the two loaders breaks the promise.
  if (document.has_value() != registry.has_value()) violated("load_schema fails exactly when parsing fails");
  if (!registry) return;

  const byte_vector& written = expect_success(write_schema(*registry), "a loaded schema writes back");
  const schema_registry& reloaded = expect_success(load_schema(written), "a written schema loads again");
  // Enums and variants compare as ordered lines. Structs compare by name lookup, since the writer
  // may reorder them.
  if (enum_lines(reloaded) != enum_lines(*registry)) violated("the enums survive writing and loading");
  if (variant_lines(reloaded) != variant_lines(*registry))
    violated("the variants survive writing and loading");
  if (!same_structs(*registry, reloaded)) violated("the structs survive writing and loading");
  const byte_vector& rewritten = expect_success(write_schema(reloaded), "a reloaded schema writes back");
  // Only the sizes of the two writes are compared, not their bytes.
  if (rewritten.size() != written.size())
    violated("writing a reloaded schema gives a document of the same size");
}

void write_seeds(seed_folder& seeds) {
  // The document written for an empty registry.
  seeds.add("empty.schema", write_schema(schema_registry()));

  schema_document world;
  // The values include a negative and a large enum number, beside the small ones.
  world.enums = {{"EOrientation", {{"Up", 0}, {"Down", 1}, {"Far", -7}, {"Big", 100000}}}};
  world.variants = {{"Component", {"Light", "Door"}}};
  // Chunk names Brick before Brick is declared, and Brick names Vector3i later still. The writer
  // then has to put these structs into dependency order. The members cover the value, array,
  // flat_array and map kinds, including a map keyed by str.
  world.structs = {
      {"Chunk",
       {field("Bricks", property_kind::flat_array, "Brick"), field("Owners", property_kind::array, "str"),
        field("Props", property_kind::map, "Component", "str"), field("Index", property_kind::value, "u32")}},
      {"Brick",
       {field("Position", property_kind::value, "Vector3i"),
        field("Facing", property_kind::value, "EOrientation")}},
      {"Vector3i",
       {field("X", property_kind::value, "i32"), field("Y", property_kind::value, "i32"),
        field("Z", property_kind::value, "i32")}},
      {"Light", {field("Brightness", property_kind::value, "f32")}},
      {"Door", {field("Open", property_kind::value, "bool")}},
  };
  seeds.add("world.schema", write_schema(schema_registry(world)));

  schema_document cycle;
  // A and B refer to each other, through an array and through a map keyed by A, so no dependency
  // order exists.
  cycle.structs = {{"A", {field("b", property_kind::array, "B")}},
                   {"B", {field("a", property_kind::map, "A", "A")}}};
  seeds.add("cycle.schema", write_schema(schema_registry(cycle)));

  // The older form of two tables, enums and structs, with a duplicate struct that replaces the first.
  msgpack_writer two_tables;
  // Outer array of two maps: the enum table first, then the struct table.
  two_tables.write_array_header(2);
  two_tables.write_map_header(1);
  two_tables.write_str("E");
  two_tables.write_map_header(1);
  two_tables.write_str("A");
  two_tables.write_int(-1);
  two_tables.write_map_header(2);
  // Writes the same struct name "S" twice, each time with one member x typed u8 and then f64.
  for (const char* type : {"u8", "f64"}) {
    two_tables.write_str("S");
    two_tables.write_map_header(1);
    two_tables.write_str("x");
    two_tables.write_str(type);
  }
  seeds.add("two_tables.schema", std::move(two_tables).finish());
}

}  // namespace kovel::fuzz
