/*
 * Tests the save browser pages of menu_state against real folders made in a temporary folder for
 * each test. The fixture points USERPROFILE and LOCALAPPDATA into that folder, and the browser
 * resolves each load source under them: world and prefab saves under the local-data folder,
 * downloads under the home folder. Tests reach a listing through the same key path a user takes,
 * or through open_browser directly, then check labels, kinds, paths and the folder stack. Listings
 * put folders first, then saves by case-folded label, with BACK last; a missing or unreadable
 * folder becomes an info line.
 */
#include "viewer/menu/save_browser.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/child_process.hpp"
#include "viewer/menu/menu_state.hpp"

namespace zinta {
namespace {

namespace fs = std::filesystem;

// A home folder and a local-data folder of their own, named by USERPROFILE and LOCALAPPDATA.
class save_browser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and separate tests from sharing a folder.
    base = fs::temp_directory_path() / ("zinta-browser-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left from an earlier run with the same name.
    fs::remove_all(base);
    fs::create_directories(base / "home" / "Downloads");
    fs::create_directories(base / "local");
    ::setenv("USERPROFILE", (base / "home").c_str(), 1);
    ::setenv("LOCALAPPDATA", (base / "local").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    // The error code keeps teardown from throwing when removal fails.
    fs::remove_all(base, ignored);
  }

  fs::path worlds() const { return base / "local" / "Brickadia" / "Saved" / "Worlds"; }
  fs::path downloads() const { return base / "home" / "Downloads"; }

  // Makes any missing parent folders, then writes one byte so the file exists with content.
  static void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
  }

  // The load page, then the source's top folder.
  void open_source(std::uint8_t source) {
    // Down twice and enter reach LOAD; then `source` downs pick PREFAB 0, WORLD 1 or DOWNLOADS 2.
    menu.open();
    press(keys::down);
    press(keys::down);
    press(keys::enter);
    for (std::uint8_t i = 0; i < source; ++i) press(keys::down);
    press(keys::enter);
  }
  menu_action press(key_code key) { return menu.handle_key(key, shading_mode::basic, 1.0f, false); }
  // Keeps the last matching index; if none matches, the selection is unchanged and the assertion
  // fails.
  void select(std::string_view label) {
    for (std::size_t i = 0; i < menu.items.size(); ++i)
      if (menu.items[i].label == label) menu.selection = i;
    ASSERT_EQ(menu.items[menu.selection].label, label);
  }

  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const menu_item& item : menu.items) out.push_back(item.label);
    return out;
  }

  fs::path base;
  menu_state menu;
};

using labels_t = std::vector<std::string>;

TEST_F(save_browser, lists_folders_first_then_the_source_saves) {
  // Only .brdb counts for worlds, matched without regard to case: "c.brz" and "notes.txt" are left
  // out, as are ".brdb" and "brdb", whose extension is empty.
  for (const char* name : {"A.BRDB", "b.brdb", "c.brz", "city.save.brdb", ".brdb", "notes.txt", "brdb"})
    touch(worlds() / name);
  fs::create_directories(worlds() / "zeta");
  // Folders are listed whatever their names, even one ending in ".brz".
  fs::create_directories(worlds() / "x.brz");
  ASSERT_EQ(::mkfifo((worlds() / "pipe.brdb").c_str(), 0600), 0);  // not a file: never offered
  open_source(1);
  EXPECT_EQ(menu.page, menu_page::browser_page);
  EXPECT_EQ(menu.title(), "ZINTA > LOAD > WORLD");
  // Labels drop only the last extension, so "city.save.brdb" shows as "city.save".
  EXPECT_EQ(labels(), (labels_t{"x.brz", "zeta", "A", "b", "city.save", "BACK"}));
  EXPECT_EQ(menu.items[0].kind, menu_item_kind::folder);
  EXPECT_EQ(menu.items[2].kind, menu_item_kind::save_file);
  EXPECT_EQ(menu.items[2].path, worlds() / "A.BRDB");
  EXPECT_EQ(menu.items.back().kind, menu_item_kind::go_back);
  EXPECT_EQ(menu.selection, 0u);
}

