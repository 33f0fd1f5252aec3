#pragma once

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

// Every parent is -1 or a folder position and every file's blob is -1 or a blob position; otherwise invalid_path
// with a detail naming the record. Writers check this before they touch a file.
save_result<void> check_tree_references(const virtual_fs& fs);

}  // namespace kovel
