// Small saves that ask a load for far more memory than they store: each is refused as too large to load
// while the process holds no more than the load's allowance, whichever of its allocations crosses it.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <malloc.h>

#include <functional>
#include <string>

#include "save/world/world_loader.hpp"
#include "tests/save/world/decoded_file.hpp"
#include "tools/allocation_probe/allocation_probe.hpp"
#include "tools/allocation_probe/peak_memory.hpp"
#include "tools/save_builder/hostile_saves.hpp"
#include "tools/save_builder/msgpack_emitter.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

constexpr std::uint64_t lowered_allowance = 32 << 20;
const std::string refused_suffix = fmt::format("may build at most {}", lowered_allowance);

// What a load on two threads adds to the peak resident set: its allowance and what the C libraries below
// it (zstd's contexts) and the threads' stacks take outside it.
constexpr std::uint64_t resident_slack = 16 << 20;

// AddressSanitizer's shadow and quarantine hold memory of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool resident_set_measures_the_load = false;
#else
constexpr bool resident_set_measures_the_load = true;
#endif

TEST(bounded_load, saves_asking_for_more_than_the_allowance_are_refused_within_it) {
  const struct {
    const char* name;
    std::function<virtual_fs()> build;
  } cases[] = {
      // Eight grids share one index whose map of a million pairs is decoded once: about 100 MB.
      {"shared index with an extra map",
       [] { return support::with_grid_index_shared(support::index_with_extra_map(1'000'000), 8); }},
      {"packed entity indices",
       [] { return support::place_save(support::packed_entity_indices(2'000'000).files()); }},
      // Records of 24 bytes: 48 MB.
      {"component instance count",
       [] { return support::place_save(support::component_instance_count(2'000'000).files()); }},
      {"schema of empty names",
       [] { return support::place_save(support::schema_of_empty_names(2'000'000).files()); }},
      // Above the allowance in plain bytes: refused whether the blob is held once or twice on its way.
      {"padded global data",
       [] { return support::place_save(support::padded_global_data(36 << 20).files()); }},
      {"shared padded index",
       [] { return support::with_grid_index_shared(support::padded_index(36 << 20), 8); }},
  };
  for (const auto& c : cases) {
    const virtual_fs fs = c.build();
    ASSERT_LT(fs.stored_total(), 4096u) << c.name;
    reset_peak_memory();
    const std::uint64_t before = status_kib("VmRSS:") << 10;
    const auto loaded = load_world(fs, 2, lowered_allowance);
    const std::uint64_t peak = status_kib("VmHWM:") << 10;
    ASSERT_FALSE(loaded) << c.name;
    EXPECT_EQ(loaded.error().code, error_code::too_large_to_load) << c.name << ": " << message_of(loaded);
    EXPECT_TRUE(message_of(loaded).starts_with("too large to load: ")) << message_of(loaded);
    EXPECT_NE(message_of(loaded).find(refused_suffix), std::string::npos) << message_of(loaded);
    if (resident_set_measures_the_load) {
      EXPECT_LT(peak - before, lowered_allowance + resident_slack) << c.name;
    }
  }
}

// No reader looks ahead at what a schema document will hold, yet a load cannot hold more of it than its
// allowance: the allocation that would pass it is refused where it is made. The same save loads when the
// allowance has room for it.
TEST(bounded_load, an_allocation_no_check_looked_ahead_at_is_refused) {
  constexpr std::uint32_t names = 2'000'000;
  const virtual_fs fs = support::place_save(support::schema_of_empty_names(names).files());
  ASSERT_TRUE(load_world(fs, 1));

  allocation_probe probe;
  const auto loaded = load_world(fs, 1, lowered_allowance);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().code, error_code::too_large_to_load);
  EXPECT_TRUE(message_of(loaded).starts_with("too large to load: the records and buffers of the load need "))
      << message_of(loaded);
  EXPECT_TRUE(message_of(loaded).ends_with(refused_suffix)) << message_of(loaded);
  EXPECT_GE(probe.largest(), names * sizeof(std::string));  // the member list, asked for and refused
}

