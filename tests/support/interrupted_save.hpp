#pragma once

#include <string>

namespace kovel::support {

// Leaves the world at `path` half-written, as a writer killed during a save does: a child process starts a
// save in rollback-journal mode that adds far more than its page cache holds and deletes every file, so that
// changed pages reach the world's file before the end, and ends without committing. A hot journal lies
// beside the world, which now holds part of the unfinished change. Fails the test when the child does.
void interrupt_a_save(const std::string& path);

// Makes `path` a write-ahead-log world whose whole content is the world at `source`, kept only in its log:
// a child process writes it with checkpoints off and ends without closing it, so nothing reaches the world's
// own file. The log's index is removed, as after a restart.
void write_world_into_log(const std::string& source, const std::string& path);

}  // namespace kovel::support
