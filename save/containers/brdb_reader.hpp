#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

// A .brdb world as of time t (Unix seconds; 0: its newest revision, or now when it has none). The file is
// opened read-only and stays open, in one read transaction, with the returned save (and its copies): a
// blob's stored bytes are read from it, then verified, only when the blob is read. Meanwhile the file is
// locked for reading, so another program cannot commit a change to it. Every reader here refuses a path that
// names a pipe, a folder or a device before SQLite opens it (check_regular_file), and likewise the files
// SQLite opens beside it (path + "-journal", "-wal", "-shm", beside the path as given and beside the file
// a link leads to). A world another program holds locked is waited for up to 5 seconds, then fails with
// sqlite_error "database is locked". The user's files are never changed: a world left half-written by a save
// that did not finish, or one whose write-ahead log cannot be opened where it is (a read-only folder), is
// read from a private copy that SQLite rolls back or recovers, as of its last complete save; when no copy
// can be made, the error says so.
save_result<virtual_fs> read_brdb_at(const std::string& path, std::int64_t t);
save_result<virtual_fs> open_brdb(const std::string& path);
save_result<virtual_fs> open_brdb_revision(const std::string& path, std::int64_t revision_id);
// Every revision id, ascending.
save_result<std::vector<std::int64_t>> list_revisions(const std::string& path);

// Whether the path names a regular file that begins with SQLite's 16-byte header. It never waits: a pipe, a
// folder, a device or a file that cannot be read has no header.
bool has_sqlite_header(const std::string& path);

}  // namespace kovel
