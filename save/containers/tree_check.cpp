#include "save/containers/tree_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace kovel {

namespace {

bool refers_into(std::int64_t position, std::size_t table_size) {
  return position == -1 || (position >= 0 && static_cast<std::size_t>(position) < table_size);
}

bool is_folder(std::int64_t position, std::size_t folder_count) {
  return position >= 0 && static_cast<std::size_t>(position) < folder_count;
}

constexpr std::uint64_t unknown_length = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t over_limit = max_folder_path_length + 1;

// A folder's path length from its parent's (none for a folder at the top), saturated just above the limit.
std::uint64_t joined_length(std::optional<std::uint64_t> parent_length, std::size_t name_size) {
  const std::uint64_t prefix = parent_length ? *parent_length + 1 : 0;
  return std::min<std::uint64_t>(over_limit, prefix + name_size);
}

// The length of virtual_fs::folder_path(i), walked name by name as it does: at most one name more than
// there are folders.
std::uint64_t walked_length(const std::vector<vfs_folder>& folders, std::size_t i) {
  std::uint64_t length = 0;
  std::int64_t current = static_cast<std::int64_t>(i);
  for (std::size_t names = 0; is_folder(current, folders.size()) && names <= folders.size(); ++names) {
    const vfs_folder& folder = folders[static_cast<std::size_t>(current)];
    length = std::min<std::uint64_t>(over_limit, length + (names == 0 ? 0 : 1) + folder.name.size());
    current = folder.parent;
  }
  return length;
}

// Path lengths of every folder, saturated just above the limit. Each folder's length comes from its
// parent's, so the whole table costs one visit per folder. A folder whose parent chain runs into a loop is
// measured as virtual_fs::folder_path walks it, which is only affordable (and only needed) while the table
// is smaller than the limit: a walk through more folders than that is longer than the limit anyway.
std::vector<std::uint64_t> folder_path_lengths(const std::vector<vfs_folder>& folders) {
  const std::size_t n = folders.size();
  std::vector<std::uint64_t> length(n, unknown_length);
  std::vector<bool> looped(n, false);
  std::vector<std::size_t> chain;
  for (std::size_t i = 0; i < n; ++i) {
    if (length[i] != unknown_length) continue;
    chain.clear();
    std::int64_t current = static_cast<std::int64_t>(i);
    while (is_folder(current, n) && length[static_cast<std::size_t>(current)] == unknown_length &&
           chain.size() <= n) {
      chain.push_back(static_cast<std::size_t>(current));
      current = folders[static_cast<std::size_t>(current)].parent;
    }
    const bool known_above = is_folder(current, n) && chain.size() <= n;
    if (chain.size() > n || (known_above && looped[static_cast<std::size_t>(current)])) {
      for (std::size_t folder : chain) {
        if (length[folder] != unknown_length) continue;
        looped[folder] = true;
        length[folder] = n >= max_folder_path_length ? over_limit : walked_length(folders, folder);
      }
      continue;
    }
    std::optional<std::uint64_t> above;
    if (known_above) above = length[static_cast<std::size_t>(current)];
    for (auto folder = chain.rbegin(); folder != chain.rend(); ++folder) {
      above = joined_length(above, folders[*folder].name.size());
      length[*folder] = *above;
    }
  }
  return length;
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

save_result<void> check_folder_paths(const std::vector<vfs_folder>& folders) {
  const std::vector<std::uint64_t> lengths = folder_path_lengths(folders);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (lengths[i] > max_folder_path_length)
      return fail(error_code::invalid_path,
                  fmt::format("folder {}: path longer than {} bytes", i, max_folder_path_length));
  }
  return {};
}

}  // namespace kovel
