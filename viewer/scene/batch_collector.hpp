#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "save/containers/keyed_hash.hpp"
#include "viewer/scene/scene.hpp"

namespace zinta {

// The 4096-unit cell holding a position: the floored quotient of each axis, its low 21 bits packed with x
// highest.
std::uint64_t cell_of(const std::array<std::int32_t, 3>& position);

// Files instances into batches by (shape kind, cell, group) and lays them out in that order, in two passes
// over the same instances: the first (`add`) notes each instance's batch and grows the batch boxes, the
// second (`place`) drops each instance into its batch's run. No instance is stored twice: besides the
// scene's own, the peak holds a batch number per instance, and ordering costs a sort of the batches only.
class batch_collector {
 public:
  explicit batch_collector(std::size_t capacity);

  // The group and its rotation hold for every instance added until the next call.
  void begin_group(std::uint32_t group, const quaternion& rotation);
  void add(shape_kind kind, const instance& item);

  // After the first pass: fills the batches and bounds of `out` and sizes its instances for `place`.
  void arrange(scene& out);
  // The second pass: the instances again, in the order they were added.
  void place(scene& out, const instance& item) { out.instances[next_slot_[batch_of_[placed_++]]++] = item; }

 private:
  struct pending_batch {
    std::uint64_t cell;
    std::uint32_t group;
    zinta::shape_kind shape_kind;
    std::uint32_t count = 0;
    quaternion rotation;
    vec3 bounds_min{1e30f, 1e30f, 1e30f};
    vec3 bounds_max{-1e30f, -1e30f, -1e30f};
  };
  struct batch_key {
    std::uint64_t cell;
    std::uint32_t group;
    std::uint8_t kind;
    friend bool operator==(const batch_key&, const batch_key&) = default;
  };
  struct batch_key_hash {
    // Cells come from the save's positions: hashed with the process's secret key.
    std::size_t operator()(const batch_key& key) const noexcept {
      const std::array<std::uint64_t, 2> words{key.cell, std::uint64_t{key.group} << 8 | key.kind};
      return kovel::keyed_hash_bytes(words.data(), sizeof words);
    }
  };

  std::uint32_t batch_for(shape_kind kind, std::uint64_t cell);

  std::vector<std::uint32_t> batch_of_;   // per added instance
  std::vector<std::uint32_t> next_slot_;  // per batch, while placing
  std::size_t placed_ = 0;
  std::vector<pending_batch> batches_;
  std::unordered_map<batch_key, std::uint32_t, batch_key_hash> batch_index_;
  std::array<std::uint32_t, shape_kind_count> last_batch_;  // per kind: instances of a build come in runs

  std::uint32_t group_ = 0;
  quaternion rotation_;
  std::array<vec3, 3> abs_rotation_{};  // |R| by rows: turns oriented half extents into a box half size
};

}  // namespace zinta
