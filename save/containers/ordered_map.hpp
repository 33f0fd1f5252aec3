#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "save/containers/keyed_hash.hpp"

namespace kovel {

// A map that iterates in first-insertion order: entries live in a vector (positions never change), a hash
// index maps each key to its position. Re-inserting a key replaces its value in place. Keys come from saves
// (names, paths, name ids), so the index hashes with the process's secret key; string keys are searched by
// string_view without a copy.
template <typename Key, typename Value>
class ordered_map {
 public:
  struct entry {
    Key key;
    Value value;
  };

  ordered_map() = default;
  ordered_map(ordered_map&& other) noexcept
      : entries_(std::exchange(other.entries_, {})), index_(std::exchange(other.index_, {})) {}
  ordered_map& operator=(ordered_map&& other) noexcept {
    entries_ = std::exchange(other.entries_, {});
    index_ = std::exchange(other.index_, {});
    return *this;
  }
  ordered_map(const ordered_map&) = delete;
  ordered_map& operator=(const ordered_map&) = delete;
  // Copies only when asked: the maps hold decoded values, which are costly to copy by accident.
  ordered_map copy() const {
    ordered_map out;
    out.entries_ = entries_;
    out.index_ = index_;
    return out;
  }

  void insert_or_assign(Key key, Value value) {
    if (auto found = index_.find(key); found != index_.end()) {
      entries_[found->second].value = std::move(value);
      return;
    }
    const std::uint64_t position = entries_.size();
    index_.emplace(key, position);
    entries_.push_back(entry{std::move(key), std::move(value)});
  }

  template <typename K>
  const Value* find(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].value;
  }
  template <typename K>
  Value* find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].value;
  }

  // Position of a key in insertion order, or -1.
  template <typename K>
  std::int64_t position_of(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? -1 : static_cast<std::int64_t>(found->second);
  }

  void reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const entry& operator[](std::size_t position) const { return entries_[position]; }
  entry& operator[](std::size_t position) { return entries_[position]; }
  const std::vector<entry>& entries() const { return entries_; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  using key_equal = std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

  std::vector<entry> entries_;
  std::unordered_map<Key, std::uint64_t, keyed_hash, key_equal> index_;
};

}  // namespace kovel
