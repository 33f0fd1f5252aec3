/*
 * Wraps SQLite's default file layer in one that claims the system's path limit, forwarding calls
 * to the wrapped layer kept in pAppData. Opening a journal or write-ahead log whose name exceeds
 * the wrapped layer's limit fails early with SQLITE_CANTOPEN. The wrapper is built and registered
 * once, on first use, and sqlite_full_path resolves names through it.
 */
#include "save/containers/sqlite_long_paths.hpp"

#include <limits.h>
#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace kovel {

namespace {

// The wrapped default layer, which make_long_path_vfs stores in pAppData.
sqlite3_vfs* system_vfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// Journals and logs are named after the world; the system's layer copies such a name into a buffer of its
// own path limit before it opens the file.
int open_file(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  sqlite3_vfs* base = system_vfs(vfs);
  // Only journals and logs are checked; the database file and other files go straight to the
  // wrapped layer.
  const bool named_after_world = (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) != 0;
  if (named_after_world && name && std::strlen(name) > static_cast<std::size_t>(base->mxPathname)) {
    // A null pMethods tells SQLite there is nothing to close after the failed open.
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  // The wrapped layer is passed as the vfs argument because its own methods read their state from
  // it.
  return base->xOpen(base, name, file, flags, out_flags);
}

// The system layer's answer, given all the room this layer has: it bounds its work by the room it is given.
int full_pathname(sqlite3_vfs* vfs, const char* name, int room, char* out) {
  return system_vfs(vfs)->xFullPathname(system_vfs(vfs), name, room, out);
}

int remove_file(sqlite3_vfs* vfs, const char* name, int sync_folder) {
  return system_vfs(vfs)->xDelete(system_vfs(vfs), name, sync_folder);
}
int access_file(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return system_vfs(vfs)->xAccess(system_vfs(vfs), name, flags, result);
}
void* open_library(sqlite3_vfs* vfs, const char* name) {
  return system_vfs(vfs)->xDlOpen(system_vfs(vfs), name);
}
void library_error(sqlite3_vfs* vfs, int room, char* out) {
  system_vfs(vfs)->xDlError(system_vfs(vfs), room, out);
}
void (*library_symbol(sqlite3_vfs* vfs, void* library, const char* name))(void) {
  return system_vfs(vfs)->xDlSym(system_vfs(vfs), library, name);
}
void close_library(sqlite3_vfs* vfs, void* library) { system_vfs(vfs)->xDlClose(system_vfs(vfs), library); }
int randomness(sqlite3_vfs* vfs, int count, char* out) {
  return system_vfs(vfs)->xRandomness(system_vfs(vfs), count, out);
}
int sleep_for(sqlite3_vfs* vfs, int microseconds) {
  return system_vfs(vfs)->xSleep(system_vfs(vfs), microseconds);
}
int current_time(sqlite3_vfs* vfs, double* out) {
  return system_vfs(vfs)->xCurrentTime(system_vfs(vfs), out);
}
int last_error(sqlite3_vfs* vfs, int room, char* out) {
  return system_vfs(vfs)->xGetLastError(system_vfs(vfs), room, out);
}
int current_time_ms(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return system_vfs(vfs)->xCurrentTimeInt64(system_vfs(vfs), out);
}
int set_system_call(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
  return system_vfs(vfs)->xSetSystemCall(system_vfs(vfs), name, call);
}
sqlite3_syscall_ptr get_system_call(sqlite3_vfs* vfs, const char* name) {
  return system_vfs(vfs)->xGetSystemCall(system_vfs(vfs), name);
}
const char* next_system_call(sqlite3_vfs* vfs, const char* name) {
  return system_vfs(vfs)->xNextSystemCall(system_vfs(vfs), name);
}

sqlite3_vfs* make_long_path_vfs() {
  // Initialization comes first, so sqlite3_vfs_find has a default layer to return.
  sqlite3_initialize();
  sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
  // Static storage: SQLite keeps this pointer after registration, so the struct must outlive every
  // connection.
  static sqlite3_vfs vfs{};
  vfs.iVersion = 3;
  // The wrapped layer fills each file object, so the object needs that layer's size.
  vfs.szOsFile = base->szOsFile;
  // This is the room SQLite allots for full paths, which lets long world paths be opened.
  vfs.mxPathname = PATH_MAX;
  vfs.zName = "kovel-long-paths";
  vfs.pAppData = base;
  vfs.xOpen = open_file;
  vfs.xDelete = remove_file;
  vfs.xAccess = access_file;
  vfs.xFullPathname = full_pathname;
  vfs.xDlOpen = open_library;
  vfs.xDlError = library_error;
  vfs.xDlSym = library_symbol;
  vfs.xDlClose = close_library;
  vfs.xRandomness = randomness;
  vfs.xSleep = sleep_for;
  vfs.xCurrentTime = current_time;
  vfs.xGetLastError = last_error;
  vfs.xCurrentTimeInt64 = current_time_ms;
  vfs.xSetSystemCall = set_system_call;
  vfs.xGetSystemCall = get_system_call;
  vfs.xNextSystemCall = next_system_call;
  // A second argument of 0 registers the layer without making it the default.
  sqlite3_vfs_register(&vfs, 0);
  return &vfs;
}

sqlite3_vfs* long_path_vfs() {
  // A function-local static builds and registers the layer once, thread-safely, on the first call.
  static sqlite3_vfs* const vfs = make_long_path_vfs();
  return vfs;
}

}  // namespace

// Registers the layer if it is not yet registered, and returns the name sqlite3_open_v2 selects it
// by.
const char* long_path_vfs_name() { return long_path_vfs()->zName; }

std::optional<std::string> sqlite_full_path(const std::string& file_name) {
  sqlite3_vfs* vfs = long_path_vfs();
  // The buffer is one byte beyond mxPathname and zero-filled, so the result is always terminated.
  std::vector<char> out(static_cast<std::size_t>(vfs->mxPathname) + 1, '\0');
  // SQLITE_OK_SYMLINK, when a link was followed, is a success too.
  const int rc = vfs->xFullPathname(vfs, file_name.c_str(), vfs->mxPathname + 1, out.data());
  if ((rc & 0xFF) != SQLITE_OK) return std::nullopt;
  return std::string(out.data());
}

}  // namespace kovel
