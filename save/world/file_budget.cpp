/*
 * Builds decode budgets from a blob's sizes and the save's stored total; a blob index outside the
 * table, including a path that does not resolve, gets a zero budget.
 */
#include "save/world/file_budget.hpp"

namespace kovel {

decode_budget blob_budget(const virtual_fs& fs, std::int32_t blob, std::uint64_t save_stored) {
  if (blob < 0 || static_cast<std::size_t>(blob) >= fs.blobs.size()) return decode_budget(0);
  return decode_budget(fs.blobs[static_cast<std::size_t>(blob)].size, fs.stored_size(blob), save_stored);
}

decode_budget file_budget(const virtual_fs& fs, std::string_view path, std::uint64_t save_stored) {
  const auto file = fs.resolve_file(path);
  return blob_budget(fs, file ? fs.files[static_cast<std::size_t>(*file)].blob : -1, save_stored);
}

}  // namespace kovel
