#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "save/world/brick.hpp"

namespace kovel {

// The allocator of a grid's bricks: an ordinary allocator, except that while an unwritten_bricks scope is
// open on the thread, growing a list leaves the new bricks unwritten. The grid reader sizes a grid's array
// that way and lets its workers write every brick once, in parallel, rather than have this thread write
// millions of default bricks first.
template <typename T>
struct brick_allocator : std::allocator<T> {
  brick_allocator() = default;
  template <typename U>
  brick_allocator(const brick_allocator<U>&) noexcept {}  // NOLINT: allocators convert implicitly

  template <typename U>
  void construct(U* at) {
    if (!skipping()) ::new (static_cast<void*>(at)) U();
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

  static bool& skipping() {
    static thread_local bool skip = false;
    return skip;
  }
};

using brick_list = std::vector<brick, brick_allocator<brick>>;

// While it lives, lists of bricks that grow on this thread leave their new bricks for the caller to write.
class unwritten_bricks {
 public:
  unwritten_bricks() { brick_allocator<brick>::skipping() = true; }
  ~unwritten_bricks() { brick_allocator<brick>::skipping() = false; }
  unwritten_bricks(const unwritten_bricks&) = delete;
  unwritten_bricks& operator=(const unwritten_bricks&) = delete;
};

}  // namespace kovel
