#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/containers/blob_codec.hpp"
#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/keyed_hash.hpp"
#include "save/containers/load_budget.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/world/shared_bytes.hpp"

namespace kovel {

// Reads blobs one after another with one zstd decoder and two buffers, for the stored and the plain bytes,
// all reused, so that once the buffers have grown to the largest file a blob costs no allocation. Only the
// ordinary case is done here: a frame that decodes to exactly the size the blob claims, a claim the stored
// bytes can plausibly hold, and the right hash. Anything else goes through virtual_fs::read_blob, whose
// errors are the library's own.
class blob_reader {
 public:
  blob_reader();
  ~blob_reader();
  blob_reader(blob_reader&&) noexcept;
  blob_reader& operator=(blob_reader&&) noexcept;

  // The verified bytes of `blob` (-1: empty); valid until the next read.
  save_result<byte_view> read(const virtual_fs& fs, std::int32_t blob);
  // The same bytes in a buffer of their own, of exactly their size, for a caller that keeps them.
  save_result<byte_vector> read_owned(const virtual_fs& fs, std::int32_t blob);
  // Frees the buffers and the decoder: what the reader holds no longer depends on the blobs it read.
  void release();

 private:
  // The stored bytes of `blob` when it is an ordinary one; nothing when read_blob must take it.
  std::optional<byte_view> ordinary_stored(const virtual_fs& fs, std::int32_t blob);
  // Decodes the ordinary compressed blob `b` into `out` (b.size bytes) and verifies it.
  bool decode_verified(const vfs_blob& b, byte_view stored, std::uint8_t* out);

  // Made by the first compressed read and freed with the buffers: a reader that never decodes (a worker with
  // nothing to do, say) holds none, so what a load holds does not grow with the workers it could have used.
  // A reader moved from has none, and makes one again should it decode.
  zstd_dctx decoder_;
  byte_vector stored_;  // the stored bytes of a blob the save does not hold
  byte_vector buffer_;
};

// What one load has learnt about each blob of the save, and the one way the load reads them: no blob is
// decompressed twice to verify it, the bytes of a blob the world keeps are read from there, and a failure
// found by any reader is known to the loader. Each blob's first read is charged to the load's budget from
// the size it declares, before anything is decompressed. Threads may read and record different blobs at
// once; blobs are kept before reader threads start.
class blob_checks {
 public:
  enum class state : std::uint8_t { unread, verified, failed };

  // The load's budget is what the save's stored bytes allow, or `budget`, the caller's, which covers the
  // opening of the save too (load_bound.hpp).
  explicit blob_checks(const virtual_fs& fs);
  blob_checks(const virtual_fs& fs, load_budget& budget);

  const virtual_fs& fs() const { return fs_; }
  state of(std::int32_t blob) const;
  // The verified bytes of `blob` through `reader`, valid until its next read (a kept blob's as long as the
  // record); a blob that failed before fails again at once.
  save_result<byte_view> read(std::int32_t blob, blob_reader& reader);
  // The same for the file at `path`; path_not_found naming it when no file has it.
  save_result<byte_view> read_file(std::string_view path, blob_reader& reader);
  // Reads `blob` into a buffer of its own and keeps it for the world and every later read.
  save_result<shared_bytes> keep(std::int32_t blob, blob_reader& reader);
  // The error a failed blob gave when it was read.
  save_error error_of(std::int32_t blob) const;
  // Puts what the record knows of `blob` back to `before`, a state it had before reads that are dropped,
  // forgetting the error those reads met: a step made again from the start finds the record as it did.
  void restore(std::int32_t blob, state before);
  // What the load may still build; readers charge the records they make from the blobs to it too.
  load_budget& budget() { return budget_; }

 private:
  save_result<void> charge_first_read(std::int32_t blob);
  const shared_bytes* kept(std::int32_t blob) const;
  template <typename T>
  save_result<T> recorded(std::int32_t blob, save_result<T> outcome);

  const virtual_fs& fs_;
  std::unique_ptr<load_budget> own_budget_;  // none when the caller's budget is used
  load_budget& budget_;
  std::vector<std::atomic<state>> states_;  // one per blob of the save
  mutable std::mutex errors_lock_;
  // Of the failed blobs. A tree, whose nodes go with the errors that restore forgets: what the load holds
  // afterwards is what it held before the dropped reads, to the byte.
  std::map<std::int32_t, save_error> errors_;
  std::unordered_map<std::int32_t, shared_bytes, keyed_hash> kept_;  // of the blobs the world keeps
};

}  // namespace kovel
