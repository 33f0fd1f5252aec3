#pragma once

#include <cstdint>
#include <string_view>

#include "save/containers/error.hpp"

namespace kovel {

// Every limit of reading a save, in one place: change them together. A save is read whole, and its zstd
// frames, chunk indexes and shared blobs can make a few kilobytes stand for gigabytes, so what a load builds
// is bounded; yet no world a player could build may be refused for compressing well.
//
// A regular world compresses far better than its records: a floor of identical plates stores one chunk file
// for all its chunks (409,600 bricks in 5 KB of blobs), and with one plate of its own colour in each chunk
// its chunk files still compress 29 times while its bricks take 46 times their stored bytes. So the bound by
// stored bytes applies only above a fixed allowance that holds the worlds players build: 10 million bricks
// take 440 MB, their chunk files' plain bytes under 300 MB more, with entities, components and wires at
// ordinary sizes beside them. A fuzzing build lowers every ceiling, and the floor of a load's work, to a
// quarter of its smallest per-allocation limit, so that the fuzzer's own limits catch any other
// amplification.
consteval std::uint64_t lowered_for_fuzzing(std::uint64_t production) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  return production > ZINTA_FUZZ_ALLOCATION_LIMIT / 4 ? ZINTA_FUZZ_ALLOCATION_LIMIT / 4 : production;
#else
  return production;
#endif
}

// What one load may hold at once: every byte its threads allocate and have not freed (memory_account.hpp),
// the plain bytes of the blobs it reads, the values decoded from them and the records it makes (bricks,
// entities, components, wires and the files the world keeps): at least the allowance, or
// `load_bytes_per_stored_byte` times what the save stores when that is more.
inline constexpr std::uint64_t load_allowance_floor = lowered_for_fuzzing(std::uint64_t{1} << 30);
inline constexpr std::uint64_t load_bytes_per_stored_byte = 32;

// The values decoded from one document are transient: they live while the document is decoded and read
// into records, held by the load's allowance like everything else it allocates. Each document is also held
// to what its bytes can stand for (the densest real data, arrays and maps of one-byte integers, take 48 bytes
// of value per input byte, a struct member 56; values that take no input bytes, such as structs without
// members, count all the same), so that a few bytes cannot stand for endless work.
inline constexpr std::uint64_t document_values_per_byte = 128;
inline constexpr std::uint64_t document_values_allowance = 16 << 10;
// A fuzzing build, whose decodes mostly run outside any load, holds one document's values to its lowered
// ceiling as well.
inline constexpr std::uint64_t document_values_ceiling = lowered_for_fuzzing(~std::uint64_t{0});

// The most plain bytes one blob or .brz index may hold, refused before any memory is taken for it. The
// largest file of a real save is a chunk of one 2048-unit cube: at about 40 bytes a brick, 1 GiB is some 27
// million bricks in that one chunk, more than whole shared worlds hold.
inline constexpr std::uint64_t max_plain_blob_size = lowered_for_fuzzing(std::uint64_t{1} << 30);

// The largest plain size the fast blob path decodes into its reused buffer for a frame of `stored` bytes:
// what such a frame plausibly holds (a multiple of it, at least a floor), never more than a chunk file of
// any real save. Larger claims take the library's careful path, which believes a size only as far as the
// frame really decodes; this is a choice of path, not a refusal.
inline constexpr std::uint64_t fast_blob_per_stored_byte = 64;
inline constexpr std::uint64_t fast_blob_floor = 1 << 20;
inline constexpr std::uint64_t fast_blob_ceiling = 64 << 20;

// The work one load may do (work_meter.hpp), in bytes: every byte decompressed, every byte hashed and every
// byte of values decoded, counted again each time the same bytes are read or decoded again, and the bytes
// of a schema document `work_per_schema_byte` times, as parsing one takes that much more time. At least the
// floor, or `work_per_stored_byte` times what the save stores when that is more. Measured: 10 million packed
// bricks take about 1.07 G (one chunk of them 0.84 G), with 200,000 entities in msgpack form 1.6 G; 10
// million bricks as msgpack arrays of structs, read straight into columns, take about as much: 0.95 G in 25
// chunks (219 for each of the 4.3 MB they store in at zstd level 19) or in one chunk, 1.13 G as the
// benchmarks' generated world of 1,000-brick chunks. A byte of work takes about 1 ns on one thread when the
// values are freed, up to 3 when they are kept, so a file of 1 MB does at most 2 G of it: a few seconds.
inline constexpr std::uint64_t work_allowance_floor = lowered_for_fuzzing(std::uint64_t{2} << 30);
inline constexpr std::uint64_t work_per_stored_byte = 2048;
inline constexpr std::uint64_t work_per_schema_byte = 32;
// What a decode draws from the shared meter at a time, so that decoding threads seldom touch it.
inline constexpr std::uint64_t work_credit_step = 1 << 20;

