/*
 * Tests the reader that turns a decoded wire chunk record into its four port lists: both column
 * encodings, absent and unknown members, cutting remote chunk indices to 16 bits, and the messages
 * for malformed ports. Every case goes through read_wires, which reads each record twice and
 * requires both reads to agree before the test checks the by-value result. The first read uses the
 * fully decoded value and the second uses a decode that gathers the ports into columns.
 * full_wire_chunk supplies the populated chunk that most cases start from or alter.
 */
#include "save/world/wire_chunk_reader.hpp"

#include <gtest/gtest.h>

#include "tests/save/world/decoded_file.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {
namespace {

using support::both_encodings;
using support::column_encoding;
using support::test_value;

// The coordinate passed to every read; the first test checks it comes back unchanged as the
// chunk's coord.
constexpr chunk_coord wire_chunk_coord{0, 1, -2};

// A chunk read from its decoded value, checked against a decode that gathers its ports into columns, which
// must give the same lists or the same error.
save_result<wire_chunk> read_wires(const support::record& chunk_record) {
  const decoded_file decoded = decode_file(support::data_file{chunk_record});
  auto by_value = read_wire_chunk(decoded.registry, decoded.value, wire_chunk_coord);
  // The gathering decode's budget is sized from this one file's encoded bytes.
  decode_budget budget(decoded.bytes.size());
  auto root = decode_gathering(decoded.registry, chunk_record.name(), decoded.bytes, budget, wire_port_requests);
  EXPECT_TRUE(root) << message_of(root);
  // A failed gathering decode is already recorded as a test failure; the by-value result is still
  // returned so the caller's own checks run on it.
  if (!root) return by_value;
  const auto gathered = read_wire_chunk(decoded.registry, std::move(*root), wire_chunk_coord);
  // Comparing messages covers two failures as well as two successes: the gathered read must fail
  // with the same text, not merely fail.
  EXPECT_EQ(message_of(gathered), message_of(by_value));
  if (gathered && by_value) {
    EXPECT_EQ(gathered->remote_wire_sources, by_value->remote_wire_sources);
    EXPECT_EQ(gathered->local_wire_sources, by_value->local_wire_sources);
    EXPECT_EQ(gathered->remote_wire_targets, by_value->remote_wire_targets);
    EXPECT_EQ(gathered->local_wire_targets, by_value->local_wire_targets);
    // Extra fields are compared by count only, not by content.
    EXPECT_EQ(gathered->extra_fields.size(), by_value->extra_fields.size());
  }
  return by_value;
}

support::wire_chunk full_wire_chunk() {
  support::wire_chunk chunk;
  chunk.remote_sources = std::vector<support::remote_wire_port>{{7, {-1, 2, 300}, {40, 2, 1}}};
  chunk.local_sources = std::vector<support::wire_port>{{1, 2, 3}, {4, 5, 6}};
  // The remote target carries large values, 70000 and 65535, and the expected lists show them read
  // back whole.
  chunk.remote_targets = std::vector<support::wire_port>{{70000, 65535, 0}};
  chunk.local_targets = std::vector<support::wire_port>{{9, 8, 7}};
  // The flags are written, yet the test expects them in no port list and not among the extra
  // fields.
  chunk.pending_propagation_flags = std::vector<std::uint8_t>{0xff};
  return chunk;
}

TEST(read_wire_chunk, reads_the_four_port_lists_the_same_in_both_encodings) {
  for (column_encoding encoding : both_encodings) {
    const auto chunk = read_wires(support::wire_chunk_record(full_wire_chunk(), encoding));
    ASSERT_TRUE(chunk) << message_of(chunk);
    EXPECT_EQ(chunk->chunk, wire_chunk_coord);
    ASSERT_EQ(chunk->remote_wire_sources.size(), 1u);
    EXPECT_EQ(chunk->remote_wire_sources[0], (remote_wire_port{7, {-1, 2, 300}, {40, 2, 1}}));
    EXPECT_EQ(chunk->local_wire_sources, (std::vector<wire_port>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(chunk->remote_wire_targets, (std::vector<wire_port>{{70000, 65535, 0}}));
    EXPECT_EQ(chunk->local_wire_targets, (std::vector<wire_port>{{9, 8, 7}}));
    EXPECT_EQ(chunk->extra_fields.size(), 0u);  // PendingPropagationFlags leaves no trace
  }
}

TEST(read_wire_chunk, gives_empty_lists_for_absent_members_and_keeps_unknown_ones) {
  // An empty chunk record gains one member no reader knows. It must come back as the only extra
  // field while all four lists read as empty.
  support::record r = support::wire_chunk_record({}, column_encoding::packed);
  r.member("Version", "u8", 2);
  const auto chunk = read_wires(r);
  ASSERT_TRUE(chunk) << message_of(chunk);
  EXPECT_TRUE(chunk->remote_wire_sources.empty());
  EXPECT_TRUE(chunk->local_wire_sources.empty());
  EXPECT_TRUE(chunk->remote_wire_targets.empty());
  EXPECT_TRUE(chunk->local_wire_targets.empty());
  ASSERT_EQ(chunk->extra_fields.size(), 1u);
  EXPECT_EQ(chunk->extra_fields.entries()[0].key, "Version");
}

TEST(read_wire_chunk, cuts_remote_chunk_indices_to_16_bits) {
  using support::make_struct;
  // Declares the remote port's chunk index axes as i32, so the record can store a value beyond 16
  // bits.
  const auto wide_index = make_struct("BRSavedWideChunkIndex", {{"X", "i32"}, {"Y", "i32"}, {"Z", "i32"}});
  const auto remote = make_struct("BRSavedRemoteWirePort", {{"GridPersistentIndex", "u32"},
                                                            {"ChunkIndex", wide_index},
                                                            {"BrickIndexInChunk", "u32"},
                                                            {"ComponentTypeIndex", "u16"},
                                                            {"PortIndex", "u16"}});
  for (column_encoding encoding : both_encodings) {
    support::record r("BRSavedWireChunkSoA");
    r.array("RemoteWireSources", remote, {test_value::of({3, test_value::of({-1, 2, 70000}), 1, 2, 3})},
            encoding);
    const auto chunk = read_wires(r);
    ASSERT_TRUE(chunk) << message_of(chunk);
    // Z is written as 70000, which is 65536 + 4464, so keeping the low 16 bits gives 4464. X is -1
    // and stays -1, so the cut value is read as signed.
    EXPECT_EQ(chunk->remote_wire_sources.at(0).chunk, (chunk_coord{-1, 2, 4464}));
  }
}

TEST(read_wire_chunk, reports_malformed_ports_with_the_member_as_context) {
  using support::make_struct;
  const auto port_without_index =
      make_struct("BRSavedPortWithoutIndex", {{"BrickIndexInChunk", "u32"}, {"ComponentTypeIndex", "u16"}});
  const auto remote_without_index =
      make_struct("BRSavedRemoteWithoutIndex", {{"GridPersistentIndex", "u32"},
                                                {"ChunkIndex", support::saved_types::chunk_3d_index()},
                                                {"BrickIndexInChunk", "u32"},
                                                {"ComponentTypeIndex", "u16"}});
  const auto remote_bare =
      make_struct("BRSavedRemoteBare", {{"GridPersistentIndex", "u32"}, {"BrickIndexInChunk", "u32"}});
  // Builds the full chunk in msgpack, then replaces one member with a one-element array of the
  // given element type and value.
  auto replaced = [](std::string_view name, support::type_ref element, test_value value) {
    support::record r = support::wire_chunk_record(full_wire_chunk(), column_encoding::msgpack);
    r.remove(name).array(std::string(name), std::move(element), {std::move(value)});
    return r;
  };
  // The cases are a port without PortIndex, an element that is a plain u32, and a remote port
  // without PortIndex, which all name their member. A remote port without ChunkIndex instead gets
  // a message about the index with no member name.
  const struct {
    support::record chunk;
    std::string message;
  } cases[] = {
      {replaced("LocalWireTargets", port_without_index, test_value::of({1, 2})),
       "invalid chunk: LocalWireTargets (malformed wire port)"},
      {replaced("LocalWireSources", "u32", 1), "invalid chunk: LocalWireSources (malformed wire port)"},
      {replaced("RemoteWireSources", remote_without_index,
                test_value::of({1, test_value::of({1, 2, 3}), 1, 2})),
       "invalid chunk: RemoteWireSources (malformed wire port)"},
      {replaced("RemoteWireSources", remote_bare, test_value::of({1, 2})),
       "invalid chunk: malformed remote wire chunk index"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(read_wires(c.chunk)), c.message);
}

}  // namespace
}  // namespace kovel
