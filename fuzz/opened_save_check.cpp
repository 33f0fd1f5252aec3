#include "fuzz/opened_save_check.hpp"

#include <cstdint>
#include <limits>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/brz_writer.hpp"

namespace kovel::fuzz {

namespace {

bool read_every_blob(const virtual_fs& fs) {
  bool all_read = true;
  for (std::size_t i = 0; i < fs.blobs.size(); ++i) {
    const auto plain = fs.read_blob(static_cast<std::int32_t>(i));
    expect_valid(plain, "read_blob");
    if (!plain) {
      all_read = false;
    } else if (plain->size() != fs.blobs[i].size) {
      violated("read_blob gives the declared size",
               fs.file_path(fs.files.empty() ? vfs_file{} : fs.files[0]));
    }
  }
  return all_read;
}

// Every listed path reads, or fails with an error; a blob that many files name is read through the first of
// them only, so that the check costs what the save holds, however often its files share a blob.
void read_every_path(const virtual_fs& fs) {
  constexpr std::int64_t times[] = {0, 1, std::numeric_limits<std::int64_t>::max()};
  std::vector<bool> read(fs.blobs.size() + 1, false);
  const auto first_read = [&](std::int32_t blob) {
    const std::size_t slot = blob >= 0 && static_cast<std::size_t>(blob) < fs.blobs.size()
                                 ? static_cast<std::size_t>(blob)
                                 : fs.blobs.size();  // empty, or out of range: cheap every time
    if (slot == fs.blobs.size()) return true;
    if (read[slot]) return false;
    read[slot] = true;
    return true;
  };
  for (const std::string& path : fs.list_paths()) {
    // A listed path need not resolve (a name holding '/', a parent out of range): read_file then says so.
    const auto file = fs.resolve_file(path);
    if (!file || first_read(fs.files[static_cast<std::size_t>(*file)].blob))
      expect_valid(fs.read_file(path), "read_file");
    for (std::int64_t t : times) {
      const auto blob = fs.blob_as_of(path, t);
      if (blob && first_read(*blob)) expect_valid(fs.read_blob(*blob), "read_blob of blob_as_of");
    }
  }
}

void check_brz_round_trip(const virtual_fs& fs) {
  const auto built = build_brz(fs, brz_write_options{.blob_level = 1, .index_level = 1});
  expect_valid(built, "build_brz");
  if (!built) return;
  const virtual_fs& reopened = expect_success(parse_brz(*built), "a written .brz opens again");
  if (reopened.listing_text() != fs.listing_text()) violated("a written .brz opens to the same listing");
}

}  // namespace

void check_opened_save(const virtual_fs& fs) {
  const bool all_read = read_every_blob(fs);
  read_every_path(fs);
  (void)fs.listing_text();
  if (all_read) check_brz_round_trip(fs);
}

}  // namespace kovel::fuzz
