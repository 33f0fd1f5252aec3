/*
 * Builds the files for each case of a link planted in a folder that may be shared.
 * planted_link_cases lists the cases. plant_link lays one case out under a root: the victim file
 * gets its bytes, the "shared" folder gets its mode and owner, and the planted link gets its
 * owner. Every ownership or mode call is checked, so a setup failure throws instead of leaving a
 * half-made case.
 */
#include "tests/support/planted_link.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/scratch_folder.hpp"

namespace kovel::support {

namespace {

// The writer is whoever runs the test, read from the effective id; the other two owners are fixed
// numeric ids. The return after the switch covers values outside the enum.
uid_t id_of(owner who) {
  switch (who) {
    case owner::writer: return ::geteuid();
    case owner::nobody: return 65534;
    case owner::user_1003: return 1003;
  }
  return ::geteuid();
}

void check(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("cannot " + what);
}

}  // namespace

const std::vector<planted_link_case>& planted_link_cases() {
  using enum owner;
  static const std::vector<planted_link_case> cases = {
      // name, folder mode, folder owner, link owner, behind an own link, followed
      {"another's link in the writer's shared folder", 01777, writer, nobody, false, false},
      {"another's link in a third user's shared folder", 01777, user_1003, nobody, false, false},
      {"another's link reached through the writer's own", 01777, writer, nobody, true, false},
      {"the folder owner's link", 01777, nobody, nobody, false, true},
      {"the folder owner's link reached through the writer's own", 01777, nobody, nobody, true, true},
      {"the writer's own link in another's shared folder", 01777, user_1003, writer, false, true},
      {"another's link in a folder all may write, not sticky", 0777, writer, nobody, false, true},
      {"another's link in a sticky folder others may not write", 01775, writer, nobody, false, true},
  };
  return cases;
}

planted_link plant_link(const std::string& root, const planted_link_case& c, const std::string& name,
                        byte_view victim_bytes) {
  const std::filesystem::path folder = root;
  std::filesystem::create_directories(folder / "private");
  std::filesystem::create_directories(folder / "shared");
  const planted_link planted{(folder / (c.behind_own_link ? "mine-" + name : "shared/" + name)).string(),
                             (folder / "shared" / name).string(), (folder / "private" / name).string()};
  write_bytes(planted.victim, victim_bytes);
  const uid_t folder_owner = id_of(c.folder_owner);
  const uid_t link_owner = id_of(c.link_owner);
  const std::string shared = (folder / "shared").string();
  check(::chown(shared.c_str(), folder_owner, folder_owner) == 0, "give " + shared + " its owner");
  check(::chmod(shared.c_str(), c.folder_mode) == 0, "give " + shared + " its mode");
  // The target is relative to the shared folder, so it reaches the victim in "private" whatever
  // the root is.
  std::filesystem::create_symlink("../private/" + name, planted.link);
  // lchown gives the link itself its owner; a call that follows links would change the victim
  // instead.
  check(::lchown(planted.link.c_str(), link_owner, link_owner) == 0, "give " + planted.link + " its owner");
  // This link is not given another owner, so it stays the writer's.
  if (c.behind_own_link) std::filesystem::create_symlink("shared/" + name, planted.written);
  return planted;
}

}  // namespace kovel::support
