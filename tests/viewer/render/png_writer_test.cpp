#include "viewer/render/png_writer.hpp"

#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/thrown_message.hpp"
#include "tests/viewer/support/png_reading.hpp"
#include "save/containers/file_replacement.hpp"
#include "save/containers/file_write_seam.hpp"

#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zinta {
namespace {

using kovel::support::as_ordinary_user;
using kovel::support::in_child;
using kovel::support::make_deep_folder;
using kovel::support::scratch_folder;
using kovel::support::thrown_by;
using kovel::write_seam;
using kovel::write_step;
using testing::file_bytes;
using testing::read_png;

constexpr id_t nobody = 65534;  // the user and group an ordinary user's child becomes

std::uint32_t be32_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
         std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

void write_text(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Bytes that deflate cannot shrink much.
std::vector<std::uint8_t> noise(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  std::uint32_t state = 12345;
  for (std::uint8_t& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

TEST(png_writer, one_pixel_file_has_the_fixed_layout_and_decodes) {
  scratch_folder folder;
  const std::string path = folder.file("one.png");
  const std::vector<std::uint8_t> pixel{10, 200, 30, 128};
  write_png(path, pixel, 1, 1);

  const std::vector<std::uint8_t> bytes = file_bytes(path);
  ASSERT_GT(bytes.size(), 57u);
  const std::uint32_t n = be32_at(bytes, 33);
  EXPECT_EQ(bytes.size(), 57u + n);
  EXPECT_EQ(be32_at(bytes, 8), 13u);
  EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), "IDAT");
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()),
            (std::vector<std::uint8_t>{0xAE, 0x42, 0x60, 0x82}));

  std::string error;
  const auto image = read_png(path, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 1u);
  EXPECT_EQ(image->height, 1u);
  EXPECT_EQ(image->pixels, pixel);
}

TEST(png_writer, every_pixel_survives_a_round_trip_through_libpng) {
  scratch_folder folder;
  const std::string path = folder.file("gradient.png");
  constexpr std::uint32_t width = 37, height = 5;
  std::vector<std::uint8_t> pixels(width * height * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
  write_png(path, pixels, width, height);

  const auto image = read_png(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, width);
  EXPECT_EQ(image->height, height);
  EXPECT_EQ(image->pixels, pixels);
}

// The rows are compressed a few at a time: many rows to a step, one row wider than a step, or a step that
// ends inside the picture, still make one IDAT chunk that holds the whole stream and decodes to every pixel.
TEST(png_writer, pictures_of_any_shape_make_one_data_chunk) {
  scratch_folder folder;
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes = {{1, 40000}, {20000, 3}, {300, 257}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    const std::string path = folder.file(fmt::format("{}x{}.png", width, height));
    const std::vector<std::uint8_t> pixels = noise(std::size_t{width} * height * 4);
    write_png(path, pixels, width, height);

    const std::vector<std::uint8_t> bytes = file_bytes(path);
    ASSERT_GT(bytes.size(), 57u);
    EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), "IDAT");
    EXPECT_EQ(bytes.size(), 57u + be32_at(bytes, 33));
    std::string error;
    const auto image = read_png(path, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, width);
    EXPECT_EQ(image->height, height);
    EXPECT_TRUE(image->pixels == pixels);
  }
}

TEST(png_writer, wrong_pixel_count_throws_before_any_file_exists) {
  scratch_folder folder;
  const std::string path = folder.file("short.png");
  const std::vector<std::uint8_t> pixels(3 * 2 * 4 - 1);
  EXPECT_EQ(thrown_by([&] { write_png(path, pixels, 3, 2); }), "png: pixel buffer does not match 3x2");
  EXPECT_TRUE(folder.entries().empty());
}

