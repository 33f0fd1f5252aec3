#include "save/world/blob_reader.hpp"

#include <zstd.h>

#include <algorithm>

#include <fmt/format.h>

#include "save/containers/blob_codec.hpp"

namespace kovel {

namespace {

// The largest plain size decoded here for a frame of `stored` bytes: what such a frame plausibly holds, and
// never more than a chunk file of any real save. Larger claims are left to virtual_fs::read_blob, which
// believes a size only as far as the frame really decodes and applies the library's ceilings.
std::uint64_t plausible_size(std::uint64_t stored) {
  constexpr std::uint64_t largest = 64 << 20;
  return std::min(largest, std::max<std::uint64_t>(1 << 20, stored * 64));
}

bool in_range(const virtual_fs& fs, std::int32_t blob) {
  return blob >= 0 && static_cast<std::size_t>(blob) < fs.blobs.size();
}

}  // namespace

struct blob_reader::decoder {
  ZSTD_DCtx* context = ZSTD_createDCtx();
  ~decoder() { ZSTD_freeDCtx(context); }
};

blob_reader::blob_reader() : decoder_(std::make_unique<decoder>()) {}
blob_reader::~blob_reader() = default;
blob_reader::blob_reader(blob_reader&&) noexcept = default;
blob_reader& blob_reader::operator=(blob_reader&&) noexcept = default;

save_result<byte_view> blob_reader::read(const virtual_fs& fs, std::int32_t blob) {
  if (blob == -1) return byte_view{};
  if (in_range(fs, blob) && decoder_->context != nullptr) {
    const vfs_blob& b = fs.blobs[static_cast<std::size_t>(blob)];
    const auto stored = fs.stored_bytes(blob, stored_);  // a failed read is reported by read_blob
    byte_view plain;
    bool decoded = stored && !b.compressed;
    if (decoded) {
      plain = *stored;
    } else if (stored && b.size <= plausible_size(stored->size())) {
      try {
        if (buffer_.size() < b.size) buffer_.resize(b.size);
      } catch (const std::bad_alloc&) {
        buffer_ = {};  // the ordinary path gives up; read_blob reports what cannot be held
      }
      if (buffer_.size() >= b.size) {
        const std::size_t n =
            ZSTD_decompressDCtx(decoder_->context, buffer_.data(), b.size, stored->data(), stored->size());
        decoded = !ZSTD_isError(n) && n == b.size;
        if (decoded) plain = byte_view(buffer_.data(), n);
      }
    }
    if (decoded && plain.size() == b.size && blake3_digest(plain) == b.hash) {
      return plain;
    }
  }
  // Every failure, and every blob out of the ordinary, is read again the library's way.
  auto bytes = fs.read_blob(blob);
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  buffer_ = std::move(*bytes);
  return byte_view(buffer_);
}

blob_checks::state blob_checks::of(std::int32_t blob) const {
  if (blob == -1) return state::verified;
  if (!in_range(fs_, blob)) return state::failed;
  return states_[static_cast<std::size_t>(blob)].load(std::memory_order_acquire);
}

void blob_checks::record(std::int32_t blob, const save_result<byte_view>& outcome) {
  if (!in_range(fs_, blob)) return;
  if (!outcome) {
    const std::lock_guard lock(errors_lock_);
    errors_.try_emplace(blob, outcome.error());
  }
  states_[static_cast<std::size_t>(blob)].store(outcome ? state::verified : state::failed,
                                                std::memory_order_release);
}

save_error blob_checks::error_of(std::int32_t blob) const {
  const std::lock_guard lock(errors_lock_);
  const auto found = errors_.find(blob);
  if (found != errors_.end()) return found->second;
  return make_error(error_code::out_of_range, fmt::format("blob index {}", blob));
}

save_result<byte_view> blob_checks::read(std::int32_t blob, blob_reader& reader) {
  auto bytes = reader.read(fs_, blob);
  record(blob, bytes);
  return bytes;
}

}  // namespace kovel
