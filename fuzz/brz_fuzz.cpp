// .brz archives: the whole input is the file.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/opened_save_check.hpp"
#include "fuzz/sample_saves.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/containers/blob_codec.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/brz_writer.hpp"

namespace kovel::fuzz {

namespace {

constexpr std::size_t hash_offset = 13;  // "BRZ", version, index method, two i32 sizes
constexpr std::size_t index_offset = hash_offset + 32;

// The index hash turns away almost every mutated index before it is parsed. For an archive refused only
// for that hash, this gives the same bytes with the hash of their index, so the index parser behind the
// check is fuzzed as well.
std::optional<byte_vector> with_index_hash_fixed(byte_view input) {
  byte_reader header(input);
  if (!header.seek(4) || input.size() < index_offset) return std::nullopt;
  const auto method = header.read_u8();
  const auto size = header.read_i32(byte_order::little);
  const auto stored_size = header.read_i32(byte_order::little);
  if (!method || !size || !stored_size || *size < 0 || *stored_size < 0) return std::nullopt;
  const std::uint64_t stored =
      *method == 1 ? static_cast<std::uint64_t>(*stored_size) : static_cast<std::uint64_t>(*size);
  if (input.size() - index_offset < stored) return std::nullopt;
  byte_vector index(input.begin() + index_offset,
                    input.begin() + static_cast<std::ptrdiff_t>(index_offset + stored));
  if (*method == 1) {
    auto plain = decompress_zstd(index, static_cast<std::uint64_t>(*size));
    if (!plain) return std::nullopt;
    index = std::move(*plain);
  }
  const digest hash = blake3_digest(index);
  byte_vector fixed(input.begin(), input.end());
  std::copy(hash.begin(), hash.end(), fixed.begin() + hash_offset);
  return fixed;
}

// An archive whose index or blob claims more plain bytes than the frame around it: zeros, so that an honest
// claim could really be decompressed.
byte_vector zeros_frame(std::size_t size) {
  return compress_zstd(byte_vector(size, 0), 19).value_or(byte_vector{});
}

// Small archives that once cost far more than their size: a deep folder chain, many files naming one
// blob, and zstd frames of zeros whose sizes are honest or not.
std::vector<std::pair<std::string, virtual_fs>> hostile_saves() {
  std::vector<std::pair<std::string, virtual_fs>> saves;
  virtual_fs deep;
  for (std::int32_t i = 0; i < 1000; ++i) {
    deep.folders.push_back({i - 1, "d"});
    deep.files.push_back({i, -1, "f", 0});
  }
  saves.emplace_back("deep_folders", std::move(deep));

  virtual_fs shared;
  const byte_vector zeros(1 << 16, 0);
  shared.blobs.push_back({true, zeros.size(), blake3_digest(zeros), zeros_frame(zeros.size())});
  for (std::int32_t i = 0; i < 1500; ++i) shared.files.push_back({-1, 0, "f" + std::to_string(i), 0});
  saves.emplace_back("one_blob_many_files", std::move(shared));

  // Exactly the ceiling: the largest blob the build reads, which the allocation limit must allow.
  virtual_fs bomb;
  const byte_vector plain(max_plain_blob_size, 0);
  bomb.blobs.push_back({true, plain.size(), blake3_digest(plain), zeros_frame(plain.size())});
  bomb.files = {{-1, 0, "z", 0}};
  saves.emplace_back("zeros_blob", std::move(bomb));
  return saves;
}

}  // namespace

void fuzz_one(byte_view input) {
  auto fs = parse_brz(input);
  expect_valid(fs, "parse_brz");
  if (!fs && fs.error().code == error_code::brz_index_hash_mismatch) {
    if (const auto fixed = with_index_hash_fixed(input)) {
      fs = parse_brz(*fixed);
      expect_valid(fs, "parse_brz with the index hash fixed");
      if (!fs && fs.error().code == error_code::brz_index_hash_mismatch)
        violated("the fixed index hash matches");
    }
  }
  if (fs) check_opened_save(*fs);
}

void write_seeds(seed_folder& seeds) {
  const brz_write_options choices[] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}};
  for (const sample_save& save : sample_saves()) {
    for (const brz_write_options& options : choices) {
      const std::string name = save.name + "_blob" + std::to_string(options.blob_level) + "_index" +
                               std::to_string(options.index_level) + ".brz";
      seeds.add(name, build_brz(save.fs, options));
    }
  }
  const auto claiming = [](byte_vector bytes, std::size_t at, std::uint32_t size) {
    for (std::size_t k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(size >> (8 * k));
    return bytes;
  };
  const auto hostile = hostile_saves();
  for (const auto& [name, fs] : hostile) seeds.add(name + ".brz", build_brz(fs, {19, 19}));
  // The compressed index of the deep chain, its header claiming 1.5e9 plain bytes.
  if (auto deep = build_brz(hostile.front().second, {0, 19}))
    seeds.add("index_claims_1500000000.brz", byte_view(claiming(*deep, 5, 1'500'000'000)));
  // The blob of zeros at the ceiling behind a stored index, as a run once found it (at a size the ceiling
  // has since come below), and claiming 3e9 (counts, a file's parent, blob and name, the blob's method).
  if (auto zeros = build_brz(hostile.back().second, {19, 0})) {
    seeds.add("zeros_frame_at_the_ceiling.brz", byte_view(*zeros));
    seeds.add("blob_claims_3000000000.brz",
              byte_view(claiming(*zeros, index_offset + 12 + 4 + 4 + 2 + 1 + 1, 3'000'000'000u)));
  }
}

}  // namespace kovel::fuzz
