/*
 * Tests read_global_data, which reads the global name tables from a placed save, together with the
 * helpers beside it: load_schema_file, collect_extra_fields, take_extra_fields, find_member and
 * format_guid. Each table test starts from a global data record built from full_tables. It then
 * removes or replaces one member, places the save's files and reads them back. Failures are
 * compared by the exact text message_of gives, naming the error kind, the table and the position.
 */
#include "save/world/world_tables.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "save/schema/value_access.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/guid_text.hpp"
#include "save/world/schema_file.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every list holds at least one name, so a test can change one list while the rest still read. The
// length test appends at index size(): 2 for the two-name lists and 1 for the one-name lists.
const support::global_tables full_tables{
    .entity_type_names = {"Entity_Wheel", "Entity_Ball"},
    .entity_data_class_names = {"BRWheelData", "None"},
    .basic_brick_asset_names = {"B_1x1_Round"},
    .procedural_brick_asset_names = {"PB_DefaultBrick", "PB_DefaultRamp"},
    .material_asset_names = {"BMC_Plastic"},
    .component_type_names = {"Component_Button"},
    .component_data_struct_names = {"BRButtonData"},
    .component_wire_port_names = {"bPressed"},
    .external_asset_references = {{"BrickType", "B_Gift"}, {"Material", "BMC_Glow"}},
};

// Reads only the global data from the files the save places.
save_result<world_tables> read_tables(const support::test_save& save) {
  return read_global_data(support::place_save(save.files()));
}

// Swaps in the given record as the save's global data file and keeps every other file as test_save
// makes it.
support::test_save save_with(support::record global) {
  support::test_save save;
  save.global_data = support::data_file{std::move(global)};
  return save;
}

