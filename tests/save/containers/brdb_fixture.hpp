#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovel::testing {

// Makes a database at `path` by running `sql` (any number of statements); fails the test on an error.
void make_database(const std::string& path, std::string_view sql);

}  // namespace kovel::testing

namespace kovel::testing {

// Every row of a query, each as its columns' texts joined by '|' (NULL as "NULL").
std::vector<std::string> query_rows(const std::string& path, std::string_view sql);

}  // namespace kovel::testing
