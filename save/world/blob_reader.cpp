#include "save/world/blob_reader.hpp"

#include <zstd.h>

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "save/containers/blob_codec.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/saturating.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

// The largest plain size decoded here for a frame of `stored` bytes (load_limits.hpp). Larger claims are left
// to virtual_fs::read_blob, which believes a size only as far as the frame really decodes and applies the
// library's ceilings.
std::uint64_t plausible_size(std::uint64_t stored) {
  return std::min(fast_blob_ceiling,
                  std::max(fast_blob_floor, saturating_product(stored, fast_blob_per_stored_byte)));
}

bool in_range(const virtual_fs& fs, std::int32_t blob) {
  return blob >= 0 && static_cast<std::size_t>(blob) < fs.blobs.size();
}

// Charges the work of reading `blob` to the thread's meter, from the size it declares, before any of it is
// done: its plain bytes hashed, and decompressed first when it is compressed (virtual_fs::read_blob refuses
// a size past max_plain_blob_size before doing any). The meter's refusal when they do not fit.
save_result<void> charge_reading(const virtual_fs& fs, std::int32_t blob) {
  if (!in_range(fs, blob)) return {};
  const vfs_blob& b = fs.blobs[static_cast<std::size_t>(blob)];
  const std::uint64_t size = std::min(b.size, max_plain_blob_size);
  return charge_load_work(b.compressed ? 2 * size : size);
}

}  // namespace

blob_reader::blob_reader() = default;
blob_reader::~blob_reader() = default;
blob_reader::blob_reader(blob_reader&&) noexcept = default;
blob_reader& blob_reader::operator=(blob_reader&&) noexcept = default;

std::optional<byte_view> blob_reader::ordinary_stored(const virtual_fs& fs, std::int32_t blob) {
  if (!in_range(fs, blob)) return std::nullopt;
  const vfs_blob& b = fs.blobs[static_cast<std::size_t>(blob)];
  if (b.compressed && !decoder_ && !(decoder_ = make_zstd_dctx())) return std::nullopt;
  const auto stored = fs.stored_bytes(blob, stored_);  // a failed read is reported by read_blob
  if (!stored || (b.compressed && b.size > plausible_size(stored->size()))) return std::nullopt;
  return *stored;
}

