#include "save/world/schema_cache.hpp"

#include <gtest/gtest.h>

#include "save/containers/work_meter.hpp"
#include "save/world/blob_reader.hpp"

namespace kovel {
namespace {

// A path's versions gathered once answer every time as the scan over the deleted list does: ties to the
// live file and among deleted versions, versions older than the live file, negative times, a version
// without contents, and another path's versions, which play no part.
TEST(schema_blob_as_of, answers_as_the_scan_of_the_deleted_versions_does) {
  virtual_fs fs;
  fs.assign_tables({{-1, "World"}}, {{0, 0, "Owners.schema", 100}, {0, 1, "Other.schema", 50}},
                   std::vector<vfs_blob>(9));
  fs.set_deleted_schema_files({{0, "Owners.schema", 2, 150, 300},
                               {0, "Owners.schema", 3, 100, 300},
                               {0, "Owners.schema", 4, 150, 300},
                               {0, "Owners.schema", 5, 40, 300},
                               {0, "Owners.schema", -1, 200, 300},
                               {0, "Owners.schema", 6, -5, 300},
                               {0, "Other.schema", 7, 120, 300},
                               {-1, "Owners.schema", 8, 160, 300}});
  blob_checks blobs(fs);
  blob_reader reader;
  schema_cache cache{&blobs, &reader};
  for (const char* path : {"World/Owners.schema", "World/Other.schema", "World/Missing.schema"}) {
    for (std::int64_t t = -10; t <= 310; ++t) {
      const auto blob = schema_blob_as_of(cache, path, t);
      ASSERT_TRUE(blob);
      EXPECT_EQ(*blob, fs.blob_as_of(path, t)) << path << " at " << t;
    }
  }
  EXPECT_EQ(cache.versions.size(), 3u);
}

// Gathering a path's versions passes over every deleted version once, charged to the load's work.
TEST(schema_blob_as_of, charges_the_pass_over_the_deleted_versions) {
  virtual_fs fs;
  fs.assign_tables({{-1, "World"}}, {{0, 0, "Owners.schema", 100}}, std::vector<vfs_blob>(1));
  fs.set_deleted_schema_files(std::vector<deleted_schema_file>(100'000, {0, "Other.schema", 0, 50, 60}));
  blob_checks blobs(fs);
  blob_reader reader;
  schema_cache cache{&blobs, &reader};
  work_meter meter(0, 10'000);
  const work_meter::on_this_thread metering(&meter);
  const auto blob = schema_blob_as_of(cache, "World/Owners.schema", 70);
  ASSERT_FALSE(blob);
  EXPECT_EQ(blob.error().code, error_code::too_large_to_load);
}

}  // namespace
}  // namespace kovel
