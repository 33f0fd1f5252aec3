#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"

namespace kovel::support {

// A fresh folder for one test's files, removed with everything in it when the test ends.
class scratch_folder {
 public:
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;

  std::string file(std::string_view name) const { return (root_ / name).string(); }
  // Names of everything in the folder, sorted.
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path root_;
};

// Makes folders under `root` (which exists) down to a folder whose path is `length` bytes long, and gives
// its path: for paths longer than a library's limit.
std::string make_deep_folder(const std::string& root, std::size_t length);

// Every path under `root`, sorted, a link's followed by " -> " and where it leads: for checking that a
// refused write changed nothing.
std::vector<std::string> tree_of(const std::string& root);

// The value of the file's extended attribute `name`; none where it has none.
std::optional<std::string> attribute_of(const std::string& path, const char* name);

byte_vector read_bytes(const std::string& path);
// read_bytes, as the file writers' tests compare them with the bytes they wrote.
std::vector<std::uint8_t> file_bytes(const std::string& path);
// The status of the file at `path`, links followed; all zero where there is none.
struct stat status_of(const std::string& path);
void write_bytes(const std::string& path, byte_view bytes);
byte_vector text_bytes(std::string_view text);
// `size` bytes of noise, the same on every run: data that does not compress.
byte_vector random_bytes(std::size_t size);

}  // namespace kovel::support
