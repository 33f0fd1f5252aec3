#include "viewer/scene/interior_bricks.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "save/containers/huge_pages.hpp"
#include "save/containers/keyed_hash.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/work_meter.hpp"
#include "viewer/scene/orientation.hpp"

namespace zinta {
namespace {

using coords = std::array<std::int32_t, 3>;

// The vertex shader adds the half extents to the position in float: below 2^24 every sum is exact, so two
// faces that meet in whole numbers meet on the screen.
constexpr std::int64_t exact_float_limit = std::int64_t{1} << 24;

// Faces are numbered 2 * axis + side, side 0 the low face and 1 the high one.
constexpr unsigned face_count = 6;
constexpr unsigned axis_of(unsigned face) { return face / 2; }
constexpr bool high_side(unsigned face) { return face % 2 != 0; }
constexpr unsigned opposite(unsigned face) { return face ^ 1u; }

struct brick_box {
  coords lo;
  coords hi;
  std::int32_t plane(unsigned face) const { return high_side(face) ? hi[axis_of(face)] : lo[axis_of(face)]; }
};

// The box an instance draws, when it draws just that box exactly: none for other shapes, for a box empty
// along an axis (its faces meet others edge on) and for one past the exact range.
std::optional<brick_box> drawn_box(const instance& item, shape_kind kind) {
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

std::int64_t floor_mod(std::int64_t value, std::int64_t step) { return ((value % step) + step) % step; }

// Bricks of one size whose corners lie on one lattice, within one 4096-unit region: a brick's neighbour of
// the same size one step along an axis covers its face exactly, and is found by one bit. A lattice whose
// bricks are spread thinly has no bits; its bricks' faces are left to the face index.
struct lattice_key {
  coords size;
  coords phase;   // the corners' remainder by the size
  coords region;  // corner >> region_bits
  bool operator==(const lattice_key&) const = default;
};
static_assert(std::has_unique_object_representations_v<lattice_key>);

struct lattice_key_hash {
  std::size_t operator()(const lattice_key& key) const noexcept {
    return kovel::keyed_hash_bytes(&key, sizeof key);
  }
};

constexpr unsigned region_bits = 12;
constexpr std::uint32_t no_lattice = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t no_bits = std::numeric_limits<std::uint64_t>::max();
// A lattice gets bits when the box of its steps holds at most this many cells a brick.
constexpr std::uint64_t cells_per_brick = 64;

// A brick's lattice and its place on it, in steps of its size.
struct lattice_place {
  lattice_key key;
  coords at;
};

// The places of bricks met one after another: a brick one step or none from the one before along each
// axis, as the bricks of a build mostly are, is placed without a division.
class lattice_places {
 public:
  const lattice_place& next(const brick_box& box) {
    for (unsigned a = 0; a < 3; ++a) {
      const std::int32_t size = box.hi[a] - box.lo[a];
      const std::int64_t moved = std::int64_t{box.lo[a]} - last_lo_[a];
      lattice_key& key = last_.key;
      if (size == key.size[a] && (moved == 0 || moved == size || moved == -size)) {
        last_.at[a] += (moved > 0) - (moved < 0);
      } else {
        key.size[a] = size;
        key.phase[a] = static_cast<std::int32_t>(floor_mod(box.lo[a], size));
        last_.at[a] = static_cast<std::int32_t>((std::int64_t{box.lo[a]} - key.phase[a]) / size);
      }
      key.region[a] = box.lo[a] >> region_bits;
      last_lo_[a] = box.lo[a];
    }
    return last_;
  }

 private:
  lattice_place last_{};  // sizes 0 until the first brick
  coords last_lo_{};
};

class lattice_index {
 public:
  explicit lattice_index(std::size_t capacity) : capacity_(capacity) {}

  // The first pass: notes the brick and returns its lattice; none once `capacity` lattices are made.
  std::uint32_t add(const lattice_place& place) {
    std::uint32_t id = last_id_;
    if (id == no_lattice || !(place.key == last_key_)) {
      const auto found = ids_.find(place.key);
      if (found != ids_.end()) {
        id = found->second;
      } else {
        if (lattices_.size() == capacity_) return no_lattice;
        id = static_cast<std::uint32_t>(lattices_.size());
        ids_.emplace(place.key, id);
        lattices_.push_back({place.key});
      }
      last_key_ = place.key;
      last_id_ = id;
    }
    lattice& l = lattices_[id];
    for (unsigned a = 0; a < 3; ++a) {
      l.low[a] = std::min(l.low[a], place.at[a]);
      l.high[a] = std::max(l.high[a], place.at[a]);
    }
    ++l.count;
    return id;
  }

  // Whether every lattice is one brick thick along one axis and no lattice's faces across it lie in the
  // plane of another's from the other side, as in a floor of plates: no brick on any of them is shut in.
  bool one_layer_apart() const {
    for (unsigned a = 0; a < 3; ++a) {
      const bool flat = std::ranges::all_of(lattices_, [&](const lattice& l) { return l.low[a] == l.high[a]; });
      if (!flat) continue;
      std::vector<std::int64_t> lows, highs;
      for (const lattice& l : lattices_) {
        const std::int64_t low = std::int64_t{l.low[a]} * l.key.size[a] + l.key.phase[a];
        lows.push_back(low);
        highs.push_back(low + l.key.size[a]);
      }
      std::ranges::sort(lows);
      std::ranges::sort(highs);
      std::vector<std::int64_t> shared;
      std::ranges::set_intersection(lows, highs, std::back_inserter(shared));
      return shared.empty();
    }
    return false;
  }

  // After the first pass: bits for every lattice dense enough.
  void make_bits() {
    std::uint64_t total = 0;
    for (lattice& l : lattices_) {
      std::uint64_t cells = 1;
      for (unsigned a = 0; a < 3; ++a) cells *= static_cast<std::uint64_t>(l.high[a] - l.low[a]) + 1;
      if (cells > cells_per_brick * l.count) continue;
      l.first_bit = total;
      total += cells;
    }
    bits_.assign((total + 63) / 64, 0);
  }

  // The second pass: the brick in cell `at`.
  void mark(std::uint32_t id, const coords& at) {
    const std::uint64_t bit = bit_of(lattices_[id], at);
    if (bit != no_bits) bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }

  // The faces of the brick in cell `cell` (whose low corner is `corner`) beyond which no brick of its size
  // lies one step along the lattice, as a mask of bits 1 << face.
  std::uint8_t open_faces(std::uint32_t id, const coords& cell, const coords& corner) const {
    const lattice& own = lattices_[id];
    const std::uint64_t bit = bit_of(own, cell);
    if (bit == no_bits) return all_faces;
    std::uint8_t open = 0;
    std::uint64_t stride = 1;
    for (unsigned a = 3; a-- > 0;) {
      for (const bool high : {false, true}) {
        const unsigned face = 2 * a + high;
        const std::int32_t at = cell[a] + (high ? 1 : -1);
        bool present;
        if (at >= own.low[a] && at <= own.high[a]) {
          const std::uint64_t next = high ? bit + stride : bit - stride;
          present = (bits_[next / 64] >> (next % 64) & 1u) != 0;
        } else {
          present = in_next_region(own, cell, corner, face);
        }
        if (!present) open |= static_cast<std::uint8_t>(1u << face);
      }
      stride *= static_cast<std::uint64_t>(own.high[a] - own.low[a]) + 1;
    }
    return open;
  }

  static constexpr std::uint8_t all_faces = 0x3f;

 private:
  struct lattice {
    lattice_key key;
    coords low{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
               std::numeric_limits<std::int32_t>::max()};
    coords high{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::min()};
    std::uint64_t count = 0;
    std::uint64_t first_bit = no_bits;
  };

  // The bit of the lattice's cell `at`; none outside the lattice's box or for a lattice without bits.
  static std::uint64_t bit_of(const lattice& l, const coords& at) {
    if (l.first_bit == no_bits) return no_bits;
    std::uint64_t bit = 0;
    for (unsigned a = 0; a < 3; ++a) {
      if (at[a] < l.low[a] || at[a] > l.high[a]) return no_bits;
      bit = bit * (static_cast<std::uint64_t>(l.high[a] - l.low[a]) + 1) +
            static_cast<std::uint64_t>(at[a] - l.low[a]);
    }
    return l.first_bit + bit;
  }

  // Whether a brick of the size of `own`'s lies one step beyond `face` in the lattice of the next region.
  bool in_next_region(const lattice& own, coords at, const coords& corner, unsigned face) const {
    const unsigned a = axis_of(face);
    const std::int64_t moved = std::int64_t{corner[a]} + (high_side(face) ? own.key.size[a] : -own.key.size[a]);
    if ((moved >> region_bits) == own.key.region[a]) return false;
    if (moved < -exact_float_limit || moved > exact_float_limit) return false;
    lattice_key key = own.key;
    key.region[a] = static_cast<std::int32_t>(moved >> region_bits);
    const auto found = ids_.find(key);
    if (found == ids_.end()) return false;
    at[a] += high_side(face) ? 1 : -1;
    const std::uint64_t bit = bit_of(lattices_[found->second], at);
    return bit != no_bits && (bits_[bit / 64] >> (bit % 64) & 1u) != 0;
  }

  std::size_t capacity_;
  std::unordered_map<lattice_key, std::uint32_t, lattice_key_hash> ids_;
  std::vector<lattice> lattices_;
  std::vector<std::uint64_t> bits_;
  lattice_key last_key_{};
  std::uint32_t last_id_ = no_lattice;
};

// The planes holding faces not covered by the lattice, by side: a face can be covered only where faces of
// the other side lie in its plane.
class face_planes {
 public:
  explicit face_planes(std::size_t capacity) : capacity_(capacity) { last_noted_.fill(no_key); }

  void note(const brick_box& box, unsigned face) {
    const std::uint64_t key = key_of(box, face);
    std::uint64_t& last = last_noted_[face];
    if (last == key) return;  // most faces lie in the plane of the face before
    last = key;
    if (sides_.size() == capacity_ && !sides_.contains(key)) {
      overflowed_ = true;  // an unknown plane may then hold anything
      return;
    }
    std::uint8_t& sides = sides_[key];
    sides |= side_bit(face);
    contested_ = contested_ || sides == 3;
  }

  // Whether any plane may hold open faces of both sides.
  bool any_contested() const { return contested_ || overflowed_; }

  bool has_other_side(const brick_box& box, unsigned face) {
    const std::uint64_t key = key_of(box, face);
    cached& last = last_[face];
    if (!last.valid || last.key != key) {
      const auto found = sides_.find(key);
      const std::uint8_t unknown = overflowed_ ? 3 : 0;
      last = {key, found == sides_.end() ? unknown : found->second, true};
    }
    return (last.sides & side_bit(opposite(face))) != 0;
  }

 private:
  struct cached {
    std::uint64_t key = 0;
    std::uint8_t sides = 0;
    bool valid = false;
  };
  static constexpr std::uint64_t no_key = std::numeric_limits<std::uint64_t>::max();

  static std::uint64_t key_of(const brick_box& box, unsigned face) {
    return std::uint64_t{axis_of(face)} << 32 | static_cast<std::uint32_t>(box.plane(face));
  }
  static std::uint8_t side_bit(unsigned face) { return high_side(face) ? 2 : 1; }

  std::size_t capacity_;
  bool overflowed_ = false;
  bool contested_ = false;
  std::unordered_map<std::uint64_t, std::uint8_t, kovel::keyed_hash> sides_;
  std::array<cached, face_count> last_{};
  std::array<std::uint64_t, face_count> last_noted_;
};

// A face's rectangle in its plane: [u0, u1) x [v0, v1) along the two other axes in turn.
struct rect {
  std::int32_t u0, v0, u1, v1;
};

rect face_rect(const brick_box& box, unsigned face) {
  const unsigned u = (axis_of(face) + 1) % 3, v = (axis_of(face) + 2) % 3;
  return {box.lo[u], box.lo[v], box.hi[u], box.hi[v]};
}

// The most bricks that may cover one face beyond its lattice neighbour, and the most tiles looked in for
// them: a face needing more counts as seen.
constexpr std::size_t max_parts = 16;
constexpr std::size_t max_probes = 32;
constexpr std::size_t max_matches = 64;  // faces of the tiles looked in, overlapping the face or not

// Whether `parts`, each within `face`, cover all of it: in each slab between the parts' edges along v, the
// parts spanning the slab must join across u.
bool covered_by(const rect& face, std::span<rect> parts) {
  std::array<std::int32_t, 2 * max_parts + 2> edges{};
  std::size_t edge_count = 0;
  edges[edge_count++] = face.v0;
  edges[edge_count++] = face.v1;
  for (const rect& p : parts) {
    edges[edge_count++] = p.v0;
    edges[edge_count++] = p.v1;
  }
  std::sort(edges.begin(), edges.begin() + edge_count);
  edge_count = static_cast<std::size_t>(std::unique(edges.begin(), edges.begin() + edge_count) - edges.begin());
  std::sort(parts.begin(), parts.end(), [](const rect& a, const rect& b) { return a.u0 < b.u0; });
  for (std::size_t e = 0; e + 1 < edge_count; ++e) {
    std::int32_t reach = face.u0;
    for (const rect& p : parts) {
      if (p.v0 > edges[e] || p.v1 < edges[e + 1]) continue;
      if (p.u0 > reach) break;
      reach = std::max(reach, p.u1);
    }
    if (reach < face.u1) return false;
  }
  return true;
}

// The faces not covered by their lattice neighbour, filed by plane, side and a square tile of the plane as
// large as the face (its level: a power of two), each in the tile of its low corner: a face's coverers of
// each level present lie in the tiles around it.
class face_index {
 public:
  explicit face_index(std::size_t capacity)
      : capacity_(capacity), heads_(std::bit_ceil(std::max<std::size_t>(2 * capacity, 4)), no_entry) {
    entries_.reserve(capacity);
  }

  bool full() const { return entries_.size() == capacity_; }

  void file(std::uint32_t brick, const brick_box& box, unsigned face) {
    if (full()) return;
    const rect r = face_rect(box, face);
    const unsigned level = level_of(r);
    levels_[face] |= 1u << level;
    const tile_key key{box.plane(face), r.u0 >> level, r.v0 >> level, static_cast<std::uint8_t>(face),
                       static_cast<std::uint8_t>(level)};
    std::uint32_t& head = heads_[slot_of(key)];
    entries_.push_back({key, brick, head});
    head = static_cast<std::uint32_t>(entries_.size() - 1);
  }

  // Whether the faces filed on the other side of `face`'s plane cover it; `steps` counts the tiles and
  // candidates looked at. `box_of(brick)` gives a filed brick's box.
  template <typename BoxOf>
  bool covers(const brick_box& box, unsigned face, BoxOf&& box_of, std::uint64_t& steps) const {
    const unsigned other = opposite(face);
    const rect r = face_rect(box, face);
    std::array<rect, max_parts> parts{};
    std::size_t part_count = 0;
    std::size_t probes = 0;
    std::size_t matches = 0;
    for (std::uint32_t levels = levels_[other]; levels != 0; levels &= levels - 1) {
      const auto level = static_cast<unsigned>(std::countr_zero(levels));
      const std::int64_t tile = std::int64_t{1} << level;
      const std::int64_t u_first = (r.u0 - tile + 1) >> level, u_last = (std::int64_t{r.u1} - 1) >> level;
      const std::int64_t v_first = (r.v0 - tile + 1) >> level, v_last = (std::int64_t{r.v1} - 1) >> level;
      probes += static_cast<std::size_t>((u_last - u_first + 1) * (v_last - v_first + 1));
      if (probes > max_probes) return false;
      steps += static_cast<std::uint64_t>((u_last - u_first + 1) * (v_last - v_first + 1));
      for (std::int64_t tu = u_first; tu <= u_last; ++tu) {
        for (std::int64_t tv = v_first; tv <= v_last; ++tv) {
          const tile_key key{box.plane(face), static_cast<std::int32_t>(tu), static_cast<std::int32_t>(tv),
                             static_cast<std::uint8_t>(other), static_cast<std::uint8_t>(level)};
          for (std::uint32_t e = heads_[slot_of(key)]; e != no_entry; e = entries_[e].next) {
            if (!(entries_[e].key == key)) continue;
            ++steps;
            if (++matches > max_matches) return false;
            const rect p = face_rect(box_of(entries_[e].brick), other);
            const rect clipped{std::max(p.u0, r.u0), std::max(p.v0, r.v0), std::min(p.u1, r.u1),
                               std::min(p.v1, r.v1)};
            if (clipped.u0 >= clipped.u1 || clipped.v0 >= clipped.v1) continue;
            if (part_count == max_parts) return false;
            parts[part_count++] = clipped;
          }
        }
      }
    }
    return part_count > 0 && covered_by(r, std::span(parts.data(), part_count));
  }

 private:
  static constexpr std::uint32_t no_entry = std::numeric_limits<std::uint32_t>::max();

  struct tile_key {
    std::int32_t plane;
    std::int32_t u;
    std::int32_t v;
    std::uint8_t face;
    std::uint8_t level;
    std::uint16_t zero = 0;
    bool operator==(const tile_key&) const = default;
  };
  static_assert(std::has_unique_object_representations_v<tile_key>);

  struct entry {
    tile_key key;
    std::uint32_t brick;
    std::uint32_t next;  // the next entry of the same slot, whatever its key
  };

  // The smallest power of two at least as wide as the face along both axes.
  static unsigned level_of(const rect& r) {
    const auto wide = static_cast<std::uint32_t>(std::max(r.u1 - r.u0, r.v1 - r.v0));
    return static_cast<unsigned>(std::bit_width(wide - 1));
  }

  std::size_t slot_of(const tile_key& key) const {
    return kovel::keyed_hash_bytes(&key, sizeof key) & (heads_.size() - 1);
  }

  std::size_t capacity_;
  std::vector<entry> entries_;
  std::vector<std::uint32_t> heads_;
  std::array<std::uint32_t, face_count> levels_{};
};

// Work charged to the load: a unit a brick of the lattice pass, one for each tile and candidate the face
// index looks at, which each grid may do at most `steps_per_brick` times a brick.
constexpr std::uint64_t work_per_brick = 4;
constexpr std::uint64_t steps_per_brick = 32;
constexpr std::uint64_t steps_per_grid = 4096;

// What the tables may hold for a grid of n bricks: at most n / 32 lattices, n / 8 planes and n / 2 filed
// faces, a fixed few more; with the per-brick arrays and the lattices' bits (64 a brick at most) the test
// holds less than `bytes_per_brick` a brick. A grid whose test would not fit beside what the load holds is
// not tested: its bricks are all drawn.
constexpr std::size_t spare = 4096;
constexpr std::size_t lattices_for(std::size_t n) { return n / 32 + spare; }
constexpr std::size_t planes_for(std::size_t n) { return n / 8 + spare; }
constexpr std::size_t faces_for(std::size_t n) { return n / 2 + spare; }
constexpr std::uint64_t bytes_per_brick = 64;
constexpr std::uint64_t bytes_per_grid = std::uint64_t{2} << 20;

bool room_for_test(std::size_t n) {
  const kovel::memory_account* account = kovel::current_memory_account();
  return account == nullptr ||
         account->check_room(bytes_per_brick * n + bytes_per_grid, "shut-in bricks' tables").has_value();
}

constexpr std::uint8_t not_drawn_exactly = 0x80;

// Marks in `hidden` the bricks of items[first, end) (one grid's) that no view can see; returns how many.
std::uint64_t find_interior(const walked_instances& walked, std::uint32_t first, std::uint32_t end,
                   std::vector<bool>& hidden) {
  const std::uint32_t n = end - first;
  if (n == 0 || !room_for_test(n)) return 0;
  const auto box_at = [&](std::uint32_t i) {
    return drawn_box(walked.items[first + i], walked.kinds[first + i]);
  };
  // Per brick, written whole by the first pass (so made without filling): its lattice and cell, if any, and
  // the faces its lattice leaves open, or not_drawn_exactly.
  struct brick_state {
    coords cell;
    std::uint32_t lattice;
    std::uint8_t open;
  };
  const auto state = std::make_unique_for_overwrite<brick_state[]>(n);
  kovel::prefer_huge_pages(state.get(), n * sizeof(brick_state));
  lattice_index lattices(lattices_for(n));
  std::uint64_t drawn_exactly = 0;
  std::uint64_t on_lattices = 0;
  {
    lattice_places places;
    for (std::uint32_t i = 0; i < n; ++i) {
      if (const auto box = box_at(i)) {
        const lattice_place& place = places.next(*box);
        state[i] = {place.at, lattices.add(place), 0};
        on_lattices += state[i].lattice != no_lattice;
        ++drawn_exactly;
      } else {
        state[i] = {{}, no_lattice, not_drawn_exactly};
      }
    }
  }
  if (drawn_exactly == 0 || (on_lattices == drawn_exactly && lattices.one_layer_apart())) return 0;
  kovel::charge_work(work_per_brick * drawn_exactly);
  lattices.make_bits();
  for (std::uint32_t i = 0; i < n; ++i) {
    if (state[i].lattice != no_lattice) lattices.mark(state[i].lattice, state[i].cell);
  }
  face_planes planes(planes_for(n));
  std::uint64_t open_faces = 0;
  std::uint64_t found = 0;
  {
    for (std::uint32_t i = 0; i < n; ++i) {
      if (state[i].open == not_drawn_exactly) continue;
      const brick_box box = *box_at(i);
      const bool placed = state[i].lattice != no_lattice;
      const std::uint8_t faces =
          placed ? lattices.open_faces(state[i].lattice, state[i].cell, box.lo) : lattice_index::all_faces;
      for (unsigned face = 0; face < face_count; ++face) {
        if ((faces >> face & 1u) == 0) continue;
        planes.note(box, face);
        ++open_faces;
      }
      state[i].open = faces;
      if (faces == 0) {
        hidden[first + i] = true;
        ++found;
      }
    }
  }
  // The rest needs faces of other bricks than its lattice neighbours across its open faces.
  if (!planes.any_contested()) return found;
  // Only faces across from other open faces are filed.
  face_index faces(static_cast<std::size_t>(std::min<std::uint64_t>(open_faces, faces_for(n))));
  for (std::uint32_t i = 0; i < n && !faces.full(); ++i) {
    const std::uint8_t open = state[i].open;
    if (open == not_drawn_exactly || open == 0) continue;
    const brick_box box = *box_at(i);
    for (unsigned face = 0; face < face_count; ++face) {
      if ((open >> face & 1u) != 0 && planes.has_other_side(box, face)) faces.file(i, box, face);
    }
  }
  const std::uint64_t step_limit = steps_per_brick * drawn_exactly + steps_per_grid;
  std::uint64_t steps = 0;
  const auto filed_box = [&](std::uint32_t i) { return *box_at(i); };
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint8_t open = state[i].open;
    if (open == not_drawn_exactly || open == 0) continue;
    const brick_box box = *box_at(i);
    bool covered = true;
    for (unsigned face = 0; face < face_count && covered; ++face) {
      if ((open >> face & 1u) == 0) continue;
      covered = planes.has_other_side(box, face) && steps < step_limit &&
                faces.covers(box, face, filed_box, steps);
    }
    if (covered) {
      hidden[first + i] = true;
      ++found;
    }
  }
  kovel::charge_work(steps);
  return found;
}

}  // namespace

std::uint64_t leave_out_interior_bricks(walked_instances& walked) {
  std::vector<bool> hidden(walked.first_entity, false);
  std::uint64_t left_out = 0;
  for (std::size_t g = 0; g < walked.groups.size(); ++g) {
    const walked_instances::group_span& span = walked.groups[g];
    const std::uint32_t end = g + 1 < walked.groups.size() ? walked.groups[g + 1].first : walked.first_entity;
    // A turned grid's positions are rounded after its rotation, which may open cracks between its bricks.
    if (span.group != walked.turned_group && span.rotation == quaternion{})
      left_out += find_interior(walked, span.first, end, hidden);
  }
  if (left_out == 0) return 0;
  // The kept instances move down in place; each grid's span starts where its first kept one lands.
  std::uint32_t write = 0;
  const auto keep = [&](std::uint32_t i) {
    walked.items[write] = walked.items[i];
    walked.kinds[write] = walked.kinds[i];
    ++write;
  };
  for (std::size_t g = 0; g < walked.groups.size(); ++g) {
    const std::uint32_t first = walked.groups[g].first;
    const std::uint32_t end = g + 1 < walked.groups.size() ? walked.groups[g + 1].first : walked.first_entity;
    walked.groups[g].first = write;
    for (std::uint32_t i = first; i < end; ++i) {
      if (!hidden[i]) keep(i);
    }
  }
  const auto entities = static_cast<std::uint32_t>(walked.items.size());
  for (std::uint32_t i = std::exchange(walked.first_entity, write); i < entities; ++i) keep(i);
  walked.items.resize(write);
  walked.kinds.resize(write);
  return left_out;
}

}  // namespace zinta
