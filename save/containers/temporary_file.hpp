#pragma once

#include <expected>
#include <optional>
#include <string>

#include "save/containers/checked_destination.hpp"
#include "save/containers/file_descriptor.hpp"
#include "save/containers/removal_on_signal.hpp"

namespace kovel {

// A new file beside a checked destination, in the same folder (through its descriptor), that takes the
// destination's place only through take_place. Its name is the destination's, cut short enough for a random
// suffix to fit the folder's limit on names; it is made exclusively, open to this user alone while it is to
// replace a regular file (until it takes on that file's identity), and otherwise with the mode the umask
// gives a new file. The terminating signals (removal_on_signal) remove it before they end the program, and
// it is removed when it goes away unless it has taken the destination's place.
class temporary_file {
 public:
  // The file, open for writing; or the system's error number where it cannot be made (EMFILE where
  // removal_on_signal guards as many files as it can already).
  static std::expected<temporary_file, int> make(const checked_destination& destination);

  temporary_file(temporary_file&&) noexcept = default;
  temporary_file& operator=(temporary_file&&) = delete;
  ~temporary_file();

  // The open file; -1 once released.
  int descriptor() const { return file_.get(); }
  // Hands the open file over to a writer that closes it itself.
  int release() { return file_.release(); }
  const std::string& name() const { return name_; }
  // The file's path beside the destination's, for a writer that opens it by name.
  const std::string& path() const { return path_; }
  // Moves the file over the destination once its name still names what was checked
  // (checked_destination::replace_with): 0, destination_changed or the system's error number. The file is
  // removed where it does not take the destination's place.
  int take_place(const checked_destination& destination);

 private:
  temporary_file() = default;

  file_descriptor folder_;  // the destination's folder, held for the guard and the removal
  std::optional<removal_on_signal> guard_;
  file_descriptor file_;
  std::string name_;
  std::string path_;
  bool placed_ = false;
};

}  // namespace kovel
