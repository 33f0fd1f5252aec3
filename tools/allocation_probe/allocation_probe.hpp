#pragma once

#include <cstddef>

namespace kovel {

// Records the largest single heap allocation, and the sum of all of them, made on this thread while it
// lives, so that a test can show that a huge declared count was refused before anything was reserved for it.
// It can also make every allocation above a size fail, as a machine short of memory would.
class allocation_probe {
 public:
  void record(std::size_t size);

  allocation_probe();
  ~allocation_probe();
  allocation_probe(const allocation_probe&) = delete;
  allocation_probe& operator=(const allocation_probe&) = delete;

  // From now on, an allocation of more than `bytes` on this thread throws std::bad_alloc.
  void refuse_above(std::size_t bytes) { refused_above_ = bytes; }
  bool refuses(std::size_t size) const { return size > refused_above_; }

  std::size_t largest() const { return largest_; }
  std::size_t total() const { return total_; }

 private:
  std::size_t largest_ = 0;
  std::size_t total_ = 0;
  std::size_t refused_above_ = ~std::size_t{0};
  allocation_probe* outer_;  // an enclosing probe, restored on destruction
};

}  // namespace kovel