TEST(read_global_data, fills_every_list_and_keeps_unknown_members) {
  support::record global = support::global_data_record(full_tables);
  // Version is a member no table reads, so it must come back in other_fields as a u32 7, the only
  // extra field.
  global.member("Version", "u32", 7);
  const auto tables = read_tables(save_with(std::move(global)));
  ASSERT_TRUE(tables) << message_of(tables);
  EXPECT_THAT(tables->entity_type_names, ElementsAre("Entity_Wheel", "Entity_Ball"));
  EXPECT_THAT(tables->entity_data_class_names, ElementsAre("BRWheelData", "None"));
  EXPECT_THAT(tables->basic_brick_asset_names, ElementsAre("B_1x1_Round"));
  EXPECT_THAT(tables->procedural_brick_asset_names, ElementsAre("PB_DefaultBrick", "PB_DefaultRamp"));
  EXPECT_THAT(tables->material_asset_names, ElementsAre("BMC_Plastic"));
  EXPECT_THAT(tables->component_type_names, ElementsAre("Component_Button"));
  EXPECT_THAT(tables->component_data_struct_names, ElementsAre("BRButtonData"));
  EXPECT_THAT(tables->component_wire_port_names, ElementsAre("bPressed"));
  ASSERT_EQ(tables->external_asset_references.size(), 2u);
  EXPECT_EQ(tables->external_asset_references[1].asset_type, "Material");
  EXPECT_EQ(tables->external_asset_references[1].asset_name, "BMC_Glow");
  ASSERT_EQ(tables->other_fields.size(), 1u);
  const schema_value* version = tables->other_fields.find("Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(*version, schema_value(std::uint32_t{7}));
}

TEST(read_global_data, reads_a_document_without_members_as_empty_tables) {
  // A record with no members at all reads as empty lists, not as an error.
  const auto tables = read_tables(save_with(support::record("BRSavedGlobalDataSoA")));
  ASSERT_TRUE(tables) << message_of(tables);
  EXPECT_THAT(tables->entity_type_names, IsEmpty());
  EXPECT_THAT(tables->component_wire_port_names, IsEmpty());
  EXPECT_THAT(tables->external_asset_references, IsEmpty());
  EXPECT_EQ(tables->other_fields.size(), 0u);
}

TEST(read_global_data, ignores_asset_references_that_are_not_an_array_and_never_keeps_them) {
  support::record global = support::global_data_record(full_tables);
  // ExternalAssetReferences given as a u32 yields no references, and it is also kept out of
  // other_fields: both sizes are 0.
  global.remove("ExternalAssetReferences").member("ExternalAssetReferences", "u32", 3);
  const auto tables = read_tables(save_with(std::move(global)));
  ASSERT_TRUE(tables) << message_of(tables);
  EXPECT_THAT(tables->external_asset_references, IsEmpty());
  EXPECT_EQ(tables->other_fields.size(), 0u);
}

support::record with_asset_reference(support::field_def element_first, support::test_value first,
                                     support::field_def element_second, support::test_value second) {
  // Builds the other tables empty and replaces ExternalAssetReferences with a single
  // BRSavedPrimaryAssetId element whose two fields and values the caller chooses.
  support::record global = support::global_data_record({});
  const auto element =
      support::make_struct("BRSavedPrimaryAssetId", {std::move(element_first), std::move(element_second)});
  global.remove("ExternalAssetReferences")
      .array("ExternalAssetReferences", element,
             {support::test_value::of({std::move(first), std::move(second)})});
  return global;
}

TEST(read_global_data, reports_each_failure_with_its_code_and_context) {
  support::record non_string_names = support::global_data_record(full_tables);
  non_string_names.remove("BasicBrickAssetNames").array("BasicBrickAssetNames", "u32", {1, 2});
  support::record undecodable = support::global_data_record(full_tables);
  // Replaces MaterialAssetNames's encoded value with a single raw byte so the data file fails to
  // decode; only the start of that message is checked, at the end.
  undecodable.value("MaterialAssetNames") = support::test_value::raw({0xc0});

  support::test_save no_schema;
  // omitted_paths leaves the named file out of the placed save: first the schema, then the data.
  no_schema.omitted_paths = {"World/0/GlobalData.schema"};
  support::test_save no_data;
  no_data.omitted_paths = {"World/0/GlobalData.mps"};

  const struct {
    const char* name;
    support::test_save save;
    std::string message;
  } cases[] = {
      {"names hold a number", save_with(non_string_names),
       "unexpected type: BasicBrickAssetNames holds a non-string"},
      {"reference name not a text",
       save_with(
           with_asset_reference({"PrimaryAssetType", "str"}, "Material", {"PrimaryAssetName", "u32"}, 4)),
       "unknown world asset: asset reference is not a string"},
      {"reference without a type",
       save_with(with_asset_reference({"Other", "str"}, "x", {"PrimaryAssetName", "str"}, "BMC_Glow")),
       "unknown world asset: malformed asset reference"},
      {"no schema", no_schema, "path not found: World/0/GlobalData.schema (World/0/GlobalData.schema)"},
      {"no data", no_data, "path not found: World/0/GlobalData.mps"},
  };
  // Each case must fail with exactly its message; the missing schema repeats its path in
  // parentheses, and the missing data file does not.
  for (const auto& c : cases) EXPECT_EQ(message_of(read_tables(c.save)), c.message) << c.name;

  const auto failed = read_tables(save_with(undecodable));
  ASSERT_FALSE(failed);
  // The detail of a decode failure begins with the file name and an opening parenthesis.
  EXPECT_THAT(failed.error().detail, ::testing::StartsWith("GlobalData.mps ("));
}

// Every table holds names of up to 1024 bytes, as a save's folders and files do, and refuses a longer one by
// its table, position and length.
TEST(read_global_data, refuses_a_name_longer_than_a_file_name_in_any_table) {
  // A name of 1024 bytes must read, and one of 1025 bytes must be refused.
  const std::string longest(1024, 'n'), over(1025, 'o');
  using tables = support::global_tables;
  const struct {
    const char* table;
    void (*set)(tables&, const std::string&);
    std::size_t index;
  } cases[] = {
      {"EntityTypeNames", [](tables& t, const std::string& n) { t.entity_type_names.push_back(n); }, 2},
      {"EntityDataClassNames",
       [](tables& t, const std::string& n) { t.entity_data_class_names.push_back(n); }, 2},
      {"BasicBrickAssetNames",
       [](tables& t, const std::string& n) { t.basic_brick_asset_names.push_back(n); }, 1},
      {"ProceduralBrickAssetNames",
       [](tables& t, const std::string& n) { t.procedural_brick_asset_names.push_back(n); }, 2},
      {"MaterialAssetNames", [](tables& t, const std::string& n) { t.material_asset_names.push_back(n); }, 1},
      {"ComponentTypeNames", [](tables& t, const std::string& n) { t.component_type_names.push_back(n); }, 1},
      {"ComponentDataStructNames",
       [](tables& t, const std::string& n) { t.component_data_struct_names.push_back(n); }, 1},
      {"ComponentWirePortNames",
       [](tables& t, const std::string& n) { t.component_wire_port_names.push_back(n); }, 1},
      {"ExternalAssetReferences",
       [](tables& t, const std::string& n) { t.external_asset_references.emplace_back("BrickType", n); }, 2},
      {"ExternalAssetReferences",
       [](tables& t, const std::string& n) { t.external_asset_references.emplace_back(n, "B_Gift"); }, 2},
  };
  for (const auto& c : cases) {
    // Both copies start from full_tables, so the only difference between them is the length of the
    // appended name.
    tables at_limit = full_tables, beyond = full_tables;
    c.set(at_limit, longest);
    c.set(beyond, over);
    support::test_save save;
    save.set_tables(at_limit);
    EXPECT_TRUE(read_tables(save)) << c.table << ": " << message_of(read_tables(save));
    save.set_tables(beyond);
    EXPECT_EQ(
        message_of(read_tables(save)),
        fmt::format("out of range: {} {}: name of 1025 bytes is longer than 1024 bytes", c.table, c.index));
  }
}

TEST(load_schema_file, returns_a_parse_error_unchanged) {
  support::test_save save;
  // Two bytes that do not parse as a schema, placed where the global data schema belongs.
  save.extra_files.push_back({"World/0/GlobalData.schema", {0x01, 0x02}});
  const auto registry = load_schema_file(support::place_save(save.files()), "World/0/GlobalData.schema");
  ASSERT_FALSE(registry);
  // The error passes through unchanged: it equals what load_schema gives for the same bytes.
  EXPECT_EQ(registry.error(), load_schema(byte_vector{0x01, 0x02}).error());
}

TEST(collect_extra_fields, copies_unknown_members_in_order_and_replaces_in_place) {
  support::record r("BRSavedThing");
  r.member("A", "u32", 1).member("B", "str", "b").member("C", "u8", 3);
  const decoded_file file = decode_file(support::data_file{r});

  field_map all;
  // C already holds an older string, so collecting must replace it in place and not append a
  // second C.
  all.insert_or_assign("C", schema_value(std::string("older")));
  collect_extra_fields(file.registry, file.value, {}, all);
  // C keeps its first position with the record's u8 3, and A and B are appended after it in record
  // order.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.entries()[0].key, "C");
  EXPECT_EQ(all.entries()[0].value, schema_value(std::uint8_t{3}));
  EXPECT_EQ(all.entries()[1].key, "A");
  EXPECT_EQ(all.entries()[2].key, "B");

  field_map some;
  const std::string_view known[] = {"A", "C"};
  // Members named in known are skipped, leaving only B.
  collect_extra_fields(file.registry, file.value, known, some);
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some.entries()[0].key, "B");

  field_map none;
  // A value that is not a struct adds nothing.
  collect_extra_fields(file.registry, schema_value(std::uint32_t{1}), {}, none);
  EXPECT_EQ(none.size(), 0u);
}

