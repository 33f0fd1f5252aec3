// .brdb worlds: the input is written to a file and opened. SQLite itself is trusted; what is fuzzed is
// the reader's handling of the rows a damaged or hostile database holds, so the seeds are real small
// databases (shrunk to 512-byte pages) that the fuzzer mutates.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/opened_save_check.hpp"
#include "fuzz/sample_saves.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/containers/brdb_format.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_writer.hpp"
#include "save/containers/sqlite_handle.hpp"

namespace kovel::fuzz {

namespace {

// One file per fuzzing process, in memory-backed /dev/shm when there is one.
const std::string& input_path() {
  static const std::string path = [] {
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return (folder / ("zinta-brdb-fuzz-" + std::to_string(::getpid()) + ".brdb")).string();
  }();
  return path;
}

void write_input(byte_view input) {
  std::ofstream out(input_path(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  if (!out) violated("fuzz harness", "cannot write " + input_path());
}

// A database with history: a second revision at which the .schema files get a new version and the
// folder "Empty" is deleted.
constexpr const char* add_history_sql = R"(
INSERT INTO revisions(description, created_at) SELECT 'second', MAX(created_at) + 10 FROM revisions;
INSERT INTO files(parent_id, name, content_id, created_at)
  SELECT parent_id, name, content_id, (SELECT MAX(created_at) FROM revisions) FROM files WHERE name LIKE '%.schema';
UPDATE files SET deleted_at = (SELECT MAX(created_at) FROM revisions)
  WHERE name LIKE '%.schema' AND created_at < (SELECT MAX(created_at) FROM revisions);
UPDATE folders SET deleted_at = (SELECT MAX(created_at) FROM revisions) WHERE name = 'Empty';
)";

// Small pages make a small file, so the fuzzer mutates a few kilobytes instead of tens.
constexpr const char* shrink_sql = "PRAGMA page_size = 512; VACUUM;";

save_result<byte_vector> read_and_remove(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  byte_vector bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

save_result<byte_vector> write_seed(const std::string& path, const virtual_fs& fs, std::int32_t level,
                                    bool history) {
  std::filesystem::remove(path);
  KOVEL_CHECK(
      write_brdb(path, fs, brdb_write_options{.level = level, .description = "seed", .created_at = 1000}));
  {
    KOVEL_TRY(db, sqlite_open(path, SQLITE_OPEN_READWRITE));
    if (history) KOVEL_CHECK(sqlite_exec(*db, add_history_sql));
    KOVEL_CHECK(sqlite_exec(*db, shrink_sql));
  }
  return read_and_remove(path);
}

// A database made by a script after the creation script: the hostile shapes the writer never makes.
save_result<byte_vector> write_script_seed(const std::string& path, const std::string& script) {
  std::filesystem::remove(path);
  {
    KOVEL_TRY(db, sqlite_open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    KOVEL_CHECK(sqlite_exec(*db, "PRAGMA page_size = 512;"));
    KOVEL_CHECK(sqlite_exec(*db, (std::string(brdb_schema_sql) + script).c_str()));
    KOVEL_CHECK(sqlite_exec(*db, "VACUUM;"));
  }
  return read_and_remove(path);
}

// Small files that once cost far more than their size: views that never end or make up rows, a deep folder
// chain, many files naming one blob of zeros.
constexpr std::pair<const char*, const char*> hostile_scripts[] = {
    {"recursive_revisions_view", R"(
DROP TABLE revisions;
CREATE VIEW revisions AS WITH RECURSIVE r(revision_id, description, created_at) AS
  (SELECT 1, '', 1 UNION ALL SELECT revision_id + 1, '', created_at + 1 FROM r) SELECT * FROM r;)"},
    {"zeroblob_blobs_view", R"(
INSERT INTO revisions VALUES (1, '', 10);
DROP TABLE blobs;
CREATE VIEW blobs AS WITH RECURSIVE r(blob_id) AS (SELECT 1 UNION ALL SELECT blob_id + 1 FROM r)
  SELECT blob_id, 0 AS compression, 900000000 AS size_uncompressed, zeroblob(32) AS hash,
         zeroblob(900000000) AS content FROM r;)"},
    {"deep_folders", R"(
INSERT INTO revisions VALUES (1, '', 10);
WITH RECURSIVE chain(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM chain WHERE id < 1000)
INSERT INTO folders SELECT id, NULLIF(id - 1, 0), 'd', 1, NULL FROM chain;
INSERT INTO files SELECT folder_id, folder_id, 'f', NULL, 1, NULL FROM folders;)"},
    {"one_blob_many_files", R"(
INSERT INTO revisions VALUES (1, '', 10);
INSERT INTO blobs VALUES (1, 0, 4096, 4096, NULL, zeroblob(32), zeroblob(4096));
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)
INSERT INTO files SELECT i, NULL, 'f' || i, 1, 1, NULL FROM n;)"},
};

}  // namespace

void fuzz_one(byte_view input) {
  write_input(input);
  const std::string& path = input_path();
  const auto fs = open_brdb(path);
  expect_valid(fs, "open_brdb");
  const auto revisions = list_revisions(path);
  expect_valid(revisions, "list_revisions");
  if (revisions) {
    for (std::size_t i = 0; i < revisions->size() && i < 3; ++i)
      expect_valid(open_brdb_revision(path, (*revisions)[i]), "open_brdb_revision");
  }
  if (fs) check_opened_save(*fs);
  // A read-only open never leaves files behind, but a mutated header may ask for a journal or WAL.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

void write_seeds(seed_folder& seeds) {
  const std::string scratch = seeds.scratch_path("seed.brdb");
  for (const sample_save& save : sample_saves()) {
    seeds.add(save.name + ".brdb", write_seed(scratch, save.fs, 0, false));
    seeds.add(save.name + "_zstd.brdb", write_seed(scratch, save.fs, 3, false));
    seeds.add(save.name + "_history.brdb", write_seed(scratch, save.fs, 0, true));
  }
  for (const auto& [name, script] : hostile_scripts)
    seeds.add(std::string(name) + ".brdb", write_script_seed(scratch, script));
}

}  // namespace kovel::fuzz
