#include "save/containers/regular_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace kovel {

namespace {

save_error not_a_regular_file(const std::string& path) {
  return make_error(error_code::io_failure, fmt::format("{} is not a regular file", path));
}

// Owns an open file descriptor and closes it when it goes.
class descriptor {
 public:
  explicit descriptor(int fd) : fd_(fd) {}
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  ~descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

save_result<void> check_regular_file(const std::string& path) {
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(path, failed);
  if (!failed && !std::filesystem::is_regular_file(status)) return std::unexpected(not_a_regular_file(path));
  return {};
}

save_result<byte_vector> read_regular_file(const std::string& path) {
  KOVEL_CHECK(check_regular_file(path));
  const descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
    return fail(error_code::io_failure, fmt::format("cannot open {}", path));
  if (!S_ISREG(status.st_mode)) return std::unexpected(not_a_regular_file(path));

  byte_vector bytes;
  std::vector<std::uint8_t> chunk(1 << 20);
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  return bytes;
}

}  // namespace kovel
