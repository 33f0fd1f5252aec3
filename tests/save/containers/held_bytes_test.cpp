// The bytes a save holds, from which its load is bounded: a world's pages and its log's valid frames, never
// a sparse file's holes, padding past the pages SQLite reads, or more than the file has allocated; and the
// ceiling of half the machine's memory over every allowance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "save/containers/load_limits.hpp"
#include "save/containers/save_size.hpp"
#include "tests/support/interrupted_save.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using namespace support;

constexpr std::uint64_t mib = std::uint64_t{1} << 20;
constexpr std::uint64_t gib = std::uint64_t{1} << 30;

void append_zeros(const std::string& path, std::size_t count) {
  std::ofstream(path, std::ios::binary | std::ios::app)
      .write(std::string(count, '\0').data(), static_cast<std::streamsize>(count));
}

// The file at `path` made `grown` bytes longer: by a hole, or by zeros written.
std::string grown_copy(const std::string& path, const std::string& copy, std::uint64_t grown, bool sparse) {
  std::filesystem::copy_file(path, copy);
  if (sparse)
    std::filesystem::resize_file(copy, std::filesystem::file_size(copy) + grown);
  else
    append_zeros(copy, static_cast<std::size_t>(grown));
  return copy;
}

TEST(save_held_bytes, a_hole_or_padding_adds_nothing_to_a_world_or_an_archive) {
  scratch_folder folder;
  const std::string world = folder.file("w.brdb"), archive = folder.file("p.brz");
  write_save_brdb(sample_world().files(), world);
  write_save_brz(sample_world().files(), archive);
  const std::uint64_t world_size = std::filesystem::file_size(world);
  EXPECT_EQ(save_held_bytes(world, true), world_size);
  EXPECT_EQ(save_held_bytes(archive, false), std::filesystem::file_size(archive));

  // A world's padding is past its page count, which SQLite never reads.
  EXPECT_EQ(save_held_bytes(grown_copy(world, folder.file("sparse.brdb"), 64 * gib, true), true), world_size);
  EXPECT_EQ(save_held_bytes(grown_copy(world, folder.file("padded.brdb"), 1 << 20, false), true), world_size);
  // An archive is measured by what it has allocated here; its reader lowers the bound to its index and
  // blobs (open_save's tests).
  EXPECT_LE(save_held_bytes(grown_copy(archive, folder.file("sparse.brz"), 64 * gib, true), false),
            std::filesystem::file_size(archive) + 4096);

  // Pages the header does not count, whose hole the file system did not allocate.
  std::string bytes(100, '\0');
  std::ifstream(world, std::ios::binary).read(bytes.data(), 100);
  bytes[92] = static_cast<char>(bytes[92] + 1);  // the header's page count is no longer valid
  const std::string stale = grown_copy(world, folder.file("stale.brdb"), 64 * gib, true);
  std::fstream(stale, std::ios::binary | std::ios::in | std::ios::out).write(bytes.data(), 100);
  EXPECT_LE(save_held_bytes(stale, true), world_size + 4096);
}

TEST(save_held_bytes, a_log_counts_its_frames_up_to_its_last_valid_commit) {
  scratch_folder source, folder;
  write_save_brdb(sample_world().files(), source.file("w.brdb"));
  const std::string world = folder.file("w.brdb"), log = world + "-wal";
  write_world_into_log(source.file("w.brdb"), world);
  const std::uint64_t log_size = std::filesystem::file_size(log);
  const std::uint64_t held = save_held_bytes(world, true);
  ASSERT_GT(log_size, std::filesystem::file_size(source.file("w.brdb")));  // the world is in its log
  EXPECT_EQ(held, std::filesystem::file_size(world) + log_size);

  // Frames past the last commit are never read: zeros, a hole, or a frame whose checksum fails.
  append_zeros(log, 1 << 20);
  EXPECT_EQ(save_held_bytes(world, true), held);
  std::filesystem::resize_file(log, log_size + 64 * gib);
  EXPECT_EQ(save_held_bytes(world, true), held);
  std::filesystem::resize_file(log, log_size);
  std::fstream(log, std::ios::binary | std::ios::in | std::ios::out).seekp(-1, std::ios::end).put('\x5a');
  EXPECT_LT(save_held_bytes(world, true), held);
}

TEST(load_allowance, is_never_more_than_half_of_the_machine_s_memory) {
  EXPECT_GT(machine_memory(), 0u);
  const struct {
    std::uint64_t memory;
    std::uint64_t stored;
    std::uint64_t allowance;
  } cases[] = {
      {64 * gib, 32 << 10, gib},                     // the floor
      {64 * gib, 100 * mib, 3200 * mib},             // 32 x stored
      {64 * gib, 8 * gib, 32 * gib},                 // the ceiling
      {64 * gib, std::uint64_t{1} << 62, 32 * gib},  // at any size
      {1 * gib, 32 << 10, gib / 2},                  // below the floor on a small machine
  };
  for (const auto& c : cases) {
    const machine_memory_for_testing machine(c.memory);
    EXPECT_EQ(machine_memory(), c.memory);
    EXPECT_EQ(load_allowance(c.stored), c.allowance) << c.memory << " " << c.stored;
  }
  const machine_memory_for_testing machine(4 * gib);
  EXPECT_EQ(error_message(too_large_to_load("bricks", 3 * gib, 0, gib, 2 * gib)),
            "too large to load: bricks need 3221225472 bytes; a save of 1073741824 stored bytes may build at "
            "most 2147483648 (half of the machine's memory)");
  // An allowance the stored bytes give, or a lower one a test gives, is not the ceiling.
  EXPECT_EQ(
      error_message(too_large_to_load("bricks", 3 * gib, 0, 1 << 20, 2 * gib)),
      "too large to load: bricks need 3221225472 bytes; a save of 1048576 stored bytes may build at most "
      "2147483648");
  EXPECT_EQ(error_message(too_large_to_load("bricks", 3 * gib, 0, gib, gib)),
            "too large to load: bricks need 3221225472 bytes; a save of 1073741824 stored bytes may build at "
            "most 1073741824");
  // A part refused beside what the load holds names both, so that it is not read as the whole.
  EXPECT_EQ(error_message(too_large_to_load("the instances", 80 * mib, 1000 * mib, 1 << 20, gib)),
            "too large to load: the instances need 83886080 bytes beside the 1048576000 the load holds; a save "
            "of 1048576 stored bytes may build at most 1073741824");
}

}  // namespace
}  // namespace kovel