TEST_F(save_browser, each_source_takes_its_own_extensions) {
  for (const char* name : {"p.brz", "w.brdb"}) {
    touch(downloads() / name);
    touch(worlds().parent_path() / "Prefabs" / name);
    touch(worlds() / name);
  }
  // Prefabs take .brz, worlds .brdb, and downloads both.
  const std::pair<std::uint8_t, labels_t> expected[] = {
      {0, {"p", "BACK"}}, {1, {"w", "BACK"}}, {2, {"p", "w", "BACK"}}};
  for (const auto& [source, listing] : expected) {
    menu.open_browser(source);
    EXPECT_EQ(labels(), listing) << int(source);
  }
  // The title follows the last source opened.
  EXPECT_EQ(menu.title(), "ZINTA > LOAD > DOWNLOADS");
}

TEST_F(save_browser, sorts_labels_without_regard_to_case) {
  for (const char* name : {"cherry.brz", "abc.brz", "Banana.brz", "apple.brz", "ab.brz"})
    touch(downloads() / name);
  open_source(2);
  // The shorter prefix sorts first, and case is ignored, so "Banana" falls between "apple" and
  // "cherry".
  EXPECT_EQ(labels(), (labels_t{"ab", "abc", "apple", "Banana", "cherry", "BACK"}));
}

TEST_F(save_browser, says_when_a_folder_holds_no_saves_or_cannot_be_read) {
  open_source(2);
  // An empty readable folder gives an info line and no read error.
  EXPECT_EQ(labels(), (labels_t{"NO SAVES FOUND", "BACK"}));
  EXPECT_EQ(menu.items[0].kind, menu_item_kind::info_line);
  EXPECT_FALSE(menu.read_error);

  open_source(1);  // LOCALAPPDATA holds no game folder
  EXPECT_EQ(labels(), (labels_t{"COULD NOT READ SAVE FOLDER", "BACK"}));
  EXPECT_TRUE(menu.read_error);

  // A plain file where the folder should be is reported the same as a missing folder.
  touch(worlds());  // a file where the folder should be
  open_source(1);
  EXPECT_EQ(labels(), (labels_t{"COULD NOT READ SAVE FOLDER", "BACK"}));
}

TEST_F(save_browser, a_folder_denied_by_permission_cannot_be_read) {
  fs::create_directories(worlds());
  touch(worlds() / "w.brdb");
  // Removing every permission from the folder itself makes its listing fail.
  fs::permissions(worlds(), fs::perms::none);
  const int status = kovel::support::as_ordinary_user([&] {
    std::error_code error;
    // Returning 2 separates a failure to reach the folder from a failure to read it.
    if (!fs::is_directory(worlds(), error)) return 2;  // the folders above must not be what is denied
    open_source(1);
    return labels() == labels_t{"COULD NOT READ SAVE FOLDER", "BACK"} ? 0 : 1;
  });
  // Restores access so TearDown can remove the folder.
  fs::permissions(worlds(), fs::perms::owner_all);
  EXPECT_EQ(status, 0);
}

TEST_F(save_browser, follows_links_and_skips_broken_ones) {
  fs::create_directories(base / "elsewhere" / "inner");
  touch(base / "elsewhere" / "kept.brdb");
  fs::create_directories(downloads());
  // A link to a folder is listed as a folder, and a link to a save as a save.
  fs::create_directory_symlink(base / "elsewhere" / "inner", downloads() / "linked folder");
  fs::create_symlink(base / "elsewhere" / "kept.brdb", downloads() / "linked.brdb");
  // A link whose target is missing is left out.
  fs::create_symlink(base / "missing.brdb", downloads() / "broken.brdb");
  open_source(2);
  EXPECT_EQ(labels(), (labels_t{"linked folder", "linked", "BACK"}));
}

