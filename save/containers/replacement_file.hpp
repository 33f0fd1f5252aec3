#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "save/containers/bytes.hpp"
#include "save/containers/checked_destination.hpp"
#include "save/containers/error.hpp"
#include "save/containers/temporary_file.hpp"

namespace kovel {

// A new file in the target's folder that takes the target's place only when committed. Until then the
// target is never touched, and a replacement that is not committed is removed when it goes away: a write
// that fails at any step leaves whatever was at the target as it was. The target is replaced by a new file,
// not written into: another name hard-linked to the old file keeps the old bytes. A target that is a
// symbolic link is written through (checked_destination, which refuses a link planted in a shared folder and
// a loop): the file the link leads to (read relative to the link's folder, and made when it does not exist)
// is replaced, beside itself, and the link kept. The destination is resolved once, when the replacement is
// created; the commit replaces it only while its name still names what was checked then (the same file, or
// still nothing), so that a link or file put there meanwhile is refused and left as it is. A replaced file's
// mode, access ACL and user attributes, and its owner and group where this user may give them
// (take_on_identity), are read from the file checked, so that a private save stays private; a new file has
// the writer's own identity, as the umask gives it.
class replacement_file {
 public:
  // Creates a fresh, empty file next to `target` (the file it leads to), open for binary writing and to
  // this user alone while it replaces a file. io_failure "cannot write " + target + ": " + the system's
  // reason (naming the link refused, where a link is); a target check_save_path refuses, or one that is a
  // folder ("write failed for " + target + ": Is a directory", as its commit would say), is refused before
  // anything is created.
  static save_result<replacement_file> create(const std::string& target);

  replacement_file(replacement_file&& other) noexcept;
  replacement_file& operator=(replacement_file&&) = delete;
  ~replacement_file();

  const std::string& path() const { return temporary_.path(); }
  // Writes all bytes and closes the file, reporting a failure of the final flush as well.
  save_result<void> write_and_close(byte_view bytes);
  // Closes the file without writing, for a writer that opens the path itself.
  void close();
  // Gives the file the replaced file's identity and moves it over the target. io_failure "write failed for "
  // + target + ": " + the system's reason, or "it changed while it was being written" where the target's
  // name no longer names what was checked; the new file is then removed.
  save_result<void> commit();

 private:
  replacement_file(std::string target, checked_destination destination, temporary_file temporary,
                   std::FILE* file)
      : target_(std::move(target)),
        destination_(std::move(destination)),
        temporary_(std::move(temporary)),
        file_(file) {}
  // The identity of the file checked, where it was a regular file, given to the file at the new file's name
  // (which a writer that opens it by name may have replaced with one of its own); a new file keeps its own.
  save_result<void> take_on_replaced_identity() const;

  std::string target_;  // as given, for messages
  checked_destination destination_;
  temporary_file temporary_;
  std::FILE* file_ = nullptr;
};

// Writes all bytes to `file` and closes it in every case; a short write or a failing flush or close is
// error io_failure "write failed for " + target + ": " + the system's reason.
save_result<void> write_all_and_close(std::FILE* file, byte_view bytes, std::string_view target);

}  // namespace kovel