// Four chunks whose decoded values take about `values` x 40 bytes each (a member no reader interprets,
// msgpack integers), each its own blob.
virtual_fs chunks_of_values(std::int16_t side, std::uint32_t values) {
  support::test_save save = support::plate_floor(side, 64, true, support::column_encoding::msgpack);
  for (auto& [chunk, file] : save.grid("1").bricks) {
    support::msgpack_emitter extra;
    extra.array_header(values);
    byte_vector bytes = extra.take();
    bytes.resize(bytes.size() + values, 0);  // each value the fixint 0
    file.body.array("Extra", "u8", {});
    file.body.value("Extra") = support::test_value::raw(std::move(bytes));
  }
  return support::place_save(save.files());
}

// Four chunks of about 10 MB of values each, decoded by four workers at once. How their allocations
// interleave varies from run to run, but not the outcome: with room for one chunk at a time the save loads,
// and with room for none the refusal names the first chunk listed.
TEST(bounded_load, the_outcome_does_not_depend_on_how_the_workers_interleave) {
  const virtual_fs fs = chunks_of_values(2, 250'000);
  for (int run = 0; run < 3; ++run) {
    EXPECT_TRUE(load_world(fs, 4, 25 << 20)) << run;
    const auto refused = load_world(fs, 4, 8 << 20);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(
        message_of(refused).starts_with("too large to load: World/0/Bricks/Grids/1/Chunks/0_0_0.mps (the "
                                        "values and columns of the brick chunk need "))
        << message_of(refused);
  }
}

// A load's outcome as text: "loaded", or the message of its refusal.
std::string outcome_of(const virtual_fs& fs, unsigned workers, std::uint64_t memory, std::uint64_t work) {
  const auto loaded = load_world(fs, workers, memory, work);
  return loaded ? "loaded" : message_of(loaded);
}

// The least allowance below `high` with which `loads` holds, to within `step`.
template <typename Loads>
std::uint64_t least_allowance(std::uint64_t high, std::uint64_t step, const Loads& loads) {
  std::uint64_t low = 0;
  while (high - low > step) {
    const std::uint64_t middle = low + (high - low) / 2;
    (loads(middle) ? high : low) = middle;
  }
  return high;
}

// Worlds decoded near the load's allowances, where how the workers interleave decides what a parallel pass
// holds and does at once: chunks of very different sizes, and chunks each of which fits the allowance while
// two at once do not. Each pair of allowances has the outcome of one worker, the same text on two and four
// workers in every run, even where the parallel pass is dropped and made again (its work must not count
// twice, nor its refusals stay).
TEST(bounded_load, worlds_near_their_allowances_have_the_outcome_of_one_worker) {
  const struct {
    const char* name;
    virtual_fs fs;
  } worlds[] = {
      {"uneven plate row",
       support::place_save(support::uneven_plate_row(6, 64, 8, support::column_encoding::msgpack).files())},
      {"chunks that fit one at a time", chunks_of_values(2, 40'000)},
  };
  constexpr std::uint64_t ample = std::uint64_t{1} << 30, mib = 1 << 20;
  for (const auto& [name, fs] : worlds) {
    const std::uint64_t work = least_allowance(
        ample, 16 << 10, [&](std::uint64_t w) { return load_world(fs, 1, ample, w).has_value(); });
    const std::uint64_t memory = least_allowance(
        ample, 64 << 10, [&](std::uint64_t m) { return load_world(fs, 1, m, ample).has_value(); });
    for (const std::uint64_t m : {memory - mib, memory, memory + mib, memory + 4 * mib}) {
      for (const std::uint64_t w : {work - (64 << 10), work, work + mib}) {
        const std::string expected = outcome_of(fs, 1, m, w);
        for (const unsigned workers : {2u, 4u}) {
          for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(outcome_of(fs, workers, m, w), expected)
                << name << ": " << workers << " workers, run " << run << ", memory " << m << ", work " << w;
          }
        }
      }
    }
  }
}

// A refusal's figures count the sizes the load asked for, not what the heap made of them: the same refusal
// reads the same whether the heap maps large blocks afresh or carves them from its arenas.
TEST(bounded_load, a_refusal_reads_the_same_whatever_the_heap_maps) {
  const virtual_fs fs = chunks_of_values(2, 40'000);
  constexpr std::uint64_t memory = 2 << 20, work = std::uint64_t{1} << 30;
  const std::string expected = outcome_of(fs, 1, memory, work);
  ASSERT_TRUE(expected.starts_with("too large to load: ") && expected.contains(" need ")) << expected;
  for (const int threshold : {64 << 10, 32 << 20}) {
    mallopt(M_MMAP_THRESHOLD, threshold);  // refused under AddressSanitizer, whose heap maps on its own
    EXPECT_EQ(outcome_of(fs, 1, memory, work), expected) << threshold;
    EXPECT_EQ(outcome_of(fs, 2, memory, work), expected) << threshold;
  }
  mallopt(M_MMAP_THRESHOLD, 128 << 10);  // the default; no longer adjusted as mapped blocks are freed
}

// A file of the grids that no listing names is read at the end of the load, once the grids' workers are gone:
// the load holds what it held on one worker, and its least allowance, and the refusal just below it, are
// the same on any number of workers.
TEST(bounded_load, a_file_read_after_the_grids_has_the_outcome_of_one_worker) {
  support::test_save save = support::plate_floor(2, 16, true, support::column_encoding::msgpack);
  save.extra_files.push_back({"World/0/Bricks/Grids/1/Chunks/9_9_9.mps", byte_vector(4 << 20, 0)});
  const virtual_fs fs = support::place_save(save.files());
  constexpr std::uint64_t work = std::uint64_t{1} << 30;
  const std::uint64_t memory =
      least_allowance(64 << 20, 1, [&](std::uint64_t m) { return load_world(fs, 1, m, work).has_value(); });
  const std::string refused = outcome_of(fs, 1, memory - 1, work);
  ASSERT_TRUE(refused.starts_with("too large to load: ")) << refused;
  for (const unsigned workers : {2u, 4u}) {
    EXPECT_EQ(outcome_of(fs, workers, memory, work), "loaded") << workers;
    EXPECT_EQ(outcome_of(fs, workers, memory - 1, work), refused) << workers;
  }
}

// A parallel pass refused for memory is dropped with its refusal: a damaged chunk the pass made again on one
// thread reaches fails the load with its own error, on any number of workers, never with the refusal.
TEST(bounded_load, a_damaged_chunk_after_a_dropped_pass_keeps_its_own_error) {
  virtual_fs fs = chunks_of_values(2, 250'000);
  const auto last = fs.resolve_file("World/0/Bricks/Grids/1/Chunks/1_1_0.mps");
  ASSERT_TRUE(last);
  fs.blobs.at(static_cast<std::size_t>(fs.files[static_cast<std::size_t>(*last)].blob)).data.back() ^= 0x5a;
  constexpr std::uint64_t room_for_one_chunk = 25 << 20;
  const auto alone = load_world(fs, 1, room_for_one_chunk);
  ASSERT_FALSE(alone);
  EXPECT_NE(alone.error().code, error_code::too_large_to_load) << message_of(alone);
  EXPECT_NE(message_of(alone).find("1_1_0.mps"), std::string::npos) << message_of(alone);
  for (const unsigned workers : {2u, 4u}) {
    for (int run = 0; run < 3; ++run) {
      EXPECT_EQ(message_of(load_world(fs, workers, room_for_one_chunk)), message_of(alone))
          << workers << " workers, run " << run;
    }
  }
}

}  // namespace
}  // namespace kovel
