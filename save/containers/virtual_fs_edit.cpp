// Building a virtual_fs in memory: appends only, so every position handed out stays valid.
#include <fmt/format.h>

#include "save/containers/virtual_fs.hpp"

namespace kovel {

std::int32_t virtual_fs::make_folders(std::string_view path) {
  std::int32_t current = -1;
  for (std::string_view part : split_path(path)) {
    if (auto child = find_folder_child(current, part)) {
      current = *child;
      continue;
    }
    const auto position = static_cast<std::int32_t>(folders.size());
    folders.push_back(vfs_folder{current, std::string(part)});
    if (indexes_built_) folder_index_.add(folders, position);
    current = position;
  }
  return current;
}

// The folder a new file goes into (made when missing) and its name; fails when the path names nothing
// or the file exists.
save_result<std::pair<std::int32_t, std::string_view>> virtual_fs::prepare_new_file(std::string_view path) {
  const std::vector<std::string_view> parts = split_path(path);
  if (parts.empty()) return fail(error_code::invalid_path, std::string(path));
  std::int32_t folder = -1;
  if (parts.size() > 1) {
    // Everything before the last component, as a view into the caller's text.
    const std::string_view last = parts.back();
    folder = make_folders(path.substr(0, static_cast<std::size_t>(last.data() - path.data())));
  }
  if (find_file_child(folder, parts.back())) return fail(error_code::already_exists, std::string(path));
  return std::pair{folder, parts.back()};
}

void virtual_fs::append_file(std::int32_t parent, std::string_view name, std::int32_t blob) {
  const auto position = static_cast<std::int32_t>(files.size());
  files.push_back(vfs_file{parent, blob, std::string(name), 0});
  if (indexes_built_) file_index_.add(files, position);
}

save_result<void> virtual_fs::create_file(std::string_view path) {
  auto target = prepare_new_file(path);
  if (!target) return std::unexpected(std::move(target.error()));
  append_file(target->first, target->second, -1);
  return {};
}

save_result<void> virtual_fs::write_file(std::string_view path, byte_view contents, std::int32_t level) {
  auto target = prepare_new_file(path);
  if (!target) return std::unexpected(std::move(target.error()));
  const digest hash = blake3_digest(contents);

  std::int32_t blob = -1;
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    if (blobs[i].size == contents.size() && blobs[i].hash == hash) {
      blob = static_cast<std::int32_t>(i);
      break;
    }
  }
  if (blob == -1) {
    vfs_blob fresh{false, contents.size(), hash, {}};
    if (level > 0) {
      auto encoded = compress_blob(contents, level);
      if (!encoded) return std::unexpected(std::move(encoded.error()));
      fresh.compressed = encoded->compressed;
      fresh.data = std::move(encoded->bytes);
    } else {
      fresh.data.assign(contents.begin(), contents.end());
    }
    blob = static_cast<std::int32_t>(blobs.size());
    blobs.push_back(std::move(fresh));
  }
  append_file(target->first, target->second, blob);
  return {};
}

std::string virtual_fs::listing_text() const {
  std::string text;
  for (const std::string& path : list_paths()) {
    std::uint64_t size = 0;
    // A path that does not lead back to a file (a broken tree) or a blob outside the table lists as 0.
    if (auto file = resolve_file(path)) {
      const std::int32_t blob = files[static_cast<std::size_t>(*file)].blob;
      if (blob >= 0 && static_cast<std::size_t>(blob) < blobs.size())
        size = blobs[static_cast<std::size_t>(blob)].size;
    }
    text += fmt::format("{}\t{}\n", size, path);
  }
  return text;
}

}  // namespace kovel
