#include "viewer/scene/interior_bricks.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "save/containers/huge_pages.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/work_meter.hpp"
#include "save/world/worker_pool.hpp"
#include "viewer/scene/face_cover.hpp"
#include "viewer/scene/orientation.hpp"

namespace zinta {
namespace {

using coords = std::array<std::int32_t, 3>;

// The vertex shader adds the half extents to the position in float: below 2^24 every sum is exact, so two
// faces that meet in whole numbers meet on the screen.
constexpr std::int64_t exact_float_limit = std::int64_t{1} << 24;

struct brick_box {
  coords lo;
  coords hi;
};

// The box an instance draws, when it draws just that box exactly: none for other shapes, for a box empty
// along an axis (its faces meet others edge on) and for one past the exact range.
[[gnu::always_inline]] inline std::optional<brick_box> drawn_box(const instance& item, shape_kind kind) {
  if (kind != shape_kind::box) return std::nullopt;
  const unsigned code = orientation_axes[item.orientation % orientation_count];
  brick_box box{};
  for (unsigned a = 0; a < 3; ++a) {
    const std::int64_t half = item.half_extents[(code >> (3 * a)) & 3u];
    const std::int64_t lo = std::int64_t{item.position[a]} - half;
    const std::int64_t hi = std::int64_t{item.position[a]} + half;
    if (half == 0 || lo < -exact_float_limit || hi > exact_float_limit) return std::nullopt;
    box.lo[a] = static_cast<std::int32_t>(lo);
    box.hi[a] = static_cast<std::int32_t>(hi);
  }
  return box;
}

// The drawn boxes of one grid's bricks: worked out once and kept in `kept` when there is room for them,
// otherwise each time one is wanted. Asked only for box bricks.
class grid_boxes {
 public:
  grid_boxes(std::span<const instance> items, std::span<const shape_kind> kinds, brick_box* kept)
      : items_(items), kinds_(kinds), kept_(kept) {}
  // The box of brick i, when it is a box brick drawn exactly; kept for later.
  std::optional<brick_box> find(std::size_t i) const {
    const std::optional<brick_box> box = drawn_box(items_[i], kinds_[i]);
    if (box && kept_ != nullptr) kept_[i] = *box;
    return box;
  }
  brick_box operator[](std::size_t i) const {
    return kept_ != nullptr ? kept_[i] : *drawn_box(items_[i], kinds_[i]);
  }

 private:
  std::span<const instance> items_;
  std::span<const shape_kind> kinds_;
  brick_box* kept_;
};

// What the test knows of a brick of the grid.
enum brick_state : std::uint8_t {
  not_a_box = 0,   // covers nothing and is drawn
  maybe_shut = 1,  // every face tested so far is covered
  seen = 2,        // a box that covers, with a face that shows
};

// Planes along one axis from `low` up, in coarse steps of 2^shift (at most 2^11) so that there are at most
// `most` of them (and 2^14 more at the most).
class plane_steps {
 public:
  static constexpr unsigned max_shift = 11;

  plane_steps(std::int32_t low, std::int32_t high, std::uint64_t most) : low_(low) {
    const auto range = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    while ((range >> shift_) > most && shift_ < max_shift) ++shift_;
    count_ = static_cast<std::size_t>(((range - 1) >> shift_) + 1);
  }
  std::size_t count() const { return count_; }
  unsigned shift() const { return shift_; }
  std::uint64_t offset(std::int32_t plane) const {
    return static_cast<std::uint64_t>(std::int64_t{plane} - low_);
  }
  std::size_t of(std::int32_t plane) const { return static_cast<std::size_t>(offset(plane) >> shift_); }