// A large member no reader interprets is handed over, not held twice.
TEST(take_extra_fields, moves_unknown_members_and_leaves_known_ones) {
  support::record r("BRSavedThing");
  r.member("A", "u32", 1).member("Big", "str", std::string(1 << 20, 'x'));
  decoded_file file = decode_file(support::data_file{r});
  const std::string_view known[] = {"A"};
  field_map extra;
  allocation_probe probe;
  // Moving the 1 MiB string must allocate under 4096 bytes, so it is handed over and not copied.
  take_extra_fields(file.registry, file.value, known, extra);
  EXPECT_LT(probe.total(), std::size_t{4096});
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra.entries()[0].value.get_if<std::string>()->size(), std::size_t{1} << 20);
  // The known member A stays in the decoded value and still reads as 1.
  EXPECT_EQ(*get_integer_field(file.registry.names(), file.value, "A"), 1);
}

TEST(find_member, changes_the_first_member_of_a_name_in_place) {
  // Two members share name 4, so the first one must be the one changed.
  struct_value value{0, {{4, schema_value(std::uint8_t{1})}, {4, schema_value(std::uint8_t{2})}}};
  schema_value* found = find_member(value, 4);
  ASSERT_NE(found, nullptr);
  *found = schema_value(true);
  EXPECT_EQ(value.members[0].value, schema_value(true));
  // A name no member has gives null.
  EXPECT_EQ(find_member(value, 5), nullptr);
}

TEST(format_guid, prints_the_four_words_as_a_128_bit_id) {
  // Each word prints as lowercase hex padded to 8 digits.
  EXPECT_EQ(format_guid({0, 0, 0, 0}), "00000000-0000-0000-0000-000000000000");
  // Words 1 and 2 are each split into two groups of 4 digits, and word 3 runs on after word 2's
  // low half: "cba9" followed by "00000001".
  EXPECT_EQ(format_guid({0x12345678, 0x9abcdef0, 0x0fedcba9, 0x00000001}),
            "12345678-9abc-def0-0fed-cba900000001");
}

}  // namespace
}  // namespace kovel
