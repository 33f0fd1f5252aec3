// Time and peak memory of small hostile saves: each must end quickly with bounded memory, or with one clear
// error. Prints one line per case (its input size, time, peak resident memory and outcome), then what
// SQLite's quick_check adds to opening and loading a world of about a million bricks.
//
// Peak memory is the high-water mark of the resident set during the case, reset through
// /proc/self/clear_refs before it; it includes the process's own baseline.
#include <fmt/format.h>
#include <sqlite3.h>
#include <zstd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "save/containers/bounded_open.hpp"
#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_table_check.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/brz_writer.hpp"
#include "save/containers/save_size.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "save/schema/msgpack_writer.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/world/world_loader.hpp"
#include "tools/allocation_probe/peak_memory.hpp"
#include "tools/save_builder/global_records.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/test_save.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace {

using namespace kovel;
using seconds = std::chrono::duration<double>;

// Prints the message to stderr and ends the process with status 1. It is used when building a
// case's input fails, so a broken setup stops the run instead of printing as a case's outcome.
[[noreturn]] void die(const std::string& what) {
  fmt::print(stderr, "{}\n", what);
  std::exit(1);
}

template <typename T>
std::string outcome(const save_result<T>& result) {
  // Gives "ok" on success; otherwise the error text is cut to its first 90 characters so the
  // outcome stays on the case's printed line. Shorter messages are kept whole.
  return result ? "ok" : error_message(result.error()).substr(0, 90);
}

// A save file opened and loaded as zinta opens and loads it: inside one bound from the bytes the file holds,
// so that a refusal reads as zinta's for the same file.
std::string load_outcome(const std::string& path, bool prefab) {
  // One bound, sized from the bytes the file holds, is passed to both the open and the load, so
  // both stages share it. The second argument is the negation of prefab.
  load_bound bound(save_held_bytes(path, !prefab));
  auto fs = open_save_in(bound, path, prefab);
  // When opening fails, the load is skipped and the opening's error becomes the outcome.
  if (!fs) return outcome(fs);
  return outcome(load_world(*fs, 1, bound));
}

void measure(const std::string& label, std::uint64_t input_bytes, const std::function<std::string()>& run) {
  // The peak is reset right before the run, so VmHWM covers this case and not the cases before it.
  // The time is steady-clock wall time around run alone. status_kib reports KiB: a VmHWM of 51200
  // KiB prints as 50.0 MiB.
  reset_peak_memory();
  const auto start = std::chrono::steady_clock::now();
  const std::string result = run();
  const double elapsed = seconds(std::chrono::steady_clock::now() - start).count();
  fmt::print("{:<34} {:>10} {:>10.1f} {:>9.1f}  {}\n", label, input_bytes, elapsed * 1000.0,
             static_cast<double>(status_kib("VmHWM:")) / 1024.0, result);
  // Each line is flushed as its case ends, so it is already visible if a later case runs long or
  // is killed.
  std::fflush(stdout);
}

std::uint64_t file_size(const std::string& path) { return std::filesystem::file_size(path); }

void make_database(const std::string& path, const std::string& script) {
  // Several cases reuse one path, so the old file is removed and each script starts from a new
  // database. The brdb schema runs first, so a script can drop one of its tables and put a view in
  // its place.
  std::filesystem::remove(path);
  auto db = sqlite_open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!db) die(error_message(db.error()));
  if (auto done = sqlite_exec(*db, (std::string(brdb_schema_sql) + script).c_str()); !done)
    die(error_message(done.error()));
}