// A folder that is not there, also behind a link, is refused by the path check already, before any
// picture is made for it.
TEST(png_writer, missing_folder_cannot_be_opened_and_nothing_is_created) {
  scratch_folder folder;
  write_text(folder.file("file"), "not a folder");
  std::filesystem::create_symlink("absent/shot.png", folder.file("link.png"));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {folder.file("absent/shot.png"), "No such file or directory"},
      {folder.file("link.png"), "No such file or directory"},
      {folder.file("file/shot.png"), "Not a directory"},
  };
  const std::vector<std::uint8_t> pixel(4);
  for (const auto& [path, reason] : cases) {
    const std::string message = "cannot open " + path + " for writing: " + reason;
    EXPECT_EQ(thrown_by([&] { check_png_path(path); }), message);
    EXPECT_EQ(thrown_by([&] { write_png(path, pixel, 1, 1); }), message);
  }
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"file", "link.png"}));
}

// The system would take such a path only up to its NUL byte: here an existing file, or a new one named as
// the folder was meant to be.
TEST(png_writer, a_path_holding_a_nul_byte_is_refused_and_nothing_is_written) {
  scratch_folder folder;
  write_text(folder.file("victim.brdb"), "a save");
  const std::vector<std::uint8_t> pixel(4);
  for (const std::string name : {"victim.brdb", "sub"}) {
    const std::string path = folder.file(name) + std::string(1, '\0') + "x/shot.png";
    SCOPED_TRACE(name);
    EXPECT_EQ(thrown_by([&] { write_png(path, pixel, 1, 1); }),
              "cannot write " + folder.file(name) + "\\x00x/shot.png: the path holds a NUL byte");
  }
  EXPECT_EQ(thrown_by([&] { check_png_path(std::string("a\0.png", 6)); }),
            "cannot write a\\x00.png: the path holds a NUL byte");
  EXPECT_EQ(thrown_by([&] { check_png_path("a.png"); }), "nothing thrown");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"victim.brdb"});
  const std::vector<std::uint8_t> kept = file_bytes(folder.file("victim.brdb"));
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "a save");
}

TEST(png_writer, existing_file_is_replaced_whole) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  write_text(path, std::string(10000, 'x'));
  const std::vector<std::uint8_t> pixels(2 * 2 * 4, 77);
  write_png(path, pixels, 2, 2);

  const auto image = read_png(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, pixels);
  EXPECT_LT(file_bytes(path).size(), 200u);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
}

mode_t mode_of(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::ranges::sort(names);
  return names;
}

// A link is written through to the file it leads to, along a chain of links (a relative one read from
// its own folder) or to a name that does not exist yet; every link stays a link.
TEST(png_writer, a_link_is_written_through_to_its_target) {
  scratch_folder folder;
  std::filesystem::create_directory(folder.file("sub"));
  write_text(folder.file("sub/real.png"), "the previous screenshot");
  std::filesystem::create_symlink("sub/middle.png", folder.file("link.png"));
  std::filesystem::create_symlink(folder.file("sub/real.png"), folder.file("sub/middle.png"));
  std::filesystem::create_symlink("absent.png", folder.file("sub/dangling.png"));
  const std::vector<std::uint8_t> pixels(2 * 2 * 4, 99);
  write_png(folder.file("link.png"), pixels, 2, 2);
  write_png(folder.file("sub/dangling.png"), pixels, 2, 2);

  for (const std::string target : {"sub/real.png", "sub/absent.png"}) {
    const auto image = read_png(folder.file(target));
    ASSERT_TRUE(image) << target;
    EXPECT_EQ(image->pixels, pixels) << target;
  }
  for (const std::string link : {"link.png", "sub/middle.png", "sub/dangling.png"})
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file(link))) << link;
  EXPECT_EQ(names_in(folder.file("sub")),
            (std::vector<std::string>{"absent.png", "dangling.png", "middle.png", "real.png"}));
}

