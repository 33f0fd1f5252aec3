#include "save/containers/replacement_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

#include "save/containers/file_descriptor.hpp"
#include "save/containers/file_identity.hpp"
#include "save/containers/link_destination.hpp"
#include "save/containers/save_path.hpp"

namespace kovel {

namespace {

// `error_number` is errno as the failing call left it.
save_error write_failure(std::string_view target, int error_number) {
  return make_error(error_code::io_failure,
                    fmt::format("write failed for {}: {}", target, system_reason(error_number)));
}

save_result<replacement_file> cannot_write(std::string_view target, int error_number) {
  return fail(error_code::io_failure,
              fmt::format("cannot write {}: {}", target, system_reason(error_number)));
}

// A name no other writer picks: a random tag per process plus a counter.
std::string candidate_name(const std::string& target) {
  static const std::uint32_t process_tag = std::random_device{}();
  static std::atomic<std::uint32_t> counter{0};
  return fmt::format("{}.{:08x}-{}.tmp", target, process_tag, counter++);
}

}  // namespace

save_result<replacement_file> replacement_file::create(const std::string& target) {
  KOVEL_CHECK(check_save_path(target));
  const auto followed = link_destination(target);
  if (!followed) return cannot_write(followed.error().link.string(), followed.error().error);
  std::string destination = followed->string();
  // Refused before a whole file is written beside it: a rename never puts a file over a folder, and "."
  // or ".." would say no more than that they are busy.
  struct stat old {};
  const bool replaces = ::stat(destination.c_str(), &old) == 0;
  if (replaces && S_ISDIR(old.st_mode)) return std::unexpected(write_failure(target, EISDIR));
  // Open to this user alone until the commit gives it the old file's identity; a new file is made as the
  // umask says. Created only, never opened where a file exists.
  const mode_t mode = replaces ? 0600 : 0666;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = candidate_name(destination);
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (made < 0 && errno == EEXIST) continue;
    if (made < 0) return cannot_write(target, errno);
    std::FILE* file = ::fdopen(made, "wb");
    if (!file) {
      const int error = errno;
      ::close(made);
      ::unlink(path.c_str());
      return cannot_write(target, error);
    }
    return replacement_file(target, std::move(destination), std::move(path), file);
  }
  return cannot_write(target, EEXIST);
}

replacement_file::replacement_file(replacement_file&& other) noexcept
    : target_(std::move(other.target_)),
      destination_(std::move(other.destination_)),
      path_(std::move(other.path_)),
      file_(std::exchange(other.file_, nullptr)),
      committed_(std::exchange(other.committed_, true)) {}

replacement_file::~replacement_file() {
  close();
  if (!committed_) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
}

save_result<void> replacement_file::write_and_close(byte_view bytes) {
  if (!file_) return std::unexpected(write_failure(target_, EBADF));
  return write_all_and_close(std::exchange(file_, nullptr), bytes, target_);
}

void replacement_file::close() {
  if (file_) std::fclose(std::exchange(file_, nullptr));
}

save_result<void> replacement_file::commit() {
  close();
  KOVEL_CHECK(take_on_replaced_identity());
  std::error_code error;
  std::filesystem::rename(path_, destination_, error);
  if (error) return std::unexpected(write_failure(target_, error.value()));
  committed_ = true;
  return {};
}

save_result<void> replacement_file::take_on_replaced_identity() const {
  struct stat old {};
  if (::stat(destination_.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return {};
  const file_descriptor made(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (made.get() < 0 || !take_on_identity(made.get(), destination_, old, owner_rule::where_permitted))
    return std::unexpected(write_failure(target_, errno != 0 ? errno : EIO));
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
  if (reason != 0) return std::unexpected(write_failure(target, reason));
  return {};
}

}  // namespace kovel
