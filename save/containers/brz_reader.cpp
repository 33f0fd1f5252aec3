#include "save/containers/brz_reader.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "save/containers/load_bound.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/memory_account.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/saturating.hpp"
#include "save/containers/tree_check.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

constexpr std::string_view brz_magic = "BRZ";
constexpr std::uint64_t brz_hash_size = 32;

// Counts come from the file: never reserve more entries than the bytes left could hold, so a short
// archive that claims billions of records fails at its first missing value, not in the allocator.
template <typename T>
void reserve_for(std::vector<T>& column, std::uint64_t n, const byte_reader& reader,
                 std::uint64_t min_bytes) {
  column.reserve(static_cast<std::size_t>(std::min(n, reader.remaining() / min_bytes)));
}

// n values of one fixed width, read with read_one.
template <typename T, typename ReadOne>
save_result<std::vector<T>> read_fixed_column(byte_reader& reader, std::uint64_t n, ReadOne read_one) {
  std::vector<T> values;
  reserve_for(values, n, reader, sizeof(T));
  for (std::uint64_t i = 0; i < n; ++i) {
    KOVEL_TRY(value, read_one(reader));
    values.push_back(*value);
  }
  return values;
}

save_result<digest> read_hash(byte_reader& reader) {
  KOVEL_TRY(bytes, reader.take(brz_hash_size));
  digest hash;
  std::copy(bytes->begin(), bytes->end(), hash.begin());
  return hash;
}

// The magic and the version, which come before anything the archive says about its size.
constexpr std::size_t brz_header_size = brz_magic.size() + 1;

save_result<void> read_brz_header(byte_reader& archive) {
  KOVEL_TRY(magic, archive.take(brz_magic.size()));
  if (!std::equal(magic->begin(), magic->end(), brz_magic.begin()))
    return fail(error_code::invalid_brz_magic, "not a .brz archive");
  KOVEL_TRY(version, archive.read_u8());
  if (*version != 0) return fail(error_code::invalid_brz_version, fmt::format("{}", *version));
  return {};
}

// The per-blob columns of the index: methods, sizes, stored sizes, hashes. Data follow later.
save_result<std::vector<vfs_blob>> read_blob_columns(byte_reader& index, std::uint64_t count,
                                                     std::vector<std::uint64_t>& stored_lengths) {
  std::vector<vfs_blob> blobs;
  reserve_for(blobs, count, index, 1 + 4 + 4 + brz_hash_size);
  for (std::uint64_t i = 0; i < count; ++i) {
    KOVEL_TRY(method, index.read_u8());
    KOVEL_TRY(compressed, parse_compression(*method));
    blobs.push_back(vfs_blob{*compressed, 0, {}, {}});
  }
  for (vfs_blob& blob : blobs) {
    KOVEL_TRY(size, read_brz_count(index, error_code::invalid_brz_blob_length, "blob uncompressed size"));
    blob.size = *size;
  }
  stored_lengths.reserve(blobs.size());
  for (vfs_blob& blob : blobs) {
    KOVEL_TRY(stored, read_brz_count(index, error_code::invalid_brz_blob_length, "blob compressed size"));
    stored_lengths.push_back(blob.compressed ? *stored : blob.size);
  }
  for (vfs_blob& blob : blobs) {
    KOVEL_TRY(hash, read_hash(index));
    blob.hash = *hash;
  }
  return blobs;
}

// The fewest index bytes a record takes: a folder's parent and name length, a file's parent, blob and name
// length, a blob's method, two sizes and hash. Counts the rest of the index cannot hold are damage, found
// before any record is made for them.
save_result<void> check_counts_fit(const byte_reader& index, std::uint64_t folders, std::uint64_t files,
                                   std::uint64_t blobs) {
  const std::uint64_t least = folders * 6 + files * 10 + blobs * (9 + brz_hash_size);  // counts < 2^31
  if (least <= index.remaining()) return {};
  return fail(error_code::invalid_brz_entry_count,
              fmt::format("{} folders, {} files and {} blobs need at least {} bytes; the index holds {}",
                          folders, files, blobs, least, index.remaining()));
}

}  // namespace

save_result<std::uint64_t> read_brz_count(byte_reader& reader, error_code code, std::string_view name) {
  KOVEL_TRY(value, reader.read_i32(byte_order::little));
  if (*value < 0) return fail(code, fmt::format("{} is negative: {}", name, *value));
  return static_cast<std::uint64_t>(*value);
}

save_result<std::vector<std::int32_t>> read_brz_ints(byte_reader& reader, std::uint64_t n) {
  return read_fixed_column<std::int32_t>(reader, n,
                                         [](byte_reader& r) { return r.read_i32(byte_order::little); });
}