void folder_chains(const std::string& scratch) {
  virtual_fs deep;
  // Builds a chain of 100,000 folders: the first has parent -1 and each later folder has the one
  // before it as its parent. File i is placed in folder i.
  for (std::int32_t i = 0; i < 100'000; ++i) {
    deep.folders.push_back({i - 1, "d"});
    deep.files.push_back({i, -1, "f", 0});
  }
  const auto brz = build_brz(deep, {0, 19});
  if (!brz) die(error_message(brz.error()));
  // Only parse_brz on the bytes in memory is timed. The size shown is the container's size.
  measure("brz: folder chain of 1e5", brz->size(), [&] { return outcome(parse_brz(*brz)); });

  const std::string path = scratch + "/deep.brdb";
  // The recursive query makes ids 1 to 40000. Each folder's parent is the id before it, and NULLIF
  // gives folder 1 a NULL parent. One file row is then added per folder.
  make_database(path, R"(INSERT INTO revisions VALUES (1, '', 10);
WITH RECURSIVE chain(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM chain WHERE id < 40000)
INSERT INTO folders SELECT id, NULLIF(id - 1, 0), 'd', 1, NULL FROM chain;
INSERT INTO files SELECT folder_id, folder_id, 'f', NULL, 1, NULL FROM folders;)");
  measure("brdb: folder chain of 4e4", file_size(path), [&] { return outcome(open_brdb(path)); });
}

void views(const std::string& scratch) {
  const std::string path = scratch + "/view.brdb";
  // The revisions table is replaced by a view whose recursive query has no stop condition, so
  // reading it never runs out of rows. The case times whether open_brdb still ends, and how.
  make_database(path, R"(DROP TABLE revisions;
CREATE VIEW revisions AS WITH RECURSIVE r(revision_id, description, created_at) AS
  (SELECT 1, '', 1 UNION ALL SELECT revision_id + 1, '', created_at + 1 FROM r) SELECT * FROM r;)");
  measure("brdb: recursive revisions view", file_size(path), [&] { return outcome(open_brdb(path)); });

  // Here blobs is the endless view: every row claims 900,000,000 uncompressed bytes of zeroblob
  // content. The file stays small, because it holds only the view's definition.
  make_database(path, R"(INSERT INTO revisions VALUES (1, '', 10); DROP TABLE blobs;
CREATE VIEW blobs AS WITH RECURSIVE r(blob_id) AS (SELECT 1 UNION ALL SELECT blob_id + 1 FROM r)
  SELECT blob_id, 0 AS compression, 900000000 AS size_uncompressed, zeroblob(32) AS hash,
         zeroblob(900000000) AS content FROM r;)");
  measure("brdb: blobs view of zeroblobs", file_size(path), [&] { return outcome(open_brdb(path)); });
}

