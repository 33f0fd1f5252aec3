#pragma once

#include <string>

#include "save/containers/error.hpp"

namespace kovel {

// Reads the b-tree of SQLite's schema table straight from the file, before SQLite does: a damaged schema
// record can claim a payload of many megabytes, which SQLite takes memory for while it loads the schema,
// before any limit of a connection applies and before it finds the damage. A record claiming more bytes
// than the file holds fails with sqlite_error, "database disk image is malformed" around the claim.
// Anything else unexpected (not an SQLite file, pages out of reach) is left to SQLite to report.
save_result<void> check_schema_records(const std::string& path);

}  // namespace kovel
