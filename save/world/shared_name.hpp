#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kovel {

// A name held by many bricks, components or entities: copies share one immutable string, which goes with
// the last copy. The count sits beside the string and is updated atomically, since decoder threads copy
// names concurrently; one pointer per holder keeps a brick small.
class shared_name {
 public:
  shared_name() = default;
  explicit shared_name(std::string text) : kept_(new kept_text{{1}, std::move(text)}) {}
  shared_name(const shared_name& other) noexcept : kept_(other.kept_) {
    if (kept_) kept_->references.fetch_add(1, std::memory_order_relaxed);
  }
  shared_name(shared_name&& other) noexcept : kept_(std::exchange(other.kept_, nullptr)) {}
  shared_name& operator=(shared_name other) noexcept {
    std::swap(kept_, other.kept_);
    return *this;
  }
  ~shared_name() {
    if (kept_ && kept_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete kept_;
  }

  std::string_view text() const { return kept_ ? std::string_view(kept_->text) : std::string_view(); }
  bool empty() const { return text().empty(); }

  friend bool operator==(const shared_name& a, const shared_name& b) { return a.text() == b.text(); }

 private:
  struct kept_text {
    std::atomic<std::uint64_t> references;  // 64 bits: no number of holders can wrap it
    std::string text;
  };

  kept_text* kept_ = nullptr;
};

}  // namespace kovel
