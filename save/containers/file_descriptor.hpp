#pragma once

#include <unistd.h>

#include <utility>

namespace kovel {

// An open file descriptor, closed when its owner goes; -1 holds none (a failed open, or one moved from).
class file_descriptor {
 public:
  explicit file_descriptor(int fd = -1) : fd_(fd) {}
  file_descriptor(file_descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  file_descriptor& operator=(file_descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~file_descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  // Gives the descriptor up to a caller that closes it itself.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace kovel