// An existing file keeps its mode; a new one gets the mode the user's umask gives.
TEST(png_writer, an_existing_file_keeps_its_mode) {
  scratch_folder folder;
  const std::vector<std::uint8_t> pixel(4);
  for (const mode_t mode : {0600, 0640, 0755}) {
    const std::string path = folder.file(fmt::format("{:o}.png", mode));
    write_text(path, "the previous screenshot");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    write_png(path, pixel, 1, 1);
    EXPECT_EQ(mode_of(path), mode) << path;
    EXPECT_TRUE(read_png(path)) << path;
  }
  const int status = in_child([&] {
    ::umask(027);
    write_png(folder.file("new.png"), pixel, 1, 1);
    return mode_of(folder.file("new.png")) == 0640 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

// However long a name the folder takes, and however long a path the system takes, the temporary file
// beside it fits too.
TEST(png_writer, the_longest_name_and_path_are_written) {
  scratch_folder folder;
  const long name_max = ::pathconf(folder.file("").c_str(), _PC_NAME_MAX);
  ASSERT_GT(name_max, 4);
  std::filesystem::create_directory(folder.file("deep"));
  const std::string deep = make_deep_folder(folder.file("deep"), PATH_MAX - 20);
  const std::vector<std::string> paths = {
      folder.file(std::string(static_cast<std::size_t>(name_max) - 5, 'a') + ".png"),
      folder.file(std::string(static_cast<std::size_t>(name_max) - 4, 'b') + ".png"),
      deep + "/" + std::string(PATH_MAX - 2 - deep.size() - 4, 'c') + ".png",
  };
  const std::vector<std::uint8_t> pixel(4, 1);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path.size());
    write_png(path, pixel, 1, 1);
    write_png(path, pixel, 1, 1);  // and over the file it wrote
    EXPECT_TRUE(read_png(path));
  }
  EXPECT_EQ(folder.entries().size(), 3u);
  EXPECT_EQ(names_in(deep).size(), 1u);
}

// A folder that takes no new file from the user, or in which no one may replace another's file (the
// sticky bit), still lets a file the user may write be written, in place; it keeps its mode.
TEST(png_writer, a_writable_file_whose_folder_takes_no_new_file_is_written_in_place) {
  const std::vector<std::uint8_t> pixels = noise(8 * 8 * 4);
  for (const mode_t folder_mode : {0555, 01777}) {
    SCOPED_TRACE(folder_mode);
    scratch_folder folder;
    const std::string path = folder.file("shot.png");
    write_text(path, std::string(10000, 'x'));
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.file("").c_str(), folder_mode), 0);
    const int status = as_ordinary_user([&] {
      write_png(path, pixels, 8, 8);
      return 0;
    });
    ::chmod(folder.file("").c_str(), 0755);
    EXPECT_EQ(status, 0);
    const auto image = read_png(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, pixels);
    EXPECT_EQ(mode_of(path), 0666u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
  }
}

// A file the user may not write is refused as a write into it would be, though its folder would take a
// replacement; the superuser writes it.
TEST(png_writer, a_write_protected_file_is_refused_and_kept) {
  scratch_folder folder;
  const std::string path = folder.file("keep.png");
  write_text(path, "kept");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.file("").c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
  }
  const std::vector<std::uint8_t> pixel(4);
  const int status = as_ordinary_user([&] {
    return thrown_by([&] { write_png(path, pixel, 1, 1); }) ==
                   "cannot open " + path + " for writing: Permission denied"
               ? 0
               : 1;
  });
  EXPECT_EQ(status, 0);
  const std::vector<std::uint8_t> kept = file_bytes(path);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "kept");
  EXPECT_EQ(mode_of(path), 0444u);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"keep.png"});
  if (::geteuid() == 0) {
    write_png(path, pixel, 1, 1);
    EXPECT_TRUE(read_png(path));
  }
}

