#pragma once

#include <cstddef>

#include "save/containers/memory_account.hpp"

namespace kovel {

// Records the largest single heap allocation, and the sum of all of them, made on this thread while it
// lives, so that a test can show that a huge declared count was refused before anything was reserved for it.
// It can also make every allocation above a size fail, as a machine short of memory would.
class allocation_probe final : public allocation_watcher {
 public:
  allocation_probe() : outer_(watch_allocations(this)) {}
  ~allocation_probe() { watch_allocations(outer_); }
  allocation_probe(const allocation_probe&) = delete;
  allocation_probe& operator=(const allocation_probe&) = delete;

  // From now on, an allocation of more than `bytes` on this thread fails.
  void refuse_above(std::size_t bytes) { refused_above_ = bytes; }

  std::size_t largest() const { return largest_; }
  std::size_t total() const { return total_; }

  bool allows(std::size_t size) override;

 private:
  std::size_t largest_ = 0;
  std::size_t total_ = 0;
  std::size_t refused_above_ = ~std::size_t{0};
  allocation_watcher* outer_;  // an enclosing probe, restored on destruction
};

}  // namespace kovel
