/*
 * Writes a fuzzer's seed files into one folder and counts each file written. Both add overloads
 * end in the byte writer, and every failure goes through report_failure, which prints to stderr
 * and sets a flag kept for the caller.
 */
#include "fuzz/seed_folder.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace kovel::fuzz {

seed_folder::seed_folder(std::string path) : path_(std::move(path)) {
  std::error_code ignored;
  // The error is ignored here, so a folder that cannot be made shows up as a failed write at the
  // first add.
  std::filesystem::create_directories(path_, ignored);
}

void seed_folder::add(std::string_view name, byte_view bytes) {
  std::ofstream out(std::filesystem::path(path_) / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) return report_failure(name, "cannot write");
  ++count_;
}

void seed_folder::add(std::string_view name, const save_result<byte_vector>& bytes) {
  if (!bytes) return report_failure(name, error_message(bytes.error()));
  add(name, byte_view(*bytes));
}

std::string seed_folder::scratch_path(std::string_view name) const {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + std::string(name)))
      .string();
}

void seed_folder::report_failure(std::string_view name, std::string_view why) {
  std::fprintf(stderr, "seed %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(why.size()), why.data());
  failed_ = true;
}

}  // namespace kovel::fuzz
