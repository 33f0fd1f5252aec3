#pragma once

#include <functional>
#include <string>

#include "save/containers/error.hpp"
#include "save/containers/private_folder.hpp"
#include "save/containers/sqlite_handle.hpp"

namespace kovel {

// Why SQLite cannot read a world where it is, with a read-only connection that may change nothing.
enum class in_place_refusal {
  none,
  // A save stopped before it finished: a hot journal to roll back, or a write-ahead log to recover.
  half_written,
  // A write-ahead-log world whose log or its index cannot be opened or made beside it: a read-only folder, a
  // path too long for the journal's name.
  log_out_of_reach,
};

struct in_place_check {
  in_place_refusal refusal = in_place_refusal::none;
  std::string message;  // SQLite's, when refused
};

// Starts and ends a read of the world on `db`, without waiting for a lock: a busy world is waited for by
// the reads that follow.
in_place_check check_in_place(const sqlite_db& db);

// A world's copy in a private folder; the folder and the copy go with it.
struct private_world_copy {
  private_folder folder;
  std::string path;
};

// Called after each copy of a world's files, before the copy is checked: for tests, which write the world
// there as another program may.
using copy_interruption = std::function<void()>;

// Copies the world SQLite opens (`opened`: its full path) and its journal or log into a private folder, lets
// SQLite roll back or recover the copy there and fold it into one file. The user's files are only read. The
// copy holds SQLite's reader lock on the world (waiting for it as SQLite does), so that no other program
// rolls the world back, writes it outside a write-ahead log or deletes the log meanwhile, and is made again
// when a writer started the world's log over during it (the log's header, read before the copy, is
// compared with the copy's and with the world's own read again after it). A failure says why the world could
// not be read in place and why the copy failed, naming the world `shown`.
save_result<private_world_copy> recover_private_copy(const std::string& opened, const std::string& shown,
                                                     const in_place_check& why,
                                                     const copy_interruption& after_copy = {});

}  // namespace kovel