namespace {

bool verified(const vfs_blob& b, byte_view plain) {
  return plain.size() == b.size && blake3_digest(plain) == b.hash;
}

// Makes `buffer` hold at least `size` bytes; false when memory runs short (read_blob then reports it). What
// it held goes first, so that the two are never held at once: a grown buffer that did not fit beside the old
// one would be refused where read_blob's own buffer fits, and the refusal would outlive the read that
// recovered from it. Assigning {} would keep the capacity: the buffer is swapped for an empty one.
bool hold(byte_vector& buffer, std::uint64_t size) {
  if (buffer.size() >= size) return true;
  byte_vector().swap(buffer);
  try {
    buffer.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

bool blob_reader::decode_verified(const vfs_blob& b, byte_view stored, std::uint8_t* out) {
  const std::size_t n = ZSTD_decompressDCtx(decoder_.get(), out, b.size, stored.data(), stored.size());
  return !ZSTD_isError(n) && verified(b, byte_view(out, n));
}

save_result<byte_view> blob_reader::read(const virtual_fs& fs, std::int32_t blob) {
  if (blob == -1) return byte_view{};
  // A blob larger than the fast path takes is not held on for the reads after it.
  if (buffer_.size() > fast_blob_ceiling) byte_vector().swap(buffer_);
  KOVEL_CHECK(charge_reading(fs, blob));
  if (const auto stored = ordinary_stored(fs, blob)) {
    const vfs_blob& b = fs.blobs[static_cast<std::size_t>(blob)];
    if (!b.compressed) {
      if (verified(b, *stored)) return *stored;
    } else if (hold(buffer_, b.size) && decode_verified(b, *stored, buffer_.data())) {
      return byte_view(buffer_.data(), b.size);
    }
    KOVEL_CHECK(charge_reading(fs, blob));  // the read below does that work again
  }
  // Every failure, and every blob out of the ordinary, is read again the library's way.
  auto bytes = fs.read_blob(blob);
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  buffer_ = std::move(*bytes);
  return byte_view(buffer_);
}

save_result<byte_vector> blob_reader::read_owned(const virtual_fs& fs, std::int32_t blob) {
  if (blob == -1) return byte_vector{};
  KOVEL_CHECK(charge_reading(fs, blob));
  if (const auto stored = ordinary_stored(fs, blob)) {
    const vfs_blob& b = fs.blobs[static_cast<std::size_t>(blob)];
    byte_vector plain;
    if (!b.compressed) {
      if (verified(b, *stored)) {
        // Bytes just read from the database are taken over, not copied.
        if (stored->data() == stored_.data()) return std::exchange(stored_, {});
        return byte_vector(stored->begin(), stored->end());
      }
    } else if (hold(plain, b.size) && decode_verified(b, *stored, plain.data())) {
      return plain;
    }
    KOVEL_CHECK(charge_reading(fs, blob));
  }
  return fs.read_blob(blob);
}

void blob_reader::release() {
  // Assigning {} would keep the capacity: the buffers are swapped for empty ones.
  byte_vector().swap(stored_);
  byte_vector().swap(buffer_);
  decoder_.reset();
}

blob_checks::blob_checks(const virtual_fs& fs)
    : fs_(fs),
      own_budget_(std::make_unique<load_budget>(fs.stored_total())),
      budget_(*own_budget_),
      states_(fs.blobs.size()) {}

blob_checks::blob_checks(const virtual_fs& fs, load_budget& budget)
    : fs_(fs), budget_(budget), states_(fs.blobs.size()) {}

blob_checks::state blob_checks::of(std::int32_t blob) const {
  if (blob == -1) return state::verified;
  if (!in_range(fs_, blob)) return state::failed;
  return states_[static_cast<std::size_t>(blob)].load(std::memory_order_acquire);
}

save_result<void> blob_checks::charge_first_read(std::int32_t blob) {
  if (!in_range(fs_, blob) || of(blob) != state::unread) return {};
  return budget_.check_room(fs_.blobs[static_cast<std::size_t>(blob)].size,
                            fmt::format("the plain bytes of blob {}", blob));
}

template <typename T>
save_result<T> blob_checks::recorded(std::int32_t blob, save_result<T> outcome) {
  if (!in_range(fs_, blob)) return outcome;
  if (!outcome) {
    const std::lock_guard lock(errors_lock_);
    errors_.try_emplace(blob, outcome.error());
  }
  states_[static_cast<std::size_t>(blob)].store(outcome ? state::verified : state::failed,
                                                std::memory_order_release);
  return outcome;
}

save_error blob_checks::error_of(std::int32_t blob) const {
  const std::lock_guard lock(errors_lock_);
  const auto found = errors_.find(blob);
  if (found != errors_.end()) return found->second;
  return make_error(error_code::out_of_range, fmt::format("blob index {}", blob));
}

void blob_checks::restore(std::int32_t blob, state before) {
  if (!in_range(fs_, blob)) return;
  if (before != state::failed) {
    const std::lock_guard lock(errors_lock_);
    errors_.erase(blob);
  }
  states_[static_cast<std::size_t>(blob)].store(before, std::memory_order_release);
}

const shared_bytes* blob_checks::kept(std::int32_t blob) const {
  const auto found = kept_.find(blob);
  return found == kept_.end() ? nullptr : &found->second;
}

namespace {

// A read that failed while the load's account refused an allocation, and had refused none before it,
// failed for want of memory whatever the layer below made of it (SQLite's "out of memory", say): the
// account's refusal is its error, and the load stops there as at any other refusal.
template <typename T>
save_result<T> refusal_decides(save_result<T> outcome, bool refused_before, std::int32_t blob) {
  const memory_account* account = current_memory_account();
  if (outcome || outcome.error().code == error_code::too_large_to_load || !account || refused_before ||
      !account->refused())
    return outcome;
  return std::unexpected(account->refusal(fmt::format("the plain bytes of blob {}", blob)));
}

bool account_refused() {
  const memory_account* account = current_memory_account();
  return account && account->refused();
}

}  // namespace

save_result<byte_view> blob_checks::read(std::int32_t blob, blob_reader& reader) {
  if (const shared_bytes* bytes = kept(blob)) return byte_view(bytes->bytes());
  if (of(blob) == state::failed) return std::unexpected(error_of(blob));
  if (auto charged = charge_first_read(blob); !charged)
    return recorded<byte_view>(blob, std::unexpected(std::move(charged.error())));
  const bool refused_before = account_refused();
  return recorded(blob, refusal_decides(reader.read(fs_, blob), refused_before, blob));
}

save_result<byte_view> blob_checks::read_file(std::string_view path, blob_reader& reader) {
  const auto file = fs_.resolve_file(path);
  if (!file) return fail(error_code::path_not_found, std::string(path));
  return read(fs_.files[static_cast<std::size_t>(*file)].blob, reader);
}

save_result<shared_bytes> blob_checks::keep(std::int32_t blob, blob_reader& reader) {
  if (const shared_bytes* bytes = kept(blob)) return *bytes;
  if (of(blob) == state::failed) return std::unexpected(error_of(blob));
  if (auto charged = charge_first_read(blob); !charged)
    return recorded<shared_bytes>(blob, std::unexpected(std::move(charged.error())));
  const bool refused_before = account_refused();
  auto bytes = recorded(blob, refusal_decides(reader.read_owned(fs_, blob), refused_before, blob));
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  return kept_.try_emplace(blob, std::move(*bytes)).first->second;
}

}  // namespace kovel
