#include "save/containers/replacement_file.hpp"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

#include "save/containers/save_path.hpp"

namespace kovel {

namespace {

// `error_number` is errno as the failing call left it.
save_error write_failure(std::string_view target, int error_number) {
  return make_error(error_code::io_failure,
                    fmt::format("write failed for {}: {}", target, system_reason(error_number)));
}

// A name no other writer picks: a random tag per process plus a counter.
std::string candidate_name(const std::string& target) {
  static const std::uint32_t process_tag = std::random_device{}();
  static std::atomic<std::uint32_t> counter{0};
  return fmt::format("{}.{:08x}-{}.tmp", target, process_tag, counter++);
}

}  // namespace

std::filesystem::path link_destination(const std::filesystem::path& target) {
  constexpr int links_followed = 40;  // as the system follows them
  std::filesystem::path destination = target;
  for (int i = 0; i < links_followed; ++i) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(destination, error))) break;
    const std::filesystem::path next = std::filesystem::read_symlink(destination, error);
    if (error) break;
    destination = next.is_absolute() ? next : destination.parent_path() / next;
  }
  return destination;
}

save_result<replacement_file> replacement_file::create(const std::string& target) {
  KOVEL_CHECK(check_save_path(target));
  std::string destination = link_destination(target).string();
  // Refused before a whole file is written beside it: a rename never puts a file over a folder, and "."
  // or ".." would say no more than that they are busy.
  std::error_code ignored;
  if (std::filesystem::is_directory(destination, ignored))
    return std::unexpected(write_failure(target, EISDIR));
  // "x": create only, never open a file that exists.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = candidate_name(destination);
    if (std::FILE* file = std::fopen(path.c_str(), "wbx"))
      return replacement_file(target, std::move(destination), std::move(path), file);
    if (errno != EEXIST)
      return fail(error_code::io_failure, fmt::format("cannot write {}: {}", target, system_reason(errno)));
  }
  return fail(error_code::io_failure, fmt::format("cannot write {}: {}", target, system_reason(EEXIST)));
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
  std::error_code error;
  std::filesystem::rename(path_, destination_, error);
  if (error) return std::unexpected(write_failure(target_, error.value()));
  committed_ = true;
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
