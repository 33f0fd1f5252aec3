#pragma once

#include <memory>
#include <utility>

#include "save/containers/bytes.hpp"

namespace kovel {

// Verified file contents that every file naming the same blob shares: a save may name one blob from any
// number of files, and memory holds it once.
class shared_bytes {
 public:
  shared_bytes() : bytes_(std::make_shared<const byte_vector>()) {}
  shared_bytes(byte_vector bytes)
      : bytes_(std::make_shared<const byte_vector>(std::move(bytes))) {}  // NOLINT

  const byte_vector& bytes() const { return *bytes_; }
  operator const byte_vector&() const { return *bytes_; }  // NOLINT: reads as the bytes it holds

  friend bool operator==(const shared_bytes& a, const shared_bytes& b) { return a.bytes() == b.bytes(); }
  friend bool operator==(const shared_bytes& a, const byte_vector& b) { return a.bytes() == b; }

 private:
  std::shared_ptr<const byte_vector> bytes_;
};

}  // namespace kovel