void decompression_bombs(const std::string& scratch) {
  virtual_fs many;
  for (int i = 0; i < 1000; ++i) many.files.push_back({-1, -1, "f", 0});
  auto brz = build_brz(many, {0, 19});
  if (!brz) die(error_message(brz.error()));
  const std::uint32_t claimed = 1'500'000'000;
  // Writes claimed into bytes 5 to 8, lowest byte first (byte k gets claimed >> 8k). The index
  // then claims 1.5e9 bytes while the container holds only 1000 file entries.
  for (std::size_t k = 0; k < 4; ++k) (*brz)[5 + k] = static_cast<std::uint8_t>(claimed >> (8 * k));
  measure("brz: index claiming 1.5e9 bytes", brz->size(), [&] { return outcome(parse_brz(*brz)); });

  // 3 GiB of zeros compress to about 100 KB, streamed a mebibyte at a time.
  const std::string path = scratch + "/bomb.brdb";
  // Feeds the same mebibyte of zeros in 3072 times, which makes 3 GiB of input. Everything the
  // compressor writes collects in frames, and out.pos tracks how much.
  const byte_vector zeros(std::size_t{1} << 20, 0);
  byte_vector frames(std::size_t{1} << 20);
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_outBuffer out{frames.data(), frames.size(), 0};
  for (int i = 0; i < 3072; ++i) {
    ZSTD_inBuffer in{zeros.data(), zeros.size(), 0};
    while (in.pos < in.size) ZSTD_compressStream2(context, &out, &in, ZSTD_e_continue);
  }
  ZSTD_inBuffer none{nullptr, 0, 0};
  // With ZSTD_e_end, the return value is the number of bytes still to flush, so the loop runs
  // until the frame is complete.
  while (ZSTD_compressStream2(context, &out, &none, ZSTD_e_end) != 0) {
  }
  ZSTD_freeCCtx(context);
  // Trims frames to the compressed length actually written.
  frames.resize(out.pos);
  make_database(path, "INSERT INTO revisions VALUES (1, '', 10);");
  {
    auto db = sqlite_open(path, SQLITE_OPEN_READWRITE);
    auto insert =
        sqlite_prepare(*db, "INSERT INTO blobs VALUES (1, 1, 3221225472, 0, NULL, zeroblob(32), ?1);");
    if (!insert || !sqlite_bind_blob(*insert, 1, frames) || !sqlite_step(*insert))
      die("cannot write the bomb");
    (void)sqlite_exec(*db, "INSERT INTO files VALUES (1, NULL, 'zeros', 1, 1, NULL);");
  }
  measure("brdb: blob of 3 GiB zeros", file_size(path), [&] { return load_outcome(path, false); });

  // A world with one extra file of 1e9 zero bytes, and one whose global data end in a text of 256 MiB. Each
  // save is built and written before its case, so its gigabyte is not in the case's peak.
  const auto extra_file = [] {
    support::test_save save;
    // Each builder makes its save only when called, inside the loop, before measure resets the
    // peak.
    save.extra_files.push_back({"Meta/Extra.bin", byte_vector(1'000'000'000, 0)});
    return save;
  };
  const auto long_text = [] {
    support::test_save save;
    support::record global = support::global_data_record({});
    global.member("Text", "str", support::test_value(std::string(std::size_t{256} << 20, 'a')));
    save.global_data = {global};
    return save;
  };
  const struct {
    const char* label;
    std::function<support::test_save()> build;
  } claims[] = {{"brdb: extra file of 1e9 zeros", extra_file}, {"brdb: text of 256 MiB", long_text}};
  for (const auto& [label, build] : claims) {
    const std::string claimed_path = scratch + "/claimed.brdb";
    // Both saves are written in turn to the same path. The built save is a temporary, freed once
    // it is written and before the case starts.
    support::write_save_brdb(build().files(), claimed_path);
    measure(label, file_size(claimed_path), [&] { return load_outcome(claimed_path, false); });
  }

  // Global data of 40 and 200 million rows that decode to six values each, in a few kilobytes.
  for (const std::uint32_t rows : {40'000'000u, 200'000'000u}) {
    support::test_save save;
    save.global_data = {support::memberless_rows_record(rows)};
    const std::string rows_path = scratch + "/rows.brz";
    support::write_save_brz(save.files(), rows_path, 19);
    // The label shows the row count in {:.0e}, for example "4e+07" for 40,000,000.
    measure(fmt::format("brz: {:.0e} memberless rows", static_cast<double>(rows)), file_size(rows_path),
            [&] { return load_outcome(rows_path, true); });
  }
}

schema_registry wide_registry(int names) {
  schema_registry registry;
  std::vector<field_decl> many;
  // Wide gets one u8 field per name, m0 up to m{names-1}. No case decodes Wide: it only makes the
  // registry large, so decoding the small Point and Packed types is timed against 2e5 names.
  for (int i = 0; i < names; ++i) many.push_back({fmt::format("m{}", i), {property_kind::value, "u8", {}}});
  registry.add_struct("Wide", many);
  registry.add_struct("Point", std::vector<field_decl>{{"x", {property_kind::value, "u8", {}}},
                                                       {"y", {property_kind::value, "u8", {}}}});
  registry.add_struct("Packed",
                      std::vector<field_decl>{{"points", {property_kind::flat_array, "Point", {}}}});
  return registry;
}

// Values stored back to back, as the data structs of a chunk are, decoded one after another.
std::string decode_all(const schema_registry& registry, std::string_view type, byte_view bytes) {
  std::uint64_t offset = 0;
  while (offset < bytes.size()) {
    // Each decode starts where the last one ended, moving on by the bytes it consumed. The first
    // error ends the walk and becomes the outcome.
    auto root = decode_root(registry, type, bytes.subspan(offset));
    if (!root) return outcome(root);
    offset += root->consumed;
  }
  return "ok";
}

void decode_costs() {
  const schema_registry registry = wide_registry(200'000);
  const byte_vector points(2'000'000, 0x01);  // a million data structs of two fixints, back to back
  measure("decode: 1e6 structs, 2e5 names", points.size(),
          [&] { return decode_all(registry, "Point", points); });
  byte_vector packed;
  // Each Packed value is msgpack bin 8 (0xc4) of length 2, holding the bytes 1 and 2. 1.5e6 of
  // them make 6e6 bytes of input.
  for (int i = 0; i < 3'000'000 / 2; ++i) packed.insert(packed.end(), {0xc4, 0x02, 0x01, 0x02});
  measure("decode: 1.5e6 packed, 2e5 names", packed.size(),
          [&] { return decode_all(registry, "Packed", packed); });

  schema_registry empty_rows;
  empty_rows.add_struct("Empty", std::vector<field_decl>{});
  empty_rows.add_struct("Row", std::vector<field_decl>{{"cells", {property_kind::array, "Empty", {}}}});
  empty_rows.add_struct("Grid", std::vector<field_decl>{{"rows", {property_kind::array, "Row", {}}}});
  msgpack_writer writer;
  // The outer array claims a million rows, and each row header claims 65535 cells of a struct with
  // no fields. That is about 6.6e10 claimed elements in a few megabytes.
  writer.write_array_header(1'000'000);
  for (int i = 0; i < 1'000'000; ++i) writer.write_array_header(65535);
  auto rows = std::move(writer).finish();
  if (!rows) die(error_message(rows.error()));
  // Appends 65535 zero bytes after the last header.
  rows->resize(rows->size() + 65535, 0);
  measure("decode: arrays of empty structs", rows->size(),
          [&] { return outcome(decode_value(empty_rows, "Grid", *rows)); });
}

// What quick_check adds to opening and loading an ordinary large world.
void integrity_check_cost(const std::string& scratch) {
  const std::string path = scratch + "/world.brdb";
  // 8 grids × 50 chunks × 2500 bricks make a world of 1,000,000 bricks.
  const support::world_shape shape{.grids = 8,
                                   .chunks_per_grid = 50,
                                   .bricks_per_chunk = 2500,
                                   .components_per_chunk = 16,
                                   .wires_per_chunk = 8};
  support::write_save_brdb(support::generate_world(shape).files(), path);
  double best_load = 1e30, best_check = 1e30;
  // Each step keeps the best of five runs. The load time covers open_brdb and load_world. The
  // check is timed on its own, after its read-only connection is already open.
  for (int i = 0; i < 5; ++i) {
    auto start = std::chrono::steady_clock::now();
    auto fs = open_brdb(path);
    if (!fs) die(error_message(fs.error()));
    auto world = load_world(*fs);
    if (!world) die(error_message(world.error()));
    best_load = std::min(best_load, seconds(std::chrono::steady_clock::now() - start).count());
    auto db = sqlite_open(path, SQLITE_OPEN_READONLY);
    start = std::chrono::steady_clock::now();
    if (auto checked = check_brdb_integrity(*db); !checked) die(error_message(checked.error()));
    best_check = std::min(best_check, seconds(std::chrono::steady_clock::now() - start).count());
  }
  // The percentage is check time over load time; for example, 30 ms against 600 ms prints 5.0 %.
  fmt::print(
      "\nquick_check on a {:.1f} MB world: {:.1f} ms of {:.1f} ms for open_brdb + load_world ({:.1f} %)\n",
      static_cast<double>(file_size(path)) / 1e6, best_check * 1000.0, best_load * 1000.0,
      100.0 * best_check / best_load);
}

}  // namespace

int main() {
  const std::string scratch = (std::filesystem::temp_directory_path() / "zinta-hostile-bench").string();
  std::filesystem::create_directories(scratch);
  // The header's widths match the ones measure prints, so the columns line up.
  fmt::print("{:<34} {:>10} {:>10} {:>9}  {}\n", "case", "bytes", "ms", "peak MiB", "outcome");
  folder_chains(scratch);
  views(scratch);
  decompression_bombs(scratch);
  decode_costs();
  integrity_check_cost(scratch);
  // Removes the scratch folder and all the saves written to it.
  std::filesystem::remove_all(scratch);
}
