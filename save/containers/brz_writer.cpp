/*
 * Builds a .brz archive in memory from a virtual_fs and writes it to a file. build_brz first
 * refuses counts and names the format cannot hold. It then reads each blob in order, hashes its
 * plain bytes with blake3 and encodes it. build_index lays the column-wise index out from those
 * entries; the index is itself hashed and encoded, then the header, the stored index and every
 * stored blob are joined. write_brz hands the finished bytes to a replacement_file and commits
 * only after all of them are written.
 */
#include "save/containers/brz_writer.hpp"

#include <fmt/format.h>

#include <limits>

#include "save/containers/byte_writer.hpp"
#include "save/containers/replacement_file.hpp"
#include "save/containers/utf8.hpp"

namespace kovel {

namespace {

// Both limits are held as u64 so they compare directly against sizes and counts without mixing
// signed and unsigned.
constexpr std::uint64_t max_i32 = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t max_name_length = std::numeric_limits<std::uint16_t>::max();

// put_i32 keeps only the low 32 bits, so a value above 2^31-1 would be written with its top bit
// set and read back negative.
save_result<void> check_fits_i32(std::uint64_t value, std::string_view what) {
  if (value > max_i32)
    return fail(error_code::out_of_range, fmt::format("{} {} is above {}", what, value, max_i32));
  return {};
}

// A name the archive's reader would refuse or misread is refused here, before anything is written.
save_result<void> check_name(std::string_view name, std::string_view record, std::size_t position) {
  // The length goes out through put_u16, so 65,535 is the most that survives; 65,536 would be
  // written as 0.
  if (name.size() > max_name_length)
    return fail(error_code::out_of_range, fmt::format("{} {} name is {} bytes, more than {}", record,
                                                      position, name.size(), max_name_length));
  // The position is the record's index in fs.folders or fs.files, giving messages such as "file 3
  // name is not valid utf-8".
  if (!is_valid_utf8(byte_view(reinterpret_cast<const std::uint8_t*>(name.data()), name.size())))
    return fail(error_code::invalid_utf8, fmt::format("{} {} name is not valid utf-8", record, position));
  return {};
}

template <typename Record>
save_result<void> check_names(const std::vector<Record>& records, std::string_view record) {
  for (std::size_t i = 0; i < records.size(); ++i) KOVEL_CHECK(check_name(records[i].name, record, i));
  return {};
}

// The cast keeps the two's-complement low 32 bits, so -1 is written as FF FF FF FF and 7 as 07 00
// 00 00.
void put_i32(byte_writer& out, std::int64_t value) {
  out.write_u32(static_cast<std::uint32_t>(value), byte_order::little);
}

// Low byte first: 300 (0x012C) becomes 2C 01. Bits above 16 are dropped, which check_name has
// already ruled out for names.
void put_u16(byte_writer& out, std::size_t value) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  out.append(bytes);
}

template <typename Record>
void put_names(byte_writer& out, const std::vector<Record>& records) {
  // All lengths come first, then all name bytes back to back with no separators, as read_brz_names
  // reads them.
  for (const Record& record : records) put_u16(out, record.name.size());
  for (const Record& record : records)
    out.append(byte_view(reinterpret_cast<const std::uint8_t*>(record.name.data()), record.name.size()));
}

// The index records the plain size and the plain bytes' hash next to the stored bytes, so a blob
// can be checked after it is decoded.
struct encoded_entry {
  encoded_blob stored;
  std::uint64_t size = 0;
  digest hash{};
};

// Plain bytes to what the archive stores: zstd only when strictly shorter, at a positive level.
save_result<encoded_blob> encode(byte_vector plain, std::int32_t level) {
  // At level 0 or less the plain bytes are moved through unchanged and flagged as uncompressed.
  if (level <= 0) return encoded_blob{std::move(plain), false};
  return compress_blob(plain, level);
}

// The columns follow in a fixed order: three counts, folder parents, folder names, file parents,
// file blob indices, file names, then per blob its flag, plain size, stored size and hash.
byte_vector build_index(const virtual_fs& fs, const std::vector<encoded_entry>& blobs) {
  byte_writer index;
  put_i32(index, static_cast<std::int64_t>(fs.folders.size()));
  put_i32(index, static_cast<std::int64_t>(fs.files.size()));
  put_i32(index, static_cast<std::int64_t>(blobs.size()));
  for (const vfs_folder& folder : fs.folders) put_i32(index, folder.parent);
  put_names(index, fs.folders);
  for (const vfs_file& file : fs.files) put_i32(index, file.parent);
  for (const vfs_file& file : fs.files) put_i32(index, file.blob);
  put_names(index, fs.files);
  // The compression flag is a single raw byte, 1 or 0, not an i32.
  for (const encoded_entry& blob : blobs) index.bytes.push_back(blob.stored.compressed ? 1 : 0);
  for (const encoded_entry& blob : blobs) put_i32(index, static_cast<std::int64_t>(blob.size));
  for (const encoded_entry& blob : blobs) put_i32(index, static_cast<std::int64_t>(blob.stored.bytes.size()));
  for (const encoded_entry& blob : blobs) index.append(blob.hash);
  return std::move(index.bytes);
}

}  // namespace