// SQLite's queries are work of the load too: the progress handler of every connection charges
// `work_per_sqlite_step` for each of SQLite's machine steps, `sqlite_steps_per_charge` at a time. A step
// (reading a column, comparing a value, moving to the next row) takes some 5 to 20 ns, so a step is charged
// as 16 bytes of decoding work.
inline constexpr std::uint64_t sqlite_steps_per_charge = 1000;
inline constexpr std::uint64_t work_per_sqlite_step = 16;

// The work of one folder or file of a save's tree beside its bytes (reading its record, checking its path,
// indexing it by parent and name, looking it up), measured at about a microsecond, and of each byte of a
// path the load lists, sorts and looks up, which a deep tree makes long: charged before the tree is read
// where its size is known (an archive's index), else as its records are read.
inline constexpr std::uint64_t work_per_tree_record = 1024;
inline constexpr std::uint64_t work_per_path_byte = 8;

// An archive's index is decompressed, hashed and then read, all on one thread: about 5.6 ns a plain byte,
// charged as that many bytes of work before any of it is done.
inline constexpr std::uint64_t work_per_index_byte = 6;

// The longest name of a folder or file a save may hold, refused before it is copied out: the
// game's longest names, of a grid's component and wire files, take under 100 bytes, and a folder's whole
// path is held to 512 (tree_check.hpp). Without it, one long name stored once as a column's default value
// would be copied, and matched, for every row. The names of a world's global tables (asset, component, wire
// and entity type names) are held to it too.
inline constexpr std::uint64_t max_name_length = 1024;

// The longest default value, as SQL text, that a column the reader reads may declare. The creation script
// declares none; a column added to a table with rows gives each of them its default, stored once, so a
// long one would be copied, hashed or parsed once per row.
inline constexpr std::uint64_t max_default_length = 1024;

// The most records (tables, indexes, views, triggers) a world database's schema may hold, refused before
// SQLite loads it. A world's own schema holds seven, a few more once SQLite has gathered statistics. SQLite
// files the schema's names by a hash anyone can compute, and each record it loads compares its name with
// every name of its bucket: 15,000 views of one bucket take seconds, in work no meter sees.
inline constexpr std::uint64_t max_schema_records = 500;

// What a save storing `stored` bytes may build in all: max(load_allowance_floor, 32 x stored), never more
// than half of the machine's physical memory, which no save may take whatever it holds.
std::uint64_t load_allowance(std::uint64_t stored);

// The machine's physical memory, or the figure a machine_memory_for_testing in force gives.
std::uint64_t machine_memory();

// Makes machine_memory() give `bytes` while it lives, so that the ceiling can be tried on any machine.
class machine_memory_for_testing {
 public:
  explicit machine_memory_for_testing(std::uint64_t bytes);
  ~machine_memory_for_testing();
  machine_memory_for_testing(const machine_memory_for_testing&) = delete;
  machine_memory_for_testing& operator=(const machine_memory_for_testing&) = delete;

 private:
  std::uint64_t before_;
};

// What a save storing `stored` bytes may do in all: max(work_allowance_floor, work_per_stored_byte x stored).
std::uint64_t work_allowance(std::uint64_t stored);

// too_large_to_load "<what> need <bytes> bytes beside the <held> the load holds; a save of <stored> stored
// bytes may build at most <allowance>": the refusal of a load by its bound, which says nothing of damage.
// What the load holds already is named, so that the part refused is not read as the whole; none held, or
// <bytes> that are already the whole, leave it out ("<what> need <bytes> bytes; ..."). An allowance that is
// the machine's ceiling, below what the stored bytes would give, is named: "... may build at most <allowance>
// (half of the machine's memory)".
save_error too_large_to_load(std::string_view what, std::uint64_t bytes, std::uint64_t held,
                             std::uint64_t stored, std::uint64_t allowance);

}  // namespace kovel