save_result<std::vector<std::string>> read_brz_names(byte_reader& reader, std::uint64_t n,
                                                     std::string_view kind) {
  KOVEL_TRY(lengths, read_fixed_column<std::uint16_t>(
                         reader, n, [](byte_reader& r) { return r.read_u16(byte_order::little); }));
  std::vector<std::string> names;
  names.reserve(lengths->size());
  for (std::uint16_t length : *lengths) {
    if (length > max_name_length)
      return fail(error_code::invalid_path,
                  fmt::format("{} {}: name longer than {} bytes", kind, names.size(), max_name_length));
    KOVEL_TRY(name, reader.read_string(length));
    names.push_back(std::move(*name));
  }
  return names;
}

namespace {

// An archive's index, read and checked, whose blobs' stored bytes follow it.
struct brz_index {
  bool compressed = false;
  std::uint64_t plain_size = 0;
  std::vector<std::int32_t> folder_parents;
  std::vector<std::string> folder_names;
  std::vector<std::int32_t> file_parents;
  std::vector<std::int32_t> file_blobs;
  std::vector<std::string> file_names;
  std::vector<vfs_blob> blobs;
  std::vector<std::uint64_t> stored_lengths;
};

// The method, both sizes and the hash of the index, between the header and the index itself.
constexpr std::size_t brz_index_description_size = 1 + 4 + 4 + brz_hash_size;

save_error index_too_large(std::uint64_t plain_size, std::uint64_t stored) {
  return too_large_to_load("the plain bytes of the index", plain_size, 0, stored, load_allowance(stored));
}

// The index after the header; `archive_size` (the bytes the archive occupies) bounds its plain bytes.
save_result<brz_index> read_index(byte_reader& archive, std::uint64_t archive_size) {
  brz_index read;
  KOVEL_TRY(index_method, archive.read_u8());
  KOVEL_TRY(index_compressed, parse_compression(*index_method));
  read.compressed = *index_compressed;
  KOVEL_TRY(index_size,
            read_brz_count(archive, error_code::invalid_brz_index_length, "index uncompressed size"));
  read.plain_size = *index_size;
  KOVEL_TRY(index_stored_size,
            read_brz_count(archive, error_code::invalid_brz_index_length, "index compressed size"));
  KOVEL_TRY(index_hash, read_hash(archive));
  KOVEL_TRY(stored_index, archive.take(*index_compressed ? *index_stored_size : *index_size));

  byte_vector index_bytes;
  if (*index_compressed) {
    // The index is held to what the archive's size allows a load as a whole.
    if (*index_size > load_allowance(archive_size))
      return std::unexpected(index_too_large(*index_size, archive_size));
    // Decompressing, hashing and reading it are work of the load, as a blob's are.
    KOVEL_CHECK(charge_load_work(saturating_product(*index_size, work_per_index_byte)));
    KOVEL_TRY(plain, decompress_zstd(*stored_index, *index_size));
    index_bytes = std::move(*plain);
  } else {
    index_bytes.assign(stored_index->begin(), stored_index->end());
  }
  if (blake3_digest(index_bytes) != *index_hash)
    return fail(error_code::brz_index_hash_mismatch, "index hash mismatch");

  byte_reader index(index_bytes);
  KOVEL_TRY(folder_count, read_brz_count(index, error_code::invalid_brz_entry_count, "folder count"));
  KOVEL_TRY(file_count, read_brz_count(index, error_code::invalid_brz_entry_count, "file count"));
  KOVEL_TRY(blob_count, read_brz_count(index, error_code::invalid_brz_entry_count, "blob count"));
  KOVEL_CHECK(check_counts_fit(index, *folder_count, *file_count, *blob_count));
  // The tables take at least this much once read; a load's bound refuses them before any is read.
  if (const memory_account* load = current_memory_account()) {
    const std::uint64_t tables = *folder_count * sizeof(vfs_folder) + *file_count * sizeof(vfs_file) +
                                 *blob_count * sizeof(vfs_blob);  // counts < 2^31
    KOVEL_CHECK(load->check_room(tables, fmt::format("the {} folders, {} files and {} blobs of the index",
                                                     *folder_count, *file_count, *blob_count)));
  }
  KOVEL_CHECK(charge_load_work(saturating_product(*folder_count + *file_count, work_per_tree_record)));
  KOVEL_TRY(folder_parents, read_brz_ints(index, *folder_count));
  read.folder_parents = std::move(*folder_parents);
  KOVEL_TRY(folder_names, read_brz_names(index, *folder_count, "folder"));
  read.folder_names = std::move(*folder_names);
  KOVEL_TRY(file_parents, read_brz_ints(index, *file_count));
  read.file_parents = std::move(*file_parents);
  KOVEL_TRY(file_blobs, read_brz_ints(index, *file_count));
  read.file_blobs = std::move(*file_blobs);
  KOVEL_TRY(file_names, read_brz_names(index, *file_count, "file"));
  read.file_names = std::move(*file_names);
  KOVEL_TRY(blobs, read_blob_columns(index, *blob_count, read.stored_lengths));
  read.blobs = std::move(*blobs);
  return read;
}

// The bytes the blobs of `index` occupy.
std::uint64_t blob_bytes(const brz_index& index) {
  std::uint64_t total = 0;
  for (const std::uint64_t length : index.stored_lengths) total = saturating_sum(total, length);
  return total;
}

// The blobs' stored bytes, which follow the index, and the tables the index describes.
save_result<virtual_fs> read_blobs_and_tables(byte_reader& archive, brz_index index) {
  for (std::size_t i = 0; i < index.blobs.size(); ++i) {
    auto data = archive.take(index.stored_lengths[i]);
    if (!data) return std::unexpected(error_with_context(data.error(), fmt::format("blob {}", i)));
    index.blobs[i].data.assign(data->begin(), data->end());
  }

  std::vector<vfs_folder> folders;
  folders.reserve(index.folder_parents.size());
  for (std::size_t i = 0; i < index.folder_parents.size(); ++i)
    folders.push_back(vfs_folder{index.folder_parents[i], std::move(index.folder_names[i])});
  KOVEL_CHECK(check_folder_paths(folders));
  std::vector<vfs_file> files;
  files.reserve(index.file_parents.size());
  for (std::size_t i = 0; i < index.file_parents.size(); ++i)
    files.push_back(vfs_file{index.file_parents[i], index.file_blobs[i], std::move(index.file_names[i]), 0});

  virtual_fs fs;
  fs.assign_tables(std::move(folders), std::move(files), std::move(index.blobs));
  return fs;
}

// The stored bytes of the index that a description (brz_index_description_size bytes) declares; 0 for a
// description the index reader refuses.
std::uint64_t declared_index_bytes(byte_view description) {
  byte_reader reader(description);
  const auto method = reader.read_u8();
  const auto plain = read_brz_count(reader, error_code::invalid_brz_index_length, "");
  const auto stored = read_brz_count(reader, error_code::invalid_brz_index_length, "");
  if (!method || !plain || !stored) return 0;
  const auto compressed = parse_compression(*method);
  if (!compressed) return 0;
  return *compressed ? *stored : *plain;
}

}  // namespace

