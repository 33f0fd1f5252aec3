#include "save/containers/sqlite_snapshot.hpp"

#include <algorithm>
#include <cstring>

#include "save/containers/brdb_format.hpp"

namespace kovel {

namespace {

// The frames up to the last commit, each page's latest only, by page: found by halving.
std::vector<sqlite_log_frame> latest_committed(std::vector<sqlite_log_frame> frames,
                                               std::uint64_t committed) {
  frames.resize(std::min<std::uint64_t>(frames.size(), committed));
  // Frames lie in the log in the order they were written: of a page's frames the last is its latest.
  std::ranges::sort(frames, [](const sqlite_log_frame& a, const sqlite_log_frame& b) {
    return a.page != b.page ? a.page < b.page : a.offset < b.offset;
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (i + 1 == frames.size() || frames[i + 1].page != frames[i].page) frames[kept++] = frames[i];
  frames.resize(kept);
  return frames;
}

// Reads `into` whole from `offset` of `file`, zeros where the file ends.
save_result<void> read_zero_filled(const regular_file_reader& file, std::uint64_t offset,
                                   std::span<std::uint8_t> into) {
  KOVEL_TRY(got, file.read_at(offset, into));
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(*got), into.end(), std::uint8_t{0});
  return {};
}

bool has_sqlite_magic(const std::uint8_t* header) {
  return std::memcmp(header, sqlite_file_magic.data(), sqlite_file_magic.size()) == 0;
}

}  // namespace

save_result<std::optional<sqlite_snapshot>> sqlite_snapshot::open(const std::string& path,
                                                                  const std::string& log_path) {
  auto file = regular_file_reader::open(path);
  if (!file || file->size() == 0) return std::nullopt;
  std::array<std::uint8_t, sqlite_database_header_size> file_header{};
  KOVEL_CHECK(read_zero_filled(*file, 0, file_header));

  // SQLite takes a log with a valid commit beside any file it opens that is not empty.
  std::vector<sqlite_log_frame> frames;
  const sqlite_log_extent log =
      read_sqlite_log(log_path, [&](const sqlite_log_frame& frame) { frames.push_back(frame); });
  const bool log_taken = log.committed_frames > 0;

  const std::uint32_t page_size = sqlite_page_size(read_big_endian(&file_header[16], 2));
  if (!has_sqlite_magic(file_header.data()) || page_size == 0) {
    if (log_taken)
      return fail(error_code::sqlite_error, "the world has a write-ahead log but no header SQLite can read");
    return std::nullopt;
  }
  if (log_taken && log.page_size != page_size)
    return fail(error_code::sqlite_error, "the write-ahead log's pages are not the size of the world's");

  sqlite_snapshot snapshot(std::move(*file), std::nullopt);
  snapshot.page_size_ = page_size;
  if (log_taken) {
    KOVEL_TRY(log_file, regular_file_reader::open(log_path));
    snapshot.log_.emplace(std::move(*log_file));
    snapshot.latest_frames_ = latest_committed(std::move(frames), log.committed_frames);
  }
  // SQLite reads page 1 as it reads any page, and takes the layout from it. A log whose first page
  // describes another page size than the file's is read in ways this does not follow.
  snapshot.page_count_ = 1;
  byte_vector first_page;
  KOVEL_CHECK(snapshot.read_page(1, first_page));
  std::copy_n(first_page.begin(), snapshot.header_.size(), snapshot.header_.begin());
  const std::uint8_t* header = snapshot.header_.data();
  // SQLite refuses a first page without its header or with too few usable bytes.
  if (!has_sqlite_magic(header) || page_size - header[20] < 480) return std::nullopt;
  if (sqlite_page_size(read_big_endian(&header[16], 2)) != page_size)
    return fail(error_code::sqlite_error,
                "the write-ahead log's first page describes another layout than the world's");

  const std::uint64_t file_pages = (snapshot.file_.size() + page_size - 1) / page_size;
  const std::uint64_t pages_there = log_taken ? log.database_pages : file_pages;
  const std::uint32_t header_pages = read_big_endian(&header[28], 4);
  const bool header_count_valid = header_pages != 0 && std::memcmp(&header[24], &header[92], 4) == 0;
  const std::uint64_t pages = header_count_valid ? header_pages : pages_there;
  // SQLite refuses a header that counts more pages than there are. Page numbers take 32 bits.
  if (pages > pages_there) return std::nullopt;
  snapshot.page_count_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(pages, 0xFFFFFFFFu));
  return snapshot;
}

save_result<void> sqlite_snapshot::read_page(std::uint32_t page, byte_vector& out) const {
  out.resize(page_size_);
  const auto frame = std::ranges::lower_bound(latest_frames_, page, {}, &sqlite_log_frame::page);
  if (frame != latest_frames_.end() && frame->page == page)
    return read_zero_filled(*log_, frame->offset, out);
  return read_zero_filled(file_, std::uint64_t{page - 1} * page_size_, out);
}

}  // namespace kovel
