#include "viewer/scene/instance_repeats.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

#include "save/containers/keyed_hash.hpp"

namespace zinta {

namespace {

static_assert(std::has_unique_object_representations_v<instance>);

// What makes two instances of one batch draw alike.
struct repeat_key {
  instance item;
  quaternion rotation;  // a turned instance's own; the identity in a batch of one rotation
};
static_assert(sizeof(repeat_key) == 40);

// The instances kept of one batch, by their place in the batch, in an open-addressed table hashed under
// the process's secret key, so that no choice of instances makes them collide. A table per batch stays
// small enough to be found in the caches.
class repeat_set {
 public:
  void clear(std::uint32_t count) {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(2 * std::size_t{count}, 4)), 0);
  }

  // True when a key equal to `key` was kept; otherwise keeps it as the batch's `place`th kept instance.
  template <typename KeyAt>
  bool seen(const repeat_key& key, std::uint32_t place, KeyAt&& key_at) {
    const std::uint64_t hash = kovel::keyed_hash_bytes(&key, sizeof key);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const std::uint64_t entry = slots_[slot];
      if (entry == 0) {
        slots_[slot] = std::uint64_t{tag} << 32 | (place + 1);
        return false;
      }
      if (entry >> 32 != tag) continue;
      const repeat_key kept = key_at(static_cast<std::uint32_t>(entry) - 1);
      if (std::memcmp(&kept, &key, sizeof key) == 0) return true;
    }
  }

 private:
  std::vector<std::uint64_t> slots_;  // the hash's high half, then the kept place + 1; 0 when empty
};

}  // namespace

std::uint64_t drop_repeats(scene& out) {
  // The turned batches come last; their rotations are kept from where their first instance goes.
  const std::uint32_t first_turned = out.first_turned();
  std::uint32_t kept_first_turned = 0;
  bool turned_met = false;
  std::uint32_t write = 0;
  repeat_set kept;
  for (batch& b : out.batches) {
    const bool turned = b.rotation == rotation_per_instance;
    if (turned && !turned_met) {
      turned_met = true;
      kept_first_turned = write;
    }
    const std::uint32_t first = b.first_instance;
    b.first_instance = write;
    // Nothing repeats in a batch of one, which a world of a brick in every cell is made of.
    if (b.instance_count == 1) {
      out.instances[write] = out.instances[first];
      if (turned)
        out.instance_rotations[write - kept_first_turned] = out.instance_rotations[first - first_turned];
      ++write;
      continue;
    }
    const auto key_of = [&](std::uint32_t at, std::uint32_t turned_from) {
      return repeat_key{out.instances[at], turned ? out.instance_rotations[at - turned_from] : quaternion{}};
    };
    kept.clear(b.instance_count);
    for (std::uint32_t i = first; i < first + b.instance_count; ++i) {
      const repeat_key key = key_of(i, first_turned);
      const bool repeat = kept.seen(key, write - b.first_instance, [&](std::uint32_t place) {
        return key_of(b.first_instance + place, kept_first_turned);
      });
      if (repeat) continue;
      out.instances[write] = key.item;
      if (turned) out.instance_rotations[write - kept_first_turned] = key.rotation;
      ++write;
    }
    b.instance_count = write - b.first_instance;
  }
  const std::uint64_t left_out = out.instances.size() - write;
  if (!turned_met) kept_first_turned = write;
  out.instances.resize(write);
  out.instance_rotations.resize(write - kept_first_turned);
  return left_out;
}

namespace {

// How far after a brick its next listing is looked for: further than any chunk of bricks a save lists.
constexpr std::uint32_t longest_period = 1 << 20;

bool equal_at(const walked_instances& walked, std::uint32_t a, std::uint32_t b) {
  return walked.kinds[a] == walked.kinds[b] &&
         std::memcmp(&walked.items[a], &walked.items[b], sizeof(instance)) == 0;
}

}  // namespace

std::uint64_t drop_listed_repeats(walked_instances& walked) {
  std::vector<bool> repeated;
  std::uint64_t left_out = 0;
  for (std::size_t g = 0; g < walked.groups.size(); ++g) {
    const std::uint32_t end = walked.end_of(g);
    // Each look for a period of p bricks is paid for by the p or more bricks it moves past; the first brick
    // with no period within reach ends the look at this grid.
    for (std::uint32_t start = walked.groups[g].first; start + 1 < end;) {
      const std::uint32_t reach = std::min(end - start - 1, longest_period);
      std::uint32_t period = 1;
      while (period <= reach && !equal_at(walked, start, start + period)) ++period;
      if (period > reach) break;
      std::uint32_t i = start + period;
      while (i < end && equal_at(walked, i, i - period)) ++i;
      if (repeated.empty()) repeated.assign(walked.first_entity, false);
      for (std::uint32_t k = start + period; k < i; ++k) repeated[k] = true;
      left_out += i - start - period;
      start = i;
    }
  }
  if (left_out > 0) walked.leave_out(repeated);
  return left_out;
}

}  // namespace zinta