save_result<virtual_fs> parse_brz(byte_view bytes) {
  byte_reader archive(bytes);
  KOVEL_CHECK(read_brz_header(archive));
  KOVEL_TRY(index, read_index(archive, bytes.size()));
  return read_blobs_and_tables(archive, std::move(*index));
}

save_result<virtual_fs> open_brz(const std::string& path) {
  KOVEL_TRY(file, regular_file_reader::open(path));
  // The header first: a large file that is no archive is refused before the rest of it is read.
  byte_vector bytes;
  KOVEL_CHECK(file->read(bytes, brz_header_size));
  byte_reader header(bytes);
  KOVEL_CHECK(read_brz_header(header));
  // Then the index as its description declares it, and the blobs as the index lists them: what follows the
  // last blob is no part of the archive, and is never read.
  const std::uint64_t file_size = file->size();
  KOVEL_CHECK(file->read(bytes, brz_index_description_size));
  KOVEL_CHECK(file->read(
      bytes, std::min(declared_index_bytes(byte_view(bytes).subspan(brz_header_size)), file->remaining())));
  byte_reader archive(bytes);
  KOVEL_CHECK(archive.seek(brz_header_size));
  KOVEL_TRY(index, read_index(archive, file_size));
  // The archive occupies its header, its index and its blobs, whatever the file's size: the load is bounded
  // by those, so that padding after them, or a sparse file's hole, raises no allowance.
  const std::uint64_t blobs_at = archive.position;
  const std::uint64_t held = saturating_sum(blobs_at, blob_bytes(*index));
  narrow_current_load(held);
  if (index->compressed && index->plain_size > load_allowance(held))
    return std::unexpected(index_too_large(index->plain_size, held));
  KOVEL_CHECK(file->read(bytes, std::min(held - blobs_at, file->remaining())));
  byte_reader blobs(bytes);
  KOVEL_CHECK(blobs.seek(blobs_at));
  return read_blobs_and_tables(blobs, std::move(*index));
}

bool has_brz_magic(const std::string& path) { return file_begins_with(path, brz_magic); }

}  // namespace kovel
