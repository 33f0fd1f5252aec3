#pragma once

#include <string>
#include <string_view>

namespace kovel::testing {

// Makes a database at `path` by running `sql` (any number of statements); fails the test on an error.
void make_database(const std::string& path, std::string_view sql);

}  // namespace kovel::testing
