#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace kovel {

// An allocator that leaves new elements of a trivial type uninitialised where std::allocator would zero
// them. A byte buffer is nearly always about to be written whole (a blob being decompressed, a column being
// filled), so it costs no pass of zeros first, and the pages of a buffer sized from a claim are only taken
// as they are written. Zeros are asked for explicitly: byte_vector(n, 0), resize(n, 0).
template <typename T>
struct uninitialized_allocator : std::allocator<T> {
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = uninitialized_allocator<U>;
  };
  uninitialized_allocator() noexcept = default;
  template <typename U>
  uninitialized_allocator(const uninitialized_allocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

// A borrowed run of bytes and an owned one: the two shapes every layer of the save library passes around.
using byte_view = std::span<const std::uint8_t>;
using byte_vector = std::vector<std::uint8_t, uninitialized_allocator<std::uint8_t>>;

}  // namespace kovel
