// The floor of a world load, built on SQLite, zstd and BLAKE3 alone: open the .brdb file, then decompress
// and hash every blob that a live file names, once each, on one thread. Exits 1 when a blob is damaged.
#include <blake3.h>
#include <sqlite3.h>
#include <zstd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: load_floor WORLD.brdb\n");
    return 2;
  }
  sqlite3* db = nullptr;
  // Opened read-only.
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "load_floor: cannot open %s\n", argv[1]);
    return 1;
  }
  sqlite3_stmt* stmt = nullptr;
  // Only blobs named by a file with no deleted_at are read. Because of IN, a blob named by several
  // files is read once.
  const char* sql =
      "SELECT compression, size_uncompressed, hash, content FROM blobs WHERE blob_id IN "
      "(SELECT content_id FROM files WHERE deleted_at IS NULL)";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "load_floor: %s\n", sqlite3_errmsg(db));
    return 1;
  }
  ZSTD_DCtx* context = ZSTD_createDCtx();
  std::vector<std::uint8_t> plain;
  std::uint64_t blobs = 0, bytes = 0;
  int status = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto size = static_cast<std::size_t>(sqlite3_column_int64(stmt, 1));
    const void* stored = sqlite3_column_blob(stmt, 3);
    const auto stored_size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 3));
    const std::uint8_t* data = static_cast<const std::uint8_t*>(stored);
    // Compression 1 means zstd, decompressed into one buffer that is reused for every blob. For
    // any other value, the stored bytes are taken as plain, and their length must equal
    // size_uncompressed.
    if (sqlite3_column_int(stmt, 0) == 1) {
      plain.resize(size);
      // Decompression must produce exactly size_uncompressed bytes; anything else marks the blob
      // damaged.
      if (ZSTD_decompressDCtx(context, plain.data(), size, stored, stored_size) != size) status = 1;
      data = plain.data();
    } else if (stored_size != size) {
      status = 1;
    }
    std::uint8_t digest[BLAKE3_OUT_LEN];
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, data, size);
    blake3_hasher_finalize(&hasher, digest, sizeof digest);
    // The stored hash must be exactly BLAKE3_OUT_LEN bytes and equal the digest of the plain
    // bytes. A mismatch sets status but does not stop the loop, so every blob is still counted.
    if (sqlite3_column_bytes(stmt, 2) != BLAKE3_OUT_LEN ||
        std::memcmp(sqlite3_column_blob(stmt, 2), digest, BLAKE3_OUT_LEN) != 0)
      status = 1;
    ++blobs;
    bytes += size;
  }
  ZSTD_freeDCtx(context);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  if (status != 0) std::fprintf(stderr, "load_floor: a damaged blob\n");
  std::printf("%llu blobs, %llu plain bytes\n", static_cast<unsigned long long>(blobs),
              static_cast<unsigned long long>(bytes));
  // The totals are printed either way, and the exit status is 1 if any blob failed its checks.
  return status;
}