// In a folder shared by a group, a member's screenshot over another member's file leaves it with its
// owner, group and mode (it is written in place); over the member's own file it is replaced, still in the
// group.
TEST(png_writer, a_file_in_a_shared_folder_keeps_its_owner_and_group) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs two users and a group";
  constexpr gid_t shared = 1500;
  constexpr uid_t other = 1234;
  scratch_folder folder;
  ASSERT_EQ(::chown(folder.file("").c_str(), 0, shared), 0);
  ASSERT_EQ(::chmod(folder.file("").c_str(), 0775), 0);
  const std::vector<std::pair<std::string, uid_t>> files = {{folder.file("theirs.png"), other},
                                                            {folder.file("mine.png"), nobody}};
  for (const auto& [path, owner] : files) {
    write_text(path, "the previous screenshot");
    ASSERT_EQ(::chown(path.c_str(), owner, shared), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  }
  const std::vector<std::uint8_t> pixels = noise(4 * 4 * 4);
  const int status = in_child([&] {
    const gid_t groups[] = {shared};
    if (::setgroups(1, groups) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) return 101;
    for (const auto& file : files) write_png(file.first, pixels, 4, 4);
    return 0;
  });
  ASSERT_EQ(status, 0);
  for (const auto& [path, owner] : files) {
    SCOPED_TRACE(path);
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, owner);
    EXPECT_EQ(written.st_gid, shared);
    EXPECT_EQ(written.st_mode & 07777, 0664u);
    const auto image = read_png(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, pixels);
  }
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"mine.png", "theirs.png"}));
}

// Signals that end a program and that a user or a terminal sends (removal_on_signal's tests take them all).
constexpr int terminating_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// SIGQUIT would leave a core file.
void without_core_files() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
}

// Sends this process `signal` when the write reaches `step`: it has been taken, or is held off, before the
// write goes on, however the process is scheduled. The signal's action is the default one, even where the
// tests were started ignoring it (in the background of a shell, SIGINT and SIGQUIT).
void signal_at(write_step step, int signal) {
  std::signal(signal, SIG_DFL);
  write_seam().at_step = [step, signal](write_step reached) {
    if (reached == step) ::kill(::getpid(), signal);
  };
}

// A terminating signal during the write removes the temporary file, then ends the program by that signal;
// the file it was to replace stays as it was.
TEST(png_writer, a_signal_during_the_write_removes_the_temporary_file) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  write_text(path, "the previous screenshot");
  const std::vector<std::uint8_t> bytes(std::size_t{1} << 20);
  for (const int signal : terminating_signals) {
    SCOPED_TRACE(strsignal(signal));
    const kovel::support::child_ending ending = kovel::support::ending_of_child([&] {
      without_core_files();
      // The signal comes the moment the temporary file is made, before any of its bytes is written.
      signal_at(write_step::temporary_file_made, signal);
      (void)kovel::write_whole_file(path, bytes);
      return 0;
    });
    EXPECT_EQ(ending.signal, signal);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
  }
  const std::vector<std::uint8_t> kept = file_bytes(path);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "the previous screenshot");
}

// A file written in place is changed only under the signals' hold, from before its room is reserved: a
// signal that comes meanwhile (here the moment the room is reserved) waits until the new file is whole,
// never leaving it part new, part the longer old file's tail, and then ends the program.
TEST(png_writer, a_signal_during_a_write_in_place_waits_until_the_file_is_whole) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::vector<std::uint8_t> bytes(std::size_t{8} << 20, 7);
  write_text(path, std::string(bytes.size() + 4096, 'x'));
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.file("").c_str(), 0555), 0);
  for (const int signal : {SIGTERM, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    const kovel::support::child_ending ending = kovel::support::ending_of_child([&] {
      without_core_files();
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        return 101;
      signal_at(write_step::room_reserved, signal);
      (void)kovel::write_whole_file(path, bytes);
      return 0;
    });
    EXPECT_EQ(ending.signal, signal);
    EXPECT_TRUE(file_bytes(path) == bytes) << "the file is not the new one, whole";
  }
  ::chmod(folder.file("").c_str(), 0755);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
}

