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

constexpr std::array guarded_signals{SIGINT, SIGTERM, SIGHUP};

// A guarded folder's path, written while its slot is claimed and read by the handler once it is being made.
struct guarded_folder {
  enum : int { free, claimed, being_made, made };
  std::atomic<int> state{free};
  std::array<char, PATH_MAX> path{};
};

std::array<guarded_folder, removal_on_signal::max_held> guarded;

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

// Runs on whatever thread the signal reaches, with every guarded signal blocked: only async-signal-safe
// calls. The raised signal stays pending until the handler returns, and then meets the earlier action.
void remove_and_raise_again(int signal) {
  const int saved_errno = errno;
  for (guarded_folder& folder : guarded) {
    const int state = folder.state.load(std::memory_order_acquire);
    if (state == guarded_folder::made)
      remove_folder_now(folder.path.data());
    else if (state == guarded_folder::being_made)
      ::rmdir(folder.path.data());
  }
  ::sigaction(signal, &earlier_actions[index_of(signal)], nullptr);
  ::raise(signal);
  errno = saved_errno;
}

bool handler_installed_for(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == remove_and_raise_again;
}

void install_handler() {
  struct sigaction action {};
  action.sa_handler = remove_and_raise_again;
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
  guarded[static_cast<std::size_t>(slot_)].state.store(guarded_folder::made, std::memory_order_release);
}

removal_on_signal::removal_on_signal(removal_on_signal&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

removal_on_signal::~removal_on_signal() {
  if (slot_ < 0) return;
  guarded[static_cast<std::size_t>(slot_)].state.store(guarded_folder::claimed, std::memory_order_release);
  {
    const std::lock_guard lock(installing);
    if (--held_count == 0) restore_earlier_actions();
  }
  guarded[static_cast<std::size_t>(slot_)].state.store(guarded_folder::free, std::memory_order_release);
}

}  // namespace kovel
