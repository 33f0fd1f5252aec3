// .brz archives: the whole input is the file.
#include <algorithm>
#include <optional>
#include <string>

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
  const std::uint64_t stored = *method == 1 ? static_cast<std::uint64_t>(*stored_size) : static_cast<std::uint64_t>(*size);
  if (input.size() - index_offset < stored) return std::nullopt;
  byte_vector index(input.begin() + index_offset, input.begin() + static_cast<std::ptrdiff_t>(index_offset + stored));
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

}  // namespace

void fuzz_one(byte_view input) {
  auto fs = parse_brz(input);
  expect_valid(fs, "parse_brz");
  if (!fs && fs.error().code == error_code::brz_index_hash_mismatch) {
    if (const auto fixed = with_index_hash_fixed(input)) {
      fs = parse_brz(*fixed);
      expect_valid(fs, "parse_brz with the index hash fixed");
      if (!fs && fs.error().code == error_code::brz_index_hash_mismatch) violated("the fixed index hash matches");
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
}

}  // namespace kovel::fuzz