TEST_F(save_browser, going_back_selects_the_folder_entered) {
  for (const char* name : {"a", "b", "c", "d"}) fs::create_directories(downloads() / name / "deeper");
  touch(downloads() / "c" / "deeper" / "found.brz");
  open_source(2);
  select("c");
  press(keys::enter);
  // The title adds the path below the source, joined by '/'.
  EXPECT_EQ(menu.title(), "ZINTA > LOAD > DOWNLOADS > c");
  press(keys::enter);  // "deeper"
  EXPECT_EQ(menu.title(), "ZINTA > LOAD > DOWNLOADS > c/deeper");
  EXPECT_EQ(labels(), (labels_t{"found", "BACK"}));

  const menu_action chosen = press(keys::enter);
  EXPECT_EQ(chosen.load_path, downloads() / "c" / "deeper" / "found.brz");
  // Choosing a save returns its full path and leaves the menu open.
  EXPECT_TRUE(menu.is_open);

  // Escape goes up one level and relists the folder, selecting "deeper" at index 0.
  press(keys::escape);
  EXPECT_EQ(menu.title(), "ZINTA > LOAD > DOWNLOADS > c");
  EXPECT_EQ(menu.selection, 0u);
  // Left leaves the source's top folder with "c", the folder entered from it, selected again.
  press(keys::left);
  EXPECT_EQ(menu.items[menu.selection].label, "c");
  EXPECT_TRUE(menu.folder_stack.empty());

  press(keys::backspace);
  EXPECT_EQ(menu.page, menu_page::load_page);
  // Leaving the browser returns to the load page on its first item.
  EXPECT_EQ(menu.items[menu.selection].label, "PREFAB");
}

TEST_F(save_browser, going_back_clamps_a_selection_the_parent_lost) {
  for (const char* name : {"a", "b", "c", "d"}) fs::create_directories(downloads() / name);
  open_source(2);
  select("d");
  press(keys::enter);
  // The parent loses three folders while "d" is open.
  for (const char* name : {"a", "b", "c"}) fs::remove(downloads() / name);
  press(keys::up);  // BACK is the last item of the empty folder
  press(keys::enter);
  // "d" was index 3, beyond the parent's two new items, so the selection is clamped to the last
  // item, BACK.
  EXPECT_EQ(labels(), (labels_t{"d", "BACK"}));
  EXPECT_EQ(menu.items[menu.selection].label, "BACK");
}

TEST_F(save_browser, a_new_listing_clears_the_load_failed_notice) {
  fs::create_directories(downloads() / "inner");
  open_source(2);
  menu.mark_load_failed();
  // Entering a folder builds a new listing, which clears the notice.
  press(keys::enter);
  EXPECT_FALSE(menu.load_failed);
}

TEST(browser_order, puts_folders_first_then_lowered_labels_byte_by_byte) {
  const auto item = [](const char* label, menu_item_kind kind = menu_item_kind::save_file) {
    return make_menu_item(label, kind);
  };
  // Folders precede saves whatever their labels.
  EXPECT_TRUE(browser_order(item("zeta", menu_item_kind::folder), item("A")));
  EXPECT_FALSE(browser_order(item("A"), item("zeta", menu_item_kind::folder)));
  EXPECT_TRUE(browser_order(item("ab"), item("abc")));
  EXPECT_TRUE(browser_order(item("apple"), item("Banana")));
  // A byte above 0x7F sorts after the letters because bytes compare unsigned.
  EXPECT_TRUE(browser_order(item("Z"), item("\xC3\xA9")));  // bytes compare unsigned
  EXPECT_TRUE(browser_order(item("a_"), item("B")));        // '_' lies between the two letter cases
  // Labels equal once lowered compare as neither less, so the sort stays a strict weak order.
  EXPECT_FALSE(browser_order(item("ABC"), item("abc")));
  EXPECT_FALSE(browser_order(item("abc"), item("ABC")));
}

TEST(file_name_extension, agrees_with_the_path_type) {
  // Names of only dots, a leading dot and a trailing dot are the edge cases where extension rules
  // differ.
  for (const char* name : {"a.brdb", "A.BRZ", ".brdb", "..brdb", "city.save.brdb", "brdb", "trailing.", ".",
                           "..", "", "x.brz.txt", "...."})
    EXPECT_EQ(file_name_extension(name), fs::path(name).extension().string()) << name;
}

}  // namespace
}  // namespace zinta
