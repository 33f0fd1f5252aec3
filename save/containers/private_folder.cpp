#include "save/containers/private_folder.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "save/containers/bytes.hpp"
#include "save/containers/regular_file.hpp"

namespace kovel {

namespace {

std::string temporary_parent() {
  const char* parent = std::getenv("TMPDIR");
  return parent && *parent ? parent : "/tmp";
}

constexpr int name_attempts = 100;

std::string random_name_part() {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string part(12, ' ');
  for (char& c : part) c = letters[random() % letters.size()];
  return part;
}

constexpr std::size_t copy_chunk = std::size_t{1} << 20;

}  // namespace

save_result<private_folder> private_folder::make() {
  const std::string parent = temporary_parent();
  // As mkdtemp does, but with the name known to the guard before the folder exists.
  for (int attempt = 0;; ++attempt) {
    std::string path = parent + "/kovel-" + random_name_part();
    KOVEL_TRY(guard, removal_on_signal::hold(path));
    if (::mkdir(path.c_str(), 0700) == 0) {
      guard->made();
      return private_folder(std::move(path), std::move(*guard));
    }
    const int error = errno;
    if (error != EEXIST || attempt + 1 == name_attempts)
      return fail(error_code::io_failure,
                  fmt::format("cannot make a private folder in {}: {}", parent, system_reason(error)));
  }
}

private_folder::private_folder(private_folder&& other) noexcept
    : path_(std::exchange(other.path_, {})), guard_(std::move(other.guard_)) {}

private_folder::~private_folder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

save_result<std::string> private_folder::copy_in(const std::string& source, std::string_view name) {
  KOVEL_TRY(reader, regular_file_reader::open(source));
  const std::string copy = path_ + "/" + std::string(name);
  const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  const auto failed_writing = [&](int error) {
    return fail(error_code::io_failure, fmt::format("writing {}: {}", copy, system_reason(error)));
  };
  if (fd < 0) return failed_writing(errno);
  byte_vector chunk;
  for (;;) {
    chunk.clear();
    if (auto read = reader->read(chunk, copy_chunk); !read) {
      ::close(fd);
      return pass(read);
    }
    if (chunk.empty()) break;
    if (const int error = write_all_bytes(fd, chunk); error != 0) {
      ::close(fd);
      return failed_writing(error);
    }
  }
  if (::close(fd) != 0) return failed_writing(errno);
  return copy;
}

}  // namespace kovel
