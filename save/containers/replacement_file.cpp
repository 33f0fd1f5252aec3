#include "save/containers/replacement_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "save/containers/file_identity.hpp"
#include "save/containers/file_write_seam.hpp"
#include "save/containers/save_path.hpp"

namespace kovel {

namespace {

// `error_number` is errno as the failing call left it, or destination_changed.
save_error write_failed_for(std::string_view target, int error_number) {
  return make_error(error_code::io_failure,
                    fmt::format("write failed for {}: {}", target, write_reason(error_number)));
}

save_result<replacement_file> cannot_write(std::string_view target, int error_number) {
  return fail(error_code::io_failure, fmt::format("cannot write {}: {}", target, write_reason(error_number)));
}

}  // namespace

save_result<replacement_file> replacement_file::create(const std::string& target) {
  KOVEL_CHECK(check_save_path(target));
  auto destination = checked_destination::check(target);
  if (!destination) return cannot_write(destination.error().named.string(), destination.error().error);
  // Refused before a whole file is written beside it: a rename never puts a file over a folder, and "."
  // or ".." would say no more than that they are busy.
  if (destination->found_folder()) return std::unexpected(write_failed_for(target, EISDIR));
  reach(write_step::destination_checked);
  auto temporary = temporary_file::make(*destination);
  if (!temporary) return cannot_write(target, temporary.error());
  std::FILE* file = ::fdopen(temporary->descriptor(), "wb");
  if (!file) return cannot_write(target, errno);
  temporary->release();
  reach(write_step::temporary_file_made);
  return replacement_file(target, std::move(*destination), std::move(*temporary), file);
}

replacement_file::replacement_file(replacement_file&& other) noexcept
    : target_(std::move(other.target_)),
      destination_(std::move(other.destination_)),
      temporary_(std::move(other.temporary_)),
      file_(std::exchange(other.file_, nullptr)) {}

replacement_file::~replacement_file() { close(); }

save_result<void> replacement_file::write_and_close(byte_view bytes) {
  if (!file_) return std::unexpected(write_failed_for(target_, EBADF));
  return write_all_and_close(std::exchange(file_, nullptr), bytes, target_);
}

void replacement_file::close() {
  if (file_) std::fclose(std::exchange(file_, nullptr));
}

save_result<void> replacement_file::commit() {
  close();
  reach(write_step::temporary_file_written);
  KOVEL_CHECK(take_on_replaced_identity());
  if (const int error = temporary_.take_place(destination_); error != 0)
    return std::unexpected(write_failed_for(target_, error));
  return {};
}

save_result<void> replacement_file::take_on_replaced_identity() const {
  if (!destination_.found_regular_file()) return {};
  const file_descriptor made(
      ::openat(destination_.folder(), temporary_.name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (made.get() < 0 || ::fstat(made.get(), &status) != 0)
    return std::unexpected(write_failed_for(target_, errno));
  // This writer's own file and no other's, never one linked to another name: the old file's identity is
  // given to nothing else.
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1)
    return std::unexpected(write_failed_for(target_, destination_changed));
  errno = 0;
  if (!take_on_identity(made.get(), destination_.old_file(), owner_rule::where_permitted))
    return std::unexpected(write_failed_for(target_, errno != 0 ? errno : EIO));
  return {};
}

save_result<void> write_all_and_close(std::FILE* file, byte_view bytes, std::string_view target) {
  // The first failing step's errno is the reason: the later ones may overwrite it.
  int reason = 0;
  const auto note = [&reason](bool ok) {
    if (!ok && reason == 0) reason = errno != 0 ? errno : EIO;
  };
  errno = 0;
  note(bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  note(std::fflush(file) == 0);
  note(std::fclose(file) == 0);
  if (reason != 0) return std::unexpected(write_failed_for(target, reason));
  return {};
}

}  // namespace kovel
