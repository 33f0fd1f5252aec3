#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/removal_on_signal.hpp"

namespace kovel {

// A fresh folder that only this user may enter, made under TMPDIR (or /tmp), for copies of a user's files
// that may be changed without touching the originals. It is removed, with every file copied into it, when it
// goes away, and also when SIGINT, SIGTERM, SIGHUP or another signal removal_on_signal guards against ends
// the program while it exists; a file held open by then stays readable through its descriptor.
class private_folder {
 public:
  // A folder for copies of `bytes` bytes in all. io_failure "cannot make a private folder in <parent>: <the
  // system's reason>", or, when the parent's file system has less room free, io_failure "a private copy of
  // <bytes> bytes cannot fit in <parent>, which has <free> bytes free; TMPDIR may name a folder with more
  // room".
  static save_result<private_folder> make(std::uint64_t bytes);

  private_folder(private_folder&& other) noexcept;
  private_folder& operator=(private_folder&&) = delete;
  ~private_folder();

  const std::string& path() const { return path_; }
  // Copies the regular file at `source` into the folder as `name`, readable and writable by its owner only,
  // and gives the copy's path. The kernel copies the bytes where it can. Reading fails as
  // regular_file_reader does; writing with io_failure "writing <copy>: <the system's reason>" (a full disk,
  // say).
  save_result<std::string> copy_in(const std::string& source, std::string_view name);

 private:
  private_folder(std::string path, removal_on_signal guard)
      : path_(std::move(path)), guard_(std::move(guard)) {}

  std::string path_;  // empty once moved from
  removal_on_signal guard_;
};

}  // namespace kovel
