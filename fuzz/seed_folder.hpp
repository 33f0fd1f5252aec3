#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel::fuzz {

// The folder a fuzzer writes its starting corpus to, created when missing. A failed write is reported on
// stderr and remembered, so that generating seeds fails as a whole.
class seed_folder {
 public:
  explicit seed_folder(std::string path);

  void add(std::string_view name, byte_view bytes);
  // A writer's result: its bytes, or the failure reported.
  void add(std::string_view name, const save_result<byte_vector>& bytes);
  // A path in the temporary folder, unique to this process, for writers that need a file (the caller
  // removes it).
  std::string scratch_path(std::string_view name) const;

  const std::string& path() const { return path_; }
  std::size_t count() const { return count_; }
  bool failed() const { return failed_; }
  void report_failure(std::string_view name, std::string_view why);

 private:
  std::string path_;
  std::size_t count_ = 0;
  bool failed_ = false;
};

}  // namespace kovel::fuzz
