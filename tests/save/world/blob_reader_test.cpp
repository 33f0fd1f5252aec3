#include "save/world/blob_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "save/containers/blob_codec.hpp"

namespace kovel {
namespace {

// A reader moved from is left empty, not broken: it releases, and reads a compressed blob again with a
// decoder of its own, as does the reader it moved to.
TEST(blob_reader, a_reader_moved_from_releases_and_reads_again) {
  const byte_vector plain(4096, std::uint8_t{7});
  auto frame = compress_zstd(plain, 3);
  ASSERT_TRUE(frame);
  virtual_fs fs;
  fs.assign_tables({{-1, "World"}}, {{0, 0, "File", 0}},
                   {vfs_blob{true, plain.size(), blake3_digest(plain), std::move(*frame)}});
  blob_reader first;
  ASSERT_TRUE(first.read(fs, 0));
  blob_reader second(std::move(first));
  first.release();
  for (blob_reader* reader : {&first, &second}) {
    const auto bytes = reader->read(fs, 0);
    ASSERT_TRUE(bytes) << error_message(bytes.error());
    EXPECT_TRUE(std::ranges::equal(*bytes, plain));
    reader->release();
  }
}

}  // namespace
}  // namespace kovel
