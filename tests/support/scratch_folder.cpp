/*
 * Gives each test its own temporary folder, named after the running test plus a random number and
 * removed whole by the destructor. Beside it are helpers that read and write files as bytes, list
 * folder trees, read extended attributes and file status, build very long paths and make
 * repeatable noise.
 */
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

namespace kovel::support {

scratch_folder::scratch_folder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a test the name uses "test". The random number keeps repeated runs of one test apart.
  const std::string name =
      std::string("zinta-") + (test ? test->name() : "test") + "-" + std::to_string(std::random_device{}());
  root_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(root_);
}

scratch_folder::~scratch_folder() {
  // Errors are ignored, so the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::vector<std::string> scratch_folder::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> tree_of(const std::string& root) {
  std::vector<std::string> entries;
  // The iterator does not enter linked folders, so a link appears once, with its stored target
  // text.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string line = entry.path().string();
    if (entry.is_symlink()) line += " -> " + std::filesystem::read_symlink(entry.path()).string();
    entries.push_back(std::move(line));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::optional<std::string> attribute_of(const std::string& path, const char* name) {
  // A value longer than this buffer makes getxattr fail, which reads here as no attribute.
  std::string value(65536, '\0');
  const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

std::string make_deep_folder(const std::string& root, std::size_t length) {
  constexpr std::size_t longest_name = 200;
  std::string path = root;
  if (path.ends_with('/')) path.pop_back();
  // Example: root "/r" and length 10. The "/" makes the size 3, then min(200, 7) = 7 'd's bring it
  // to exactly 10, and the loop stops. A root already that long is returned as it stands.
  while (path.size() + 1 < length) {
    path += '/';
    path += std::string(std::min(longest_name, length - path.size()), 'd');
    std::filesystem::create_directory(path);
  }
  return path;
}

std::vector<std::uint8_t> file_bytes(const std::string& path) {
  const byte_vector bytes = read_bytes(path);
  return {bytes.begin(), bytes.end()};
}

struct stat status_of(const std::string& path) {
  // Zero-filled, so a failed stat gives all zero.
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

byte_vector read_bytes(const std::string& path) {
  // A missing file gives no bytes.
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return text_bytes(text);
}

void write_bytes(const std::string& path, byte_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

byte_vector text_bytes(std::string_view text) { return byte_vector(text.begin(), text.end()); }

byte_vector random_bytes(std::size_t size) {
  // The fixed seed makes the bytes the same on every run. Each byte is the low eight bits of one
  // draw.
  std::mt19937 random(7);
  byte_vector bytes(size);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

}  // namespace kovel::support
