#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "save/containers/bytes.hpp"

namespace kovel::support {

// Who owns a folder or link: the writer (the test process, run as the superuser) or an ordinary user.
enum class owner { writer, nobody, user_1003 };

// A link planted in a folder that may be shared, as the kernel's guard of sticky, world-writable folders
// (fs.protected_symlinks) judges it: followed only where the link is the writer's or the folder owner's.
struct planted_link_case {
  std::string_view name;
  mode_t folder_mode;
  owner folder_owner;
  owner link_owner;
  bool behind_own_link;  // reached through a link of the writer's own in an ordinary folder
  bool followed;
};

const std::vector<planted_link_case>& planted_link_cases();

// The files of one case: the path the writer is given, the planted link a refusal names and the file the
// link leads to, which must then stay as it was.
struct planted_link {
  std::string written;
  std::string link;
  std::string victim;
};

// In `root`: the folder "private" holding `name` with `victim_bytes`, the folder "shared" with the case's
// mode and owner, and in it the link `name` to the victim, owned as the case says; behind "mine-" + name,
// a link of the writer's own in `root`, where the case says. Needs the superuser.
planted_link plant_link(const std::string& root, const planted_link_case& c, const std::string& name,
                        byte_view victim_bytes);

}  // namespace kovel::support
