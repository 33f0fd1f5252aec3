#include "save/containers/tree_check.hpp"

#include <fmt/format.h>

namespace kovel {

namespace {

bool refers_into(std::int32_t position, std::size_t table_size) {
  return position == -1 || (position >= 0 && static_cast<std::size_t>(position) < table_size);
}

}  // namespace

save_result<void> check_tree_references(const virtual_fs& fs) {
  for (std::size_t i = 0; i < fs.folders.size(); ++i) {
    if (!refers_into(fs.folders[i].parent, fs.folders.size()))
      return fail(error_code::invalid_path, fmt::format("folder {} has parent {}", i, fs.folders[i].parent));
  }
  for (std::size_t i = 0; i < fs.files.size(); ++i) {
    if (!refers_into(fs.files[i].parent, fs.folders.size()))
      return fail(error_code::invalid_path, fmt::format("file {} has parent {}", i, fs.files[i].parent));
    if (!refers_into(fs.files[i].blob, fs.blobs.size()))
      return fail(error_code::invalid_path, fmt::format("file {} has blob {}", i, fs.files[i].blob));
  }
  return {};
}

}  // namespace kovel
