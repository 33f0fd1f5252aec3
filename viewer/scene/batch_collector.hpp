#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "viewer/scene/scene.hpp"

namespace zinta {

// The 4096-unit cell holding a position: the floored quotient of each axis, its low 21 bits packed with x
// highest.
std::uint64_t cell_of(const std::array<std::int32_t, 3>& position);

// The most instances a batch holds: culling and the frame's fill budget take a batch whole, so a long run of
// one shape in one cell is cut into pieces of neighbouring instances.
inline constexpr std::uint32_t batch_piece = 1024;

// Files instances into batches by (shape kind, group, cell) and lays them out in that order, the turned
// group's (each instance with a rotation of its own) after all others, in two passes over the same
// instances, each group begun the same way in both. The first (`add`) notes runs: instances
// of one key that follow one another, other keys between them allowed while the key keeps its slot in a
// small table of open runs. `arrange` sorts the runs by key and order and joins the runs of a key into a
// batch. The second pass (`place`) finds each instance's run again as the first did and drops the instance
// into the run's place; `finish` bounds the batches. No lookup grows with the world: besides the
// instances, the peak holds 28 bytes a run (at most one an instance) and a 40-byte batch record, so a
// world of a batch for every brick costs a bounded multiple of its bricks.
class batch_collector {
 public:
  batch_collector() : rotations_(1) { forget_runs(); }

  // The group and its rotation hold for every instance added or placed until the next call. Groups are
  // numbered from 0 without gaps (group 0 is the identity until begun); a group has the rotation it
  // was last begun with in the first pass.
  void begin_group(std::uint32_t group, const quaternion& rotation);
  // The group of the instances that each carry their own rotation (those of turned grids and the standalone
  // entities): it holds as begin_group's does, and its batches turn each instance by its own.
  void begin_turned_group(std::uint32_t group) {
    group_ = group;
    turned_group_ = group;
  }
  void add(shape_kind kind, const instance& item) { run_of(kind, item); }

  // After the first pass: fills the batches of `out`, without their boxes, and sizes its instances.
  void arrange(scene& out);
  // The second pass: the instances again, in the order they were added.
  void place(scene& out, shape_kind kind, const instance& item) {
    out.instances[next_slot_[run_of(kind, item)]++] = item;
  }
  void place_turned(scene& out, shape_kind kind, const instance& item, const quaternion& rotation) {
    const std::uint32_t slot = next_slot_[run_of(kind, item)]++;
    out.instances[slot] = item;
    out.instance_rotations[slot - first_turned_] = rotation;
  }
  // After the second pass (and any instances left out since): the batches cut into pieces of at most
  // batch_piece instances, the boxes of the batches and of the scene, and the rotations.
  void finish(scene& out);

 private:
  static constexpr std::uint32_t no_run = std::numeric_limits<std::uint32_t>::max();

  struct run {
    std::uint64_t cell;
    std::uint32_t group;
    std::uint32_t order;  // the run's number in the first pass
    std::uint32_t count;
    zinta::shape_kind shape_kind;
  };
  // The latest run of a key that an instance of the key extends, in a small table indexed by the key's mix.
  struct open_run {
    std::uint64_t cell = 0;
    std::uint32_t group = 0;
    std::uint32_t order = no_run;
    zinta::shape_kind shape_kind = shape_kind::box;
  };
  static constexpr unsigned open_slot_bits = 12;
  static constexpr std::size_t open_slots = std::size_t{1} << open_slot_bits;

  // The run of the next instance, extending its key's open run or opening one; the first pass records it.
  std::uint32_t run_of(shape_kind kind, const instance& item);
  static void cut_into_pieces(scene& out);
  void forget_runs();

  bool placing_ = false;
  std::uint32_t run_count_ = 0;
  std::vector<run> runs_;                 // first pass, by order; sorted by arrange, then released
  std::vector<std::uint32_t> next_slot_;  // per run, by order, while placing
  std::vector<open_run> open_;
  std::vector<quaternion> rotations_;  // by group
  std::uint32_t group_ = 0;
  std::uint32_t turned_group_ = no_run;
  std::uint32_t first_turned_ = 0;  // the first instance of the turned group's batches
};

}  // namespace zinta