 private:
  std::int32_t low_;
  unsigned shift_ = 0;
  std::size_t count_ = 0;
};

// One face of a brick on the axis being tested, in the plane step it lies in: a key ordering the faces by
// plane within the step, side (the brick's low face first), then along the plane by rows (v) and within
// them (u); then its size, its brick and whether the brick may still be shut in (it is tested). Faces of a
// plane and side lie together, a face's equals next to it, and the faces across from it are found row by
// row.
struct face {
  static constexpr unsigned coordinate_bits = 26;  // an exact coordinate, moved to be positive
  static constexpr std::int64_t coordinate_bias = std::int64_t{1} << 25;
  static constexpr unsigned side_bit = 2 * coordinate_bits;
  static constexpr std::uint64_t coordinate_mask = (std::uint64_t{1} << coordinate_bits) - 1;
  static constexpr std::uint64_t plane_mask = ~std::uint64_t{0} << (side_bit + 1);
  static constexpr unsigned size_bits = 17;  // an exact box is at most 2 x 65535 units wide
  static constexpr std::uint64_t size_mask = (std::uint64_t{1} << size_bits) - 1;
  static constexpr unsigned brick_bits = 64 - 2 * size_bits - 1;
  static constexpr std::uint32_t brick_mask = (std::uint32_t{1} << brick_bits) - 1;

  std::uint64_t key;
  std::uint64_t rest;  // v size, u size, tested, brick from the highest bits down