TEST(png_writer, failed_write_to_a_device_is_reported_and_leaves_the_device) {
  const std::vector<std::uint8_t> pixel(4);
  EXPECT_EQ(thrown_by([&] { write_png("/dev/full", pixel, 1, 1); }),
            "failed writing /dev/full: No space left on device");
  struct stat status {};
  ASSERT_EQ(stat("/dev/full", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// The old file stays byte for byte and no temporary file is left behind.
class png_writer_failure : public ::testing::Test {
 protected:
  void SetUp() override { write_text(path, old_contents); }
  void expect_old_file_kept() {
    const std::vector<std::uint8_t> bytes = file_bytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), old_contents);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
  }
  // In a child: the system refuses anything beyond 100 bytes, as a full disk would, but with a reason of its
  // own; 0 when the write fails with that reason.
  int write_past_the_size_limit() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    const std::string message = thrown_by([&] { write_png(path, pixels, 64, 64); });
    return message == "failed writing " + path + ": File too large" ? 0 : 1;
  }

  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::string old_contents = "the previous screenshot";
  const std::vector<std::uint8_t> pixels = noise(64 * 64 * 4);
};

TEST_F(png_writer_failure, read_only_folder_keeps_the_old_file) {
  const std::filesystem::path folder_path = std::filesystem::path(path).parent_path();
  chmod(folder_path.c_str(), 0555);
  const int status = as_ordinary_user([&] {
    const std::string message = thrown_by([&] { write_png(path, pixels, 64, 64); });
    return message == "cannot open " + path + " for writing: Permission denied" ? 0 : 1;
  });
  chmod(folder_path.c_str(), 0755);
  EXPECT_EQ(status, 0);
  expect_old_file_kept();
}

TEST_F(png_writer_failure, write_cut_short_keeps_the_old_file) {
  const int status = in_child([&] { return write_past_the_size_limit(); });
  EXPECT_EQ(status, 0);
  expect_old_file_kept();
}

// A file written in place (its folder takes no new file from this user) is changed only once the room for
// the whole picture is reserved: past the file-size limit the write is refused before it starts.
TEST_F(png_writer_failure, a_write_in_place_past_the_file_size_limit_keeps_the_old_file) {
  ::chmod(path.c_str(), 0666);
  ::chmod(folder.file("").c_str(), 0555);
  const int status = as_ordinary_user([&] { return write_past_the_size_limit(); });
  ::chmod(folder.file("").c_str(), 0755);
  EXPECT_EQ(status, 0);
  expect_old_file_kept();
}

// On a full disk (a small tmpfs mounted for the child alone), no room can be reserved for a picture larger
// than the old file: the write in place is refused and the old file kept byte for byte.
TEST_F(png_writer_failure, a_write_in_place_onto_a_full_disk_keeps_the_old_file) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs the superuser";
  constexpr int cannot_mount = 77;
  const std::string mounted = folder.file("small");
  std::filesystem::create_directory(mounted);
  const std::string shot = mounted + "/shot.png";
  const int status = in_child([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=64k") != 0)
      return cannot_mount;
    write_text(shot, old_contents);
    // The rest of the room, to the last page.
    std::ofstream(mounted + "/filler") << std::string(64 << 10, 'f');
    if (::chmod(shot.c_str(), 0666) != 0 || ::chmod(mounted.c_str(), 0555) != 0) return 4;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) return 101;
    const std::string message = thrown_by([&] { write_png(shot, pixels, 64, 64); });
    if (message != "failed writing " + shot + ": No space left on device") return 1;
    const std::vector<std::uint8_t> kept = file_bytes(shot);
    return std::string(kept.begin(), kept.end()) == old_contents ? 0 : 2;
  });
  if (status == cannot_mount) GTEST_SKIP() << "no small file system could be mounted";
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zinta
