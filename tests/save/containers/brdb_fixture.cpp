#include "tests/save/containers/brdb_fixture.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kovel::testing {

void make_database(const std::string& path, std::string_view sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
  char* message = nullptr;
  const std::string script(sql);
  const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

}  // namespace kovel::testing
