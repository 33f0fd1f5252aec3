#pragma once

#include <cstddef>

namespace kovel {

// Records the largest single heap allocation made on this thread while it lives, so that a test can show
// that a huge declared count was refused before anything was reserved for it.
class allocation_probe {
 public:
  allocation_probe();
  ~allocation_probe();
  allocation_probe(const allocation_probe&) = delete;
  allocation_probe& operator=(const allocation_probe&) = delete;

  std::size_t largest() const { return largest_; }

 private:
  std::size_t largest_ = 0;
  std::size_t* outer_;  // an enclosing probe's record, restored on destruction
};

}  // namespace kovel
