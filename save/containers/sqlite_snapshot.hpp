#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/sqlite_extent.hpp"
#include "save/containers/sqlite_file_layout.hpp"

namespace kovel {

// The pages of a database as SQLite's next read of it will see them, read straight from its files:
// - The write-ahead log beside it counts when SQLite takes it, whatever the database's header says of its
//   journal mode: a header SQLite accepts and at least one valid commit frame (read_sqlite_log). Then each
//   page is its version in the latest frame up to the last commit; frames past it are never read.
// - The page count is SQLite's: the header's count where it is valid (not 0, and written with the current
//   change counter), else the last commit's, or the file's size in pages rounded up.
// - Any other page is the file's; a hole or the part past the file's end reads as zeros, whatever the file
//   has allocated on disk.
class sqlite_snapshot {
 public:
  // Nothing when SQLite reads no schema from the files (an empty or missing file, a file without SQLite's
  // header and no log SQLite takes) or refuses them before reading one (a page count past the pages there
  // are): SQLite reports those itself. A log SQLite takes beside a file without SQLite's header, or whose
  // pages or first page describe another page size than the file's, fails with sqlite_error: SQLite's own
  // reading of it is not settled.
  static save_result<std::optional<sqlite_snapshot>> open(const std::string& path,
                                                          const std::string& log_path);

  sqlite_snapshot(sqlite_snapshot&&) noexcept = default;
  sqlite_snapshot& operator=(sqlite_snapshot&&) = delete;

  std::uint32_t page_size() const { return page_size_; }
  std::uint32_t page_count() const { return page_count_; }
  // The first bytes of page 1, as SQLite reads them.
  const std::array<std::uint8_t, sqlite_database_header_size>& header() const { return header_; }

  // Page `page` (1 to page_count()) into `out`, page_size() bytes.
  save_result<void> read_page(std::uint32_t page, byte_vector& out) const;

 private:
  sqlite_snapshot(regular_file_reader file, std::optional<regular_file_reader> log)
      : file_(std::move(file)), log_(std::move(log)) {}

  regular_file_reader file_;
  std::optional<regular_file_reader> log_;
  std::vector<sqlite_log_frame> latest_frames_;  // each page's latest committed frame, by page
  std::uint32_t page_size_ = 0;
  std::uint32_t page_count_ = 0;
  std::array<std::uint8_t, sqlite_database_header_size> header_{};
};

}  // namespace kovel
