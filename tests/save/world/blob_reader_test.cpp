#include "save/world/blob_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "save/containers/blob_codec.hpp"
#include "save/containers/memory_account.hpp"

namespace kovel {
namespace {

const byte_vector plain(4096, std::uint8_t{7});

// A save of one file whose blob holds `plain` compressed.
virtual_fs one_compressed_file() {
  auto frame = compress_zstd(plain, 3);
  EXPECT_TRUE(frame);
  virtual_fs fs;
  fs.assign_tables(
      {{-1, "World"}}, {{0, 0, "File", 0}},
      {vfs_blob{true, plain.size(), blake3_digest(plain), frame ? std::move(*frame) : byte_vector{}}});
  return fs;
}

// A reader makes its zstd decoder at its first compressed read and frees it with its buffers: the readers a
// load keeps for workers that never decode hold none, so what a small load needs, and the figures of its
// refusal, do not grow with the workers it could have used.
TEST(blob_reader, holds_a_decoder_only_from_its_first_decode_to_its_release) {
  const virtual_fs fs = one_compressed_file();
  memory_account account(0, std::uint64_t{1} << 30);
  const auto held_within = [&](const auto& step) {
    {
      const memory_account_scope scope(&account);
      step();
    }
    return account.held();
  };
  std::vector<blob_reader> readers;
  EXPECT_LT(held_within([&] { readers.resize(8); }), 4 << 10);
  EXPECT_GT(held_within([&] { EXPECT_TRUE(readers[0].read(fs, 0)); }), 64 << 10);
  EXPECT_LT(held_within([&] { readers[0].release(); }), 4 << 10);
}

// A reader moved from is left empty, not broken: it releases, and reads a compressed blob again with a
// decoder of its own, as does the reader it moved to.
TEST(blob_reader, a_reader_moved_from_releases_and_reads_again) {
  const virtual_fs fs = one_compressed_file();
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
