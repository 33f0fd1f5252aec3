#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "save/containers/error.hpp"
#include "save/containers/load_limits.hpp"

namespace kovel {

// What one load of a save may still build (load_limits.hpp): the plain bytes of its blobs, charged from
// each blob's declared size before it is decompressed, and every record built from them, charged before it
// is allocated, however many times an index lists a chunk or files share a blob. A refusal comes before
// any memory is taken for it. Threads may charge at once.
class load_budget {
 public:
  // A save storing `stored` bytes, allowed load_allowance(stored); tests may give a smaller allowance.
  explicit load_budget(std::uint64_t stored) : load_budget(stored, load_allowance(stored)) {}
  load_budget(std::uint64_t stored, std::uint64_t allowance);

  std::uint64_t stored() const { return stored_; }
  std::uint64_t allowance() const { return allowance_; }
  // Takes `bytes` for `what` (a plural: "409600 bricks of grid 1"); too_large_to_load when they do not fit.
  save_result<void> charge(std::uint64_t bytes, std::string_view what);

 private:
  std::uint64_t stored_;
  std::uint64_t allowance_;
  std::atomic<std::uint64_t> left_;
};

// The values that the decoding threads of one load hold at once (load_limits.hpp): a decode reserves the
// most its document may build before it starts, and waits while the other decodes hold the rest. A
// reservation never exceeds the pool, and a waiting decode holds nothing, so every decode goes ahead.
class decode_pool {
 public:
  explicit decode_pool(std::uint64_t size = decoding_threads_values) : size_(size), left_(size) {}
  decode_pool(const decode_pool&) = delete;
  decode_pool& operator=(const decode_pool&) = delete;

  // Bytes taken from the pool, given back when it ends.
  class reservation {
   public:
    reservation(decode_pool& pool, std::uint64_t bytes) : pool_(pool), bytes_(bytes) {}
    reservation(const reservation&) = delete;
    reservation& operator=(const reservation&) = delete;
    ~reservation() { pool_.give_back(bytes_); }

   private:
    decode_pool& pool_;
    std::uint64_t bytes_;
  };

  // Waits until `bytes` (at most the whole pool) are free and takes them.
  [[nodiscard]] reservation reserve(std::uint64_t bytes);

 private:
  void give_back(std::uint64_t bytes);

  std::uint64_t size_;
  std::mutex lock_;
  std::condition_variable freed_;
  std::uint64_t left_;
};

}  // namespace kovel
