/*
 * Builds the fixed saves the container fuzzers seed from, using only virtual_fs editing calls. A
 * refused call aborts the run through expect_success. world_like mixes levels 0 and 3, includes a
 * 600-byte file of one repeated byte, makes an empty file with create_file and empty nested
 * folders with make_folders.
 */
#include "fuzz/sample_saves.hpp"

#include <string_view>

#include "fuzz/fuzz_support.hpp"

namespace kovel::fuzz {

namespace {

byte_view text(std::string_view s) {
  // A view over the characters, not a copy, so the string must outlive it.
  return byte_view(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

void write(virtual_fs& fs, std::string_view path, byte_view contents, std::int32_t level) {
  expect_success(fs.write_file(path, contents, level), "sample save");
}

virtual_fs world_like() {
  virtual_fs fs;
  const byte_vector repeated(600, 0x2a);
  write(fs, "Meta/World.json", text(R"({"name":"sample","version":1})"), 0);
  write(fs, "World/0/Bricks/ChunksShared.schema", text("\x93\x80\x80\x80"), 0);
  write(fs, "World/0/Bricks/Grids/1/Chunks/0_0_0.mps", repeated, 3);
  write(fs, "World/0/Bricks/Grids/1/Chunks/1_0_0.mps", text("\x01\x02\x03"), 3);
  expect_success(fs.create_file("World/0/Owners.mps"), "sample save");
  fs.make_folders("World/0/Empty/Deeper");
  return fs;
}

}  // namespace

std::vector<sample_save> sample_saves() {
  std::vector<sample_save> saves;
  saves.push_back({"empty", virtual_fs{}});
  virtual_fs one_file;
  write(one_file, "readme.txt", text("hello"), 0);
  saves.push_back({"one_file", std::move(one_file)});
  saves.push_back({"world", world_like()});
  return saves;
}

}  // namespace kovel::fuzz