save_result<byte_vector> build_brz(const virtual_fs& fs, const brz_write_options& options) {
  KOVEL_CHECK(check_fits_i32(fs.folders.size(), "folder count"));
  KOVEL_CHECK(check_fits_i32(fs.files.size(), "file count"));
  KOVEL_CHECK(check_fits_i32(fs.blobs.size(), "blob count"));
  KOVEL_CHECK(check_names(fs.folders, "folder"));
  KOVEL_CHECK(check_names(fs.files, "file"));

  std::vector<encoded_entry> blobs;
  blobs.reserve(fs.blobs.size());
  for (std::size_t i = 0; i < fs.blobs.size(); ++i) {
    // i is below a blob count already checked against max_i32, so the cast cannot wrap.
    KOVEL_TRY(plain, fs.read_blob(static_cast<std::int32_t>(i)));
    KOVEL_CHECK(check_fits_i32(plain->size(), fmt::format("blob {} size", i)));
    // Hash and size are taken here because plain is moved into encode on the next line.
    const digest hash = blake3_digest(*plain);
    const std::uint64_t size = plain->size();
    KOVEL_TRY(stored, encode(std::move(*plain), options.blob_level));
    blobs.push_back(encoded_entry{std::move(*stored), size, hash});
  }

  byte_vector index = build_index(fs, blobs);
  // The index's plain size goes into the header as an i32, so it must fit as the counts do.
  KOVEL_CHECK(check_fits_i32(index.size(), "index size"));
  const digest index_hash = blake3_digest(index);
  const std::uint64_t index_size = index.size();
  // The hash covers the plain index, not its encoded form.
  KOVEL_TRY(stored_index, encode(std::move(index), options.index_level));

  // total only sizes the reservation so that the archive is built in one allocation.
  std::size_t total = 45 + stored_index->bytes.size();
  for (const encoded_entry& blob : blobs) total += blob.stored.bytes.size();
  byte_writer out;
  out.bytes.reserve(total);
  // The magic is followed by a zero byte, the index's compression flag, its plain and stored
  // sizes, and its hash.
  out.append(byte_view(reinterpret_cast<const std::uint8_t*>("BRZ"), 3));
  out.bytes.push_back(0);
  out.bytes.push_back(stored_index->compressed ? 1 : 0);
  put_i32(out, static_cast<std::int64_t>(index_size));
  put_i32(out, static_cast<std::int64_t>(stored_index->bytes.size()));
  out.append(index_hash);
  out.append(stored_index->bytes);
  // Blobs follow in index order with no framing; only the stored-size column marks where each one
  // ends.
  for (const encoded_entry& blob : blobs) out.append(blob.stored.bytes);
  return std::move(out.bytes);
}

save_result<void> write_brz(const std::string& path, const virtual_fs& fs, const brz_write_options& options) {
  // The whole archive is built before the replacement is created, so a failed build touches no
  // file.
  KOVEL_TRY(bytes, build_brz(fs, options));
  KOVEL_TRY(replacement, replacement_file::create(path));
  KOVEL_CHECK(replacement->write_and_close(*bytes));
  return replacement->commit();
}

}  // namespace kovel
