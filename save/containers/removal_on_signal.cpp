#include "save/containers/removal_on_signal.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

namespace kovel {

namespace {

// The signals that end a program by default and that a user or a terminal sends.
constexpr std::array guarded_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

constexpr int folder_kind = -1;        // `file_folder` of a guarded folder
constexpr int put_off_only_kind = -2;  // `file_folder` of a guard that only puts signals off

// A guarded folder's path, or a guarded file's folder and name, written while its slot is claimed and read
// by the handler once it is being made.
struct guarded_folder {
  enum : int { free, claimed, being_made, made };
  std::atomic<int> state{free};
  // A file's folder, `path` holding its name there; folder_kind or put_off_only_kind for the others.
  std::atomic<int> file_folder{folder_kind};
  std::array<char, PATH_MAX> path{};
};

std::array<guarded_folder, removal_on_signal::max_held> guarded;

// A signal that arrived while a file was being made, for the first to find no file being made to act on;
// 0 for none.
std::atomic<int> put_off_signal{0};

// The actions the handler replaced, put back when the last guard goes or a signal arrives. Written only
// with `installing` held, and only while the handler is not installed.
std::mutex installing;
std::size_t held_count = 0;
std::array<struct sigaction, guarded_signals.size()> earlier_actions{};
std::array<bool, guarded_signals.size()> replaced{};

bool is_dot_entry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The folder's own files, then the folder. Entries are read again after each pass that removed any, since
// removing entries while reading a folder may hide others from the same read.
void remove_folder_now(const char* path) {
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder >= 0) {
    for (bool removed = true; removed;) {
      removed = false;
      ::lseek(folder, 0, SEEK_SET);
      alignas(dirent64) std::array<char, 4096> entries;
      ssize_t count = 0;
      while ((count = ::getdents64(folder, entries.data(), entries.size())) > 0) {
        for (ssize_t at = 0; at < count;) {
          const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
          at += entry->d_reclen;
          if (!is_dot_entry(entry->d_name) && ::unlinkat(folder, entry->d_name, 0) == 0) removed = true;
        }
      }
    }
    ::close(folder);
  }
  ::rmdir(path);
}

std::size_t index_of(int signal) {
  for (std::size_t i = 0; i < guarded_signals.size(); ++i)
    if (guarded_signals[i] == signal) return i;
  return 0;
}

// A file being made, or a guard that puts signals off while it is held.
bool file_being_made() {
  for (const guarded_folder& entry : guarded)
    if (entry.state.load() == guarded_folder::being_made && entry.file_folder != folder_kind) return true;
  return false;
}

// The signal put off, taken by whoever asks first once no file is being made; 0 when there is none or a
// file's maker is still to take it. The handler stores the signal before it looks and a maker marks its
// file made before it looks, so one of them always finds it.
int take_put_off_signal() { return file_being_made() ? 0 : put_off_signal.exchange(0); }

// Only async-signal-safe calls. From the handler the raised signal stays pending until it returns, and
// then meets the earlier action; elsewhere it meets it at once.
void remove_and_raise_again(int signal) {
  for (guarded_folder& entry : guarded) {
    const int state = entry.state.load(std::memory_order_acquire);
    const int kind = entry.file_folder;
    if (state == guarded_folder::made && kind >= 0)
      ::unlinkat(kind, entry.path.data(), 0);
    else if (state == guarded_folder::made && kind == folder_kind)
      remove_folder_now(entry.path.data());
    else if (state == guarded_folder::being_made && kind == folder_kind)
      ::rmdir(entry.path.data());
  }
  ::sigaction(signal, &earlier_actions[index_of(signal)], nullptr);
  ::raise(signal);
}

// Runs on whatever thread the signal reaches, with every guarded signal blocked.
void on_signal(int signal) {
  const int saved_errno = errno;
  put_off_signal.store(signal);
  if (const int taken = take_put_off_signal(); taken != 0) remove_and_raise_again(taken);
  errno = saved_errno;
}

// A signal put off while a file was being made ends the program now.
void act_on_put_off_signal() {
  if (const int taken = take_put_off_signal(); taken != 0) remove_and_raise_again(taken);
}

bool handler_installed_for(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == on_signal;
}

void install_handler() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : guarded_signals) sigaddset(&action.sa_mask, signal);
  for (std::size_t i = 0; i < guarded_signals.size(); ++i) {
    struct sigaction earlier {};
    replaced[i] = false;
    if (::sigaction(guarded_signals[i], nullptr, &earlier) != 0 || earlier.sa_handler == SIG_IGN) continue;
    earlier_actions[i] = earlier;
    replaced[i] = ::sigaction(guarded_signals[i], &action, nullptr) == 0;
  }
}

// A signal that arrived has put its earlier action back already, and whatever the program set since stays.
void restore_earlier_actions() {
  for (std::size_t i = 0; i < guarded_signals.size(); ++i)
    if (replaced[i] && handler_installed_for(guarded_signals[i]))
      ::sigaction(guarded_signals[i], &earlier_actions[i], nullptr);
}

}  // namespace

save_result<removal_on_signal> removal_on_signal::hold(const std::string& folder) {
  return claim(folder, folder_kind);
}

save_result<removal_on_signal> removal_on_signal::put_off_signals() { return claim("", put_off_only_kind); }

save_result<removal_on_signal> removal_on_signal::hold_file(int folder, const std::string& name) {
  return claim(name, folder);
}

save_result<removal_on_signal> removal_on_signal::claim(const std::string& folder, int file_folder) {
  const auto refuse = [&](std::string_view why) {
    return fail(error_code::io_failure, fmt::format("cannot guard {} against signals: {}", folder, why));
  };
  if (folder.size() >= PATH_MAX) return refuse(system_reason(ENAMETOOLONG));
  for (std::size_t slot = 0; slot < guarded.size(); ++slot) {
    int expected = guarded_folder::free;
    if (!guarded[slot].state.compare_exchange_strong(expected, guarded_folder::claimed,
                                                     std::memory_order_acquire))
      continue;
    std::memcpy(guarded[slot].path.data(), folder.c_str(), folder.size() + 1);
    guarded[slot].file_folder = file_folder;
    {
      const std::lock_guard lock(installing);
      if (held_count++ == 0) install_handler();
    }
    guarded[slot].state.store(guarded_folder::being_made, std::memory_order_release);
    return removal_on_signal(static_cast<int>(slot));
  }
  return refuse(fmt::format("{} folders are guarded already", max_held));
}

void removal_on_signal::made() {
  guarded[static_cast<std::size_t>(slot_)].state.store(guarded_folder::made);
  act_on_put_off_signal();
}

removal_on_signal::removal_on_signal(removal_on_signal&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

removal_on_signal::~removal_on_signal() {
  if (slot_ < 0) return;
  guarded[static_cast<std::size_t>(slot_)].state.store(guarded_folder::claimed);
  act_on_put_off_signal();
  {
    const std::lock_guard lock(installing);
    if (--held_count == 0) restore_earlier_actions();
  }
  guarded[static_cast<std::size_t>(slot_)].state.store(guarded_folder::free, std::memory_order_release);
}

}  // namespace kovel