  static face of(std::uint64_t plane_in_step, bool high, const face_rect& r, std::uint32_t brick,
                 bool tested) {
    return {plane_in_step << (side_bit + 1) | std::uint64_t{high} << side_bit |
                static_cast<std::uint64_t>(r.v0 + coordinate_bias) << coordinate_bits |
                static_cast<std::uint64_t>(r.u0 + coordinate_bias),
            static_cast<std::uint64_t>(r.v1 - r.v0) << (size_bits + 1 + brick_bits) |
                static_cast<std::uint64_t>(r.u1 - r.u0) << (1 + brick_bits) |
                std::uint64_t{tested} << brick_bits | brick};
  }
  bool high() const { return (key >> side_bit & 1u) != 0; }
  bool tested() const { return (rest >> brick_bits & 1u) != 0; }
  std::uint32_t brick() const { return static_cast<std::uint32_t>(rest) & brick_mask; }
  face_rect rect() const {
    const auto v0 = static_cast<std::int32_t>(
        static_cast<std::int64_t>(key >> coordinate_bits & coordinate_mask) - coordinate_bias);
    const auto u0 =
        static_cast<std::int32_t>(static_cast<std::int64_t>(key & coordinate_mask) - coordinate_bias);
    return {v0, u0, v0 + static_cast<std::int32_t>(rest >> (size_bits + 1 + brick_bits)),
            u0 + static_cast<std::int32_t>(rest >> (1 + brick_bits) & size_mask)};
  }
  // Equal rectangles on the same side of the same plane.
  bool same_as(const face& other) const { return key == other.key && size(*this) == size(other); }
  // The face's plane and low corner, whatever its side; its size.
  static std::uint64_t place(const face& f) { return f.key & ~(std::uint64_t{1} << side_bit); }
  static std::uint64_t size(const face& f) { return f.rest >> (1 + brick_bits); }
};
static_assert(sizeof(face) == 16);
static_assert(face::side_bit + 1 + plane_steps::max_shift <= 64);

// Sets bits [first, last] of `words` from any thread, a word at a time. Most bits are set many times over:
// a word already holding them is only read, so that the threads share its cache line rather than take it
// from each other at every brick.
void set_shared_bits(std::vector<std::uint64_t>& words, std::size_t first, std::size_t last) {
  for (std::size_t w = first / 64; w <= last / 64; ++w) {
    const std::size_t from = w == first / 64 ? first % 64 : 0, to = w == last / 64 ? last % 64 : 63;
    const std::uint64_t bits = (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
    const std::atomic_ref<std::uint64_t> word(words[w]);
    if ((word.load(std::memory_order_relaxed) & bits) != bits) word.fetch_or(bits, std::memory_order_relaxed);
  }
}

// A bit for each coarse step of planes, set from any thread.
class plane_bits {
 public:
  explicit plane_bits(std::size_t count) : words_((count + 63) / 64) {}
  void set(std::size_t i) { set_shared_bits(words_, i, i); }
  bool test(std::size_t i) const { return (words_[i / 64] >> (i % 64) & 1u) != 0; }

 private:
  std::vector<std::uint64_t> words_;
};

// A bit for each plane step and each coarse row along v of it, as many as `most` at the most (none when
// `most` is 0): whether faces of one side of the step's planes reach into the row. A face reaching into
// more than `widest` rows marks a bit of its own that stands for all the step's rows.
class plane_rows {
 public:
  static constexpr std::uint64_t widest = 64;

  plane_rows(const plane_steps& steps, std::int32_t v_low, std::int32_t v_high, std::uint64_t most)
      : steps_(steps), v_low_(v_low) {
    const auto range = static_cast<std::uint64_t>(std::int64_t{v_high} - v_low) + 1;
    while ((range >> shift_) * steps.count() > most && shift_ < 31) ++shift_;
    rows_ = static_cast<std::size_t>(((range - 1) >> shift_) + 2);  // the last row stands for the whole step
  }

  class bits {
   public:
    explicit bits(const plane_rows& rows) : words_((rows.steps_.count() * rows.rows_ + 63) / 64) {}

   private:
    friend class plane_rows;
    std::vector<std::uint64_t> words_;
  };

  void mark(bits& b, std::int32_t plane, std::int32_t v0, std::int32_t v1) const {
    const std::size_t first = row_of(v0), last = row_of(v1 - 1);
    const std::size_t base = steps_.of(plane) * rows_;
    if (last - first >= widest) return set_shared_bits(b.words_, base + rows_ - 1, base + rows_ - 1);
    set_shared_bits(b.words_, base + first, base + last);
  }
  // Whether faces marked in `b` may cover the unit square of the plane at row v.
  bool marked(const bits& b, std::int32_t plane, std::int32_t v) const {
    const std::size_t base = steps_.of(plane) * rows_;
    return test(b, base + row_of(v)) || test(b, base + rows_ - 1);
  }

 private:
  std::size_t row_of(std::int32_t v) const {
    return static_cast<std::size_t>(static_cast<std::uint64_t>(std::int64_t{v} - v_low_) >> shift_);
  }
  static bool test(const bits& b, std::size_t i) { return (b.words_[i / 64] >> (i % 64) & 1u) != 0; }

  plane_steps steps_;
  std::int32_t v_low_;
  unsigned shift_ = 0;
  std::size_t rows_ = 0;
};

// Work counted by steps, a step taken as a unit of the load's work: a face sorted and looked at, a row of a
// plane and a face met looking for the faces across from one, a step of the union test. A build as players
// make them takes some 10 to 30 a face; faces crossing many others in their plane take more.
constexpr std::uint64_t steps_per_face = 256;
constexpr std::uint64_t steps_per_task = 1 << 16;
// The bits of each axis and side a brick that mark where faces lie, before any is gathered.
constexpr std::uint64_t face_mark_bits = 16;
// The share of a grid's bricks still tested below which the filter stops.
constexpr std::size_t few_left = 16;
// A box is shut in by six others at the least.
constexpr std::size_t smallest_tested = 7;
// The slices of a grid's bricks and of its planes the work is cut into: the same on any number of workers.
constexpr std::size_t brick_slices = 16;
constexpr std::size_t faces_per_task = 1 << 12;

// The axis along which a plane's faces are ordered by rows, for faces on `axis`: the later of the other two,
// so that bricks listed layer by layer and row by row give the faces of a plane in order.
constexpr unsigned row_axis(unsigned axis) { return axis == 2 ? 1 : 2; }

// The planes of a grid of n bricks along `axis`, in at most n / 4 + 1024 steps.
plane_steps plane_steps_of(const brick_box& bounds, unsigned axis, std::size_t n) {
  return {bounds.lo[axis], bounds.hi[axis], n / 4 + 1024};
}

// Marks seen, before any face is gathered, each tested brick with a face where no face of the other side
// may meet it: whose plane step holds none reaching the coarse row along v of the face's low corner. Axis by
// axis in the order given: on the first, where the faces of every box lie is marked; on the others, only
// those in plane steps where a brick still tested has a face. Most bricks of a scattered grid are seen on
// the first axis, and bricks of walls one brick thick on the axis across the wall.
void see_faces_met_by_none(const grid_boxes& boxes, std::span<std::uint8_t> state, const brick_box& bounds,
                           const std::array<unsigned, 3>& axes, kovel::worker_pool& pool) {
  const std::size_t n = state.size();
  // A few bits a face, so that the planes of a scattered grid, each holding a few faces far apart, are
  // marked where their faces lie.
  const std::uint64_t bits = face_mark_bits * std::uint64_t{n} + 4096;
  const auto each_slice = [&](bool tested_only, const auto& work) {
    pool.run(brick_slices, [&](std::size_t, std::size_t slice) {
      for (std::size_t i = n * slice / brick_slices; i < n * (slice + 1) / brick_slices; ++i) {
        if (state[i] == maybe_shut || (!tested_only && state[i] != not_a_box)) work(i, boxes[i]);
      }
    });
  };
  bool first = true;
  for (const unsigned a : axes) {
    const unsigned v = row_axis(a);
    const plane_steps steps = plane_steps_of(bounds, a, n);
    plane_bits need_low(first ? 0 : steps.count()), need_high(first ? 0 : steps.count());
    if (!first) {
      each_slice(true, [&](std::size_t, const brick_box& b) {
        need_high.set(steps.of(b.lo[a]));
        need_low.set(steps.of(b.hi[a]));
      });
    }
    const plane_rows rows(steps, bounds.lo[v], bounds.hi[v], bits);
    plane_rows::bits low_faces(rows), high_faces(rows);
    each_slice(false, [&](std::size_t, const brick_box& b) {
      if (first || need_low.test(steps.of(b.lo[a]))) rows.mark(low_faces, b.lo[a], b.lo[v], b.hi[v]);
      if (first || need_high.test(steps.of(b.hi[a]))) rows.mark(high_faces, b.hi[a], b.lo[v], b.hi[v]);
    });
    each_slice(true, [&](std::size_t i, const brick_box& b) {
      if (!rows.marked(high_faces, b.lo[a], b.lo[v]) || !rows.marked(low_faces, b.hi[a], b.lo[v]))
        state[i] = seen;
    });
    first = false;
    // Once few are left, the faces across from them are few too: gathering them costs less than marking.
    if (static_cast<std::size_t>(std::ranges::count(state, maybe_shut)) < n / few_left) return;
  }
}

// The faces of one grid on one axis, gathered plane step by plane step, and tested.
class axis_test {
 public:
  // `room` holds two faces a brick.
  axis_test(const grid_boxes& boxes, std::span<std::uint8_t> state, unsigned axis, const brick_box& bounds,
            face* room, std::uint64_t rate, kovel::worker_pool& pool)
      : room_(room),
        rate_(rate),
        boxes_(boxes),
        state_(state),
        axis_(axis),
        // Rows along the later axis: bricks listed layer by layer and row by row give the faces of a plane in
        // order.
        u_(axis == 0 ? 1 : 0),
        v_(row_axis(axis)),
        steps_(plane_steps_of(bounds, axis, state.size())),
        pool_(pool) {}

  // Marks seen every tested brick with a face on this axis not covered; returns the steps done. Each task
  // of faces may do `rate` steps a face; one that would do more gives the rest of its faces up as seen.
  std::uint64_t run() {
    need();
    gather();
    std::vector<std::uint64_t> done(tasks_.size() - 1, 0);
    pool_.run(tasks_.size() - 1, [&](std::size_t, std::size_t t) { done[t] = test_task(t); });
    std::uint64_t total = 0;
    for (const std::uint64_t d : done) total += d;
    return total + faces_.size() + state_.size() / 4;
  }

 private:
  face* room_;
  std::uint64_t rate_;  // the steps a task may do for each of its faces

  template <typename Visit>
  void for_each_box(std::size_t slice, Visit&& visit) const {
    const std::size_t n = state_.size();
    for (std::size_t i = n * slice / brick_slices; i < n * (slice + 1) / brick_slices; ++i) {
      if (state_[i] == not_a_box) continue;
      visit(i, boxes_[i]);
    }
  }

  void each_slice(const auto& work) {
    pool_.run(brick_slices, [&](std::size_t, std::size_t slice) { work(slice); });
  }

  // Only the faces across from tested ones are gathered.
  void need() {
    const std::size_t n = state_.size();
    need_low_ = plane_bits(steps_.count());
    need_high_ = plane_bits(steps_.count());
    each_slice([&](std::size_t slice) {
      for (std::size_t i = n * slice / brick_slices; i < n * (slice + 1) / brick_slices; ++i) {
        if (state_[i] != maybe_shut) continue;
        const brick_box b = boxes_[i];
        need_high_.set(steps_.of(b.lo[axis_]));
        need_low_.set(steps_.of(b.hi[axis_]));
      }
    });
  }

  // Calls add(step, face) for each face gathered of the slice's bricks.
  template <typename Add>
  void faces_of(std::size_t slice, Add&& add) const {
    const std::uint64_t in_step = (std::uint64_t{1} << steps_.shift()) - 1;
    for_each_box(slice, [&](std::size_t i, const brick_box& b) {
      const bool tested = state_[i] == maybe_shut;
      const face_rect rect{b.lo[v_], b.lo[u_], b.hi[v_], b.hi[u_]};
      const auto brick = static_cast<std::uint32_t>(i);
      const std::size_t low = steps_.of(b.lo[axis_]), high = steps_.of(b.hi[axis_]);
      if (tested || need_low_.test(low))
        add(low, face::of(steps_.offset(b.lo[axis_]) & in_step, false, rect, brick, tested));
      if (tested || need_high_.test(high))
        add(high, face::of(steps_.offset(b.hi[axis_]) & in_step, true, rect, brick, tested));
    });
  }

  // A counting sort of the faces by plane step, slice by slice so that their order is the same on any
  // number of workers; then tasks of whole steps, of about `faces_per_task` faces each.
  void gather() {
    const std::size_t count = steps_.count();
    std::vector<std::uint32_t> starts(brick_slices * count, 0);
    each_slice([&](std::size_t slice) {
      std::uint32_t* mine = starts.data() + slice * count;
      faces_of(slice, [&](std::size_t step, const face&) { ++mine[step]; });
    });
    // Step by step, slice by slice within the step.
    std::uint32_t total = 0;
    step_first_.assign(count + 1, 0);
    for (std::size_t s = 0; s < count; ++s) {
      step_first_[s] = total;
      for (std::size_t slice = 0; slice < brick_slices; ++slice) {
        std::uint32_t& c = starts[slice * count + s];
        total += std::exchange(c, total);
      }
    }
    step_first_[count] = total;
    faces_ = std::span(room_, total);
    each_slice([&](std::size_t slice) {
      std::uint32_t* mine = starts.data() + slice * count;
      faces_of(slice, [&](std::size_t step, const face& f) { faces_[mine[step]++] = f; });
    });
    starts = {};
    tasks_.push_back(0);
    for (std::size_t s = 0; s < count; ++s) {
      if (step_first_[s + 1] - step_first_[tasks_.back()] >= faces_per_task)
        tasks_.push_back(static_cast<std::uint32_t>(s + 1));
    }
    if (tasks_.back() != count) tasks_.push_back(static_cast<std::uint32_t>(count));
  }

  struct scratch {
    std::vector<face_rect> parts;
    face_cover cover;
  };

  std::uint64_t test_task(std::size_t t) {
    std::uint64_t steps = 0;
    const std::uint64_t faces = step_first_[tasks_[t + 1]] - step_first_[tasks_[t]];
    const std::uint64_t allowed = rate_ * faces + (rate_ > 0 ? steps_per_task : 0);
    scratch room;
    for (std::uint32_t s = tasks_[t]; s < tasks_[t + 1]; ++s) {
      const std::span<face> step(faces_.data() + step_first_[s], step_first_[s + 1] - step_first_[s]);
      if (step.empty()) continue;
      steps += sort_faces(step, steps_.shift());
      for (std::size_t first = 0; first < step.size();) {
        const std::uint64_t plane = step[first].key & face::plane_mask;
        std::size_t end = first + 1;
        while (end < step.size() && (step[end].key & face::plane_mask) == plane) ++end;
        test_plane(step.subspan(first, end - first), room, steps, allowed);
        first = end;
      }
    }
    return steps;
  }

  // Bricks listed row by row, as builds mostly are, give the faces of a plane in order but for their
  // sides, which alternate: those of one plane are parted by side, keeping their order, before sorting.
  // Returns the steps it took.
  static std::uint64_t sort_faces(std::span<face> step, unsigned shift) {
    const auto sort = [](std::span<face> run) -> std::uint64_t {
      if (std::ranges::is_sorted(run, {}, &face::key)) return run.size();
      std::ranges::sort(run, {}, &face::key);
      return run.size() * static_cast<std::uint64_t>(std::bit_width(run.size()));
    };
    if (std::ranges::is_sorted(step, {}, &face::key)) return step.size();
    if (shift != 0) return sort(step);
    const auto highs = std::ranges::stable_partition(step, [](const face& f) { return !f.high(); }).begin();
    return step.size() + sort(std::span(step.begin(), highs)) + sort(std::span(highs, step.end()));
  }

  void mark_seen(std::span<const face> equal) {
    for (const face& f : equal) {
      if (f.tested()) std::atomic_ref<std::uint8_t>(state_[f.brick()]).store(seen, std::memory_order_relaxed);
    }
  }

  // Tests the faces of one plane, each side against the other; equal faces (a brick listed again) once.
  void test_plane(std::span<const face> plane, scratch& room, std::uint64_t& steps, std::uint64_t allowed) {
    const auto split = std::ranges::partition_point(plane, [](const face& f) { return !f.high(); });
    const std::span<const face> lows(plane.begin(), split), highs(split, plane.end());
    steps += plane.size();
    const auto test_side = [&](std::span<const face> mine, std::span<const face> across) {
      const extents reach = reach_of(across);
      std::size_t rows_from = 0;  // the first face across that may reach the face at hand, or any after it
      // Both sides are in the same order: the face across of the same rectangle, which covers it, is found
      // by walking along them together.
      std::size_t match = 0;
      for (std::size_t first = 0; first < mine.size();) {
        bool tested = mine[first].tested();
        std::size_t end = first + 1;
        for (; end < mine.size() && mine[end].same_as(mine[first]); ++end)
          tested = tested || mine[end].tested();
        if (tested) {
          const face& f = mine[first];
          while (match < across.size() && face::place(across[match]) < face::place(f)) ++match;
          const bool equal = match < across.size() && face::place(across[match]) == face::place(f) &&
                             face::size(across[match]) == face::size(f);
          ++steps;
          if (!equal && (steps > allowed || !covered(f.rect(), across, reach, rows_from, room, steps)))
            mark_seen(mine.subspan(first, end - first));
        }
        first = end;
      }
    };
    test_side(lows, highs);
    test_side(highs, lows);
  }

  struct extents {
    std::int64_t height = 0, width = 0;
  };

  static extents reach_of(std::span<const face> faces) {
    extents e;
    for (const face& f : faces) {
      const face_rect r = f.rect();
      e.height = std::max<std::int64_t>(e.height, std::int64_t{r.v1} - r.v0);
      e.width = std::max<std::int64_t>(e.width, std::int64_t{r.u1} - r.u0);
    }
    return e;
  }

  // Whether the faces `across` (sorted by rows) cover `r`: those overlapping it start less than the tallest
  // of them below it and less than the widest of them left of it, so each row is searched from there.
  // The faces are tested in order, so the first row that may reach one only moves on: `rows_from`.
  static bool covered(const face_rect& r, std::span<const face> across, const extents& reach,
                      std::size_t& rows_from, scratch& room, std::uint64_t& steps) {
    room.parts.clear();
    std::int64_t area = 0;
    const std::int64_t v_from = r.v0 - reach.height + 1, u_from = r.u0 - reach.width + 1;
    while (rows_from < across.size() && across[rows_from].rect().v0 < v_from) {
      ++rows_from;
      ++steps;
    }
    auto row = across.begin() + static_cast<std::ptrdiff_t>(rows_from);
    while (row != across.end() && row->rect().v0 < r.v1) {
      const std::int32_t v0 = row->rect().v0;
      const auto row_end =
          std::partition_point(row, across.end(), [&](const face& f) { return f.rect().v0 == v0; });
      auto at = std::partition_point(row, row_end, [&](const face& f) { return f.rect().u0 < u_from; });
      steps += 2;
      for (; at != row_end && at->rect().u0 < r.u1; ++at) {
        ++steps;
        if (at != row && at->same_as(at[-1])) continue;
        const face_rect p = at->rect();
        if (p.v1 <= r.v0 || p.u1 <= r.u0) continue;
        const face_rect clipped{std::max(p.v0, r.v0), std::max(p.u0, r.u0), std::min(p.v1, r.v1),
                                std::min(p.u1, r.u1)};
        if (clipped == r) return true;
        room.parts.push_back(clipped);
        area += clipped.area();
      }
      row = row_end;
    }
    // Parts overlapping each other may add up to the face's area and yet leave a gap.
    return area >= r.area() && room.cover.covers(r, room.parts, steps);
  }

  const grid_boxes& boxes_;
  std::span<std::uint8_t> state_;
  unsigned axis_, u_, v_;
  plane_steps steps_;
  kovel::worker_pool& pool_;
  plane_bits need_low_{0}, need_high_{0};
  std::span<face> faces_;
  std::vector<std::uint32_t> step_first_;  // the first face of each plane step, then the end
  std::vector<std::uint32_t> tasks_;       // the first plane step of each task, then the end
};

// The bytes the test of a grid of n bricks holds at most, but for its boxes: a state and two faces a brick,
// the counts of faces by plane step for each slice of bricks, the filter's marks of one axis, the plane bits
// and the tasks' room.
std::uint64_t room_needed(std::uint64_t n) {
  return n * (1 + 2 * sizeof(face)) + (brick_slices + 1) * 4 * (n / 4 + 1024 + (1u << 14)) +
         2 * ((face_mark_bits + 1) * n + (1u << 16)) / 8 + (std::uint64_t{1} << 20);
}

// The tables of the test, made once for the largest grid tested and used for each grid in turn, so that
// their pages are touched once: two faces, a state and (when there is room) a box a brick.
class test_room {
 public:
  explicit test_room(std::size_t largest) : largest_(largest) {}

  // Room for a grid of n bricks; false when it would not fit beside what the load holds.
  bool fit(std::size_t n) {
    if (n <= capacity_) return true;
    faces_.reset();
    states_.reset();
    boxes_.reset();
    capacity_ = 0;
    for (const std::size_t size : {largest_, n}) {
      if (size < n || !fits(room_needed(size))) continue;
      faces_ = std::make_unique_for_overwrite<face[]>(2 * size);
      kovel::prefer_huge_pages(faces_.get(), 2 * size * sizeof(face));
      states_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
      kovel::prefer_huge_pages(states_.get(), size);
      if (fits(size * sizeof(brick_box))) {
        boxes_ = std::make_unique_for_overwrite<brick_box[]>(size);
        kovel::prefer_huge_pages(boxes_.get(), size * sizeof(brick_box));
      }
      capacity_ = size;
      return true;
    }
    return false;
  }
  face* faces() const { return faces_.get(); }
  std::uint8_t* states() const { return states_.get(); }
  brick_box* boxes() const { return boxes_.get(); }

 private:
  static bool fits(std::uint64_t bytes) {
    const kovel::memory_account* account = kovel::current_memory_account();
    return account == nullptr || account->check_room(bytes, "shut-in bricks' tables").has_value();
  }

  std::size_t largest_;
  std::size_t capacity_ = 0;
  std::unique_ptr<face[]> faces_;
  std::unique_ptr<std::uint8_t[]> states_;
  std::unique_ptr<brick_box[]> boxes_;
};

// The grid's bricks in items[first, end) that no view can see marked in `hidden`; returns how many, and
// adds the steps it did to `steps`. Its tasks may do `rate` steps a face.
std::uint64_t find_interior(walked_instances& walked, std::uint32_t first, std::uint32_t end,
                            std::vector<bool>& hidden, test_room& room, kovel::worker_pool& pool,
                            std::uint64_t rate, std::uint64_t& steps) {
  const std::uint32_t n = end - first;
  if (n < smallest_tested || n > face::brick_mask || !room.fit(n)) return 0;
  const grid_boxes boxes(std::span(walked.items.data() + first, n), std::span(walked.kinds.data() + first, n),
                         room.boxes());
  const std::span<std::uint8_t> state(room.states(), n);
  brick_box bounds{{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                    std::numeric_limits<std::int32_t>::max()},
                   {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::min()}};
  // Slice by slice on the workers, the slices' bounds joined after.
  struct slice_bounds {
    brick_box bounds;
    std::uint64_t boxes = 0;
  };
  std::vector<slice_bounds> slices(brick_slices, {bounds, 0});
  pool.run(brick_slices, [&](std::size_t, std::size_t slice) {
    slice_bounds& mine = slices[slice];
    for (std::size_t i = n * slice / brick_slices; i < n * (slice + 1) / brick_slices; ++i) {
      const auto box = boxes.find(i);
      state[i] = box ? maybe_shut : not_a_box;
      if (!box) continue;
      ++mine.boxes;
      for (unsigned a = 0; a < 3; ++a) {
        mine.bounds.lo[a] = std::min(mine.bounds.lo[a], box->lo[a]);
        mine.bounds.hi[a] = std::max(mine.bounds.hi[a], box->hi[a]);
      }
    }
  });
  std::uint64_t box_count = 0;
  for (const slice_bounds& slice : slices) {
    box_count += slice.boxes;
    for (unsigned a = 0; a < 3; ++a) {
      bounds.lo[a] = std::min(bounds.lo[a], slice.bounds.lo[a]);
      bounds.hi[a] = std::max(bounds.hi[a], slice.bounds.hi[a]);
    }
  }
  steps += n;
  if (box_count < smallest_tested) return 0;
  // The axis along which the grid reaches furthest first: its planes hold the fewest faces each, and most
  // bricks of a scattered grid are seen there.
  std::array<unsigned, 3> axes{0, 1, 2};
  std::ranges::stable_sort(axes, [&](unsigned a, unsigned b) {
    return std::int64_t{bounds.hi[a]} - bounds.lo[a] > std::int64_t{bounds.hi[b]} - bounds.lo[b];
  });
  see_faces_met_by_none(boxes, state, bounds, axes, pool);
  steps += 3 * std::uint64_t{n};  // a few passes over the bricks on each axis it looks at
  if (std::ranges::find(state, maybe_shut) == state.end()) return 0;
  for (const unsigned axis : axes) {
    axis_test test(boxes, state, axis, bounds, room.faces(), rate, pool);
    steps += test.run();
    if (std::ranges::find(state, maybe_shut) == state.end()) return 0;
  }
  std::uint64_t found = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (state[i] != maybe_shut) continue;
    hidden[first + i] = true;
    ++found;
  }
  return found;
}

// The work the test may take from the load: at most seven eighths of what the load has left (scene
// building charges nothing else), so that the test is never what refuses it.
std::uint64_t take_work(std::uint64_t wanted) {
  kovel::work_meter* meter = kovel::work_meter::current();
  if (meter == nullptr) return wanted;
  const std::uint64_t done = meter->done(), allowance = meter->allowance();
  const std::uint64_t left = done < allowance ? (allowance - done) / 8 * 7 : 0;
  const std::uint64_t taken = std::min(wanted, left);
  return taken == 0 ? 0 : meter->take(taken, taken);
}

void give_back_work(std::uint64_t units) {
  if (kovel::work_meter* meter = kovel::work_meter::current(); meter != nullptr && units > 0)
    meter->give_back(units);
}

}  // namespace

std::uint64_t leave_out_interior_bricks(walked_instances& walked, std::size_t workers) {
  std::vector<bool> hidden(walked.first_entity, false);
  // `steps_per_face` for each face of every brick, and a pass over them for each axis; fewer a face when
  // the load has not that much left.
  const std::uint64_t per_brick = 6 * steps_per_face + 3 * steps_per_task / faces_per_task + 16;
  const std::uint64_t wanted = std::uint64_t{walked.first_entity} * per_brick + steps_per_task;
  const std::uint64_t taken = take_work(wanted);
  const std::uint64_t rate = steps_per_face * taken / wanted;
  kovel::worker_pool pool(std::max<std::size_t>(workers, 1));
  std::size_t largest = 0;
  for (std::size_t g = 0; g < walked.groups.size(); ++g) {
    const std::size_t n = walked.end_of(g) - walked.groups[g].first;
    if (n <= face::brick_mask) largest = std::max(largest, n);
  }
  test_room room(largest);
  std::uint64_t left_out = 0;
  std::uint64_t used = 0;
  for (std::size_t g = 0; g < walked.groups.size(); ++g) {
    if (rate == 0) break;
    left_out +=
        find_interior(walked, walked.groups[g].first, walked.end_of(g), hidden, room, pool, rate, used);
  }
  give_back_work(taken - std::min(used, taken));
  if (left_out > 0) walked.leave_out(hidden);
  return left_out;
}

}  // namespace zinta
