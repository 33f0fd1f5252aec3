#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_folder.hpp"

namespace kovel::testing {

// Makes a database at `path` by running `sql` (any number of statements); fails the test on an error.
void make_database(const std::string& path, std::string_view sql);

}  // namespace kovel::testing

namespace kovel::testing {

// Every row of a query, each as its columns' texts joined by '|' (NULL as "NULL").
std::vector<std::string> query_rows(const std::string& path, std::string_view sql);

}  // namespace kovel::testing

namespace kovel::testing {

// A world written by the project's writer into `folder`, with two files: World/0/Bricks.mps holding
// "bricks" and Meta/Name.txt holding "name".
std::string write_small_world(const support::scratch_folder& folder);

// A copy of `written` in `folder` (as w.brdb) given schema objects by `sql`, each made with "(1 + 1)" for an
// expression that is then changed, in the schema alone, to abs() of the smallest integer: SQLite fails with
// "integer overflow" wherever it computes that. Rows are written before the change, so that writing them
// computes nothing that fails.
std::string world_with(const support::scratch_folder& folder, const std::string& written,
                       std::string_view sql);

// Runs `sql` on the world at `path` in write-ahead-log mode, every change staying in the log.
void change_in_log(const std::string& path, const std::string& sql);

}  // namespace kovel::testing
