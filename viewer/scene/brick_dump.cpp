#include "viewer/scene/brick_dump.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include "save/containers/memory_account.hpp"
#include "save/world/worker_pool.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

// The dump is formatted and written in pieces of at most this many bytes, so that what it holds does not
// grow with the length of a line nor with the number of bricks.
constexpr std::size_t piece_bytes = 256 << 10;

// Room for the seven numbers of a line and their separators: at most 11 characters each.
constexpr std::size_t numbers_room = 7 * 12;

// The most a brick's line may take: its asset name, the space after it and the numbers.
std::size_t line_room(std::string_view asset) { return asset.size() + 1 + numbers_room; }

// The decimal text of `value` and a separator after it.
template <typename Integer>
char* put(char* at, Integer value, char separator) {
  at = std::to_chars(at, at + 24, value).ptr;
  *at = separator;
  return at + 1;
}

// The numbers of a brick's line, from the space before them to the line's end.
char* put_numbers(char* at, const kovel::brick& b) {
  const std::array<std::uint16_t, 3> size = b.has_size ? b.size : std::array<std::uint16_t, 3>{};
  *at++ = ' ';
  at = put(at, b.position[0], ' ');
  at = put(at, b.position[1], ' ');
  at = put(at, b.position[2], ' ');
  at = put(at, unsigned{b.orientation}, ' ');
  at = put(at, size[0], ' ');
  at = put(at, size[1], ' ');
  return put(at, size[2], '\n');
}

// A run of bricks of one grid whose lines take at most piece_bytes; or one brick whose asset name alone is
// longer, which is written straight from the tables (`long_asset`) before the rest of its line.
struct piece {
  std::span<const kovel::brick> bricks;
  std::string_view long_asset;
};

// The pieces of the dump, in order.
class piece_cursor {
 public:
  explicit piece_cursor(const kovel::world& world) : world_(world) {}

  std::optional<piece> next() {
    while (grid_ < world_.grids.size() && brick_ == world_.grids[grid_].bricks.size()) {
      ++grid_;
      brick_ = 0;
    }
    if (grid_ == world_.grids.size()) return std::nullopt;
    const std::span<const kovel::brick> bricks(world_.grids[grid_].bricks);
    const std::size_t first = brick_;
    const std::string_view asset = world_.tables.brick_asset_name(bricks[first].asset);
    if (line_room(asset) > piece_bytes) {
      ++brick_;
      return piece{bricks.subspan(first, 1), asset};
    }
    std::size_t room = 0;
    for (; brick_ < bricks.size(); ++brick_) {
      const std::size_t line = line_room(world_.tables.brick_asset_name(bricks[brick_].asset));
      if (line > piece_bytes - room) break;
      room += line;
    }
    return piece{bricks.subspan(first, brick_ - first), {}};
  }

 private:
  const kovel::world& world_;
  std::size_t grid_ = 0;
  std::size_t brick_ = 0;
};

// The text of one piece: every line but a long asset name, which stays in the tables.
struct piece_text {
  std::unique_ptr<char[]> bytes;  // piece_bytes, made at the first piece
  std::size_t size = 0;
  std::string_view long_asset;

  void format(const kovel::world_tables& tables, const piece& p) {
    if (!bytes) bytes = std::make_unique_for_overwrite<char[]>(piece_bytes);
    long_asset = p.long_asset;
    char* at = bytes.get();
    if (!long_asset.empty()) {
      at = put_numbers(at, p.bricks.front());
    } else {
      for (const kovel::brick& b : p.bricks) {
        const std::string_view asset = tables.brick_asset_name(b.asset);
        at = put_numbers(std::copy(asset.begin(), asset.end(), at), b);
      }
    }
    size = static_cast<std::size_t>(at - bytes.get());
  }
};

[[noreturn]] void throw_write_error() {
  throw std::system_error(errno, std::generic_category(), "writing the brick dump");
}

void write_bytes(std::FILE* out, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) throw_write_error();
}

void write_text(std::FILE* out, const piece_text& text) {
  write_bytes(out, text.long_asset);
  write_bytes(out, std::string_view(text.bytes.get(), text.size));
}

// Below this many bricks the dump is formatted on the calling thread alone.
constexpr std::size_t parallel_bricks = 4096;

// Pieces formatted by helper threads into a ring of slots and written in order by the calling thread: piece
// p goes to slot p % ring, which it may fill once piece p - ring has been written. The helpers take pieces
// from one cursor, numbered as they are taken. The first number past the last piece marks the end in its
// slot; a helper that fails (an allocation) puts its exception in its piece's slot, for the calling thread
// to throw when it reaches it.
class parallel_dump {
 public:
  parallel_dump(const kovel::world& world, std::FILE* out) : world_(world), out_(out), cursor_(world) {}

  void run(std::size_t helpers) {
    if (helpers == 0 || world_.brick_count() <= parallel_bricks) {
      piece_text text;
      for (std::optional<piece> p = cursor_.next(); p; p = cursor_.next()) {
        text.format(world_.tables, *p);
        write_text(out_, text);
      }
      return;
    }
    for (std::size_t s = 0; s < ring; ++s) slots_[s].writable_from.store(s, std::memory_order_relaxed);
    // The helpers charge their memory where the calling thread charges its own.
    kovel::memory_account* const account = kovel::current_memory_account();
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
      for (std::size_t k = 0; k < helpers; ++k) {
        threads.emplace_back([this, account] {
          const kovel::memory_account_scope charged(account);
          format_pieces();
        });
      }
      write_pieces();
    } catch (...) {
      stop();
      for (std::thread& t : threads) t.join();
      throw;
    }
    for (std::thread& t : threads) t.join();
  }

 private:
  static constexpr std::size_t ring = 8;
  static constexpr std::uint64_t stopped = ~std::uint64_t{0};

  struct slot {
    piece_text text;
    bool end = false;
    std::exception_ptr failure;
    std::atomic<std::uint64_t> writable_from{0};  // the piece this slot may take next
    std::atomic<std::uint64_t> ready{0};          // one past the piece whose text it holds
  };

  // The next piece and its number; none at the end, which marks the number after the last piece.
  struct numbered_piece {
    std::uint64_t number;
    std::optional<piece> p;
  };

  std::optional<numbered_piece> take() {
    const std::lock_guard lock(cursor_lock_);
    if (ended_) return std::nullopt;
    numbered_piece taken{taken_++, cursor_.next()};
    ended_ = !taken.p;
    return taken;
  }

  void format_pieces() {
    for (std::optional<numbered_piece> n = take(); n; n = take()) {
      slot& s = slots_[n->number % ring];
      for (std::uint64_t from = s.writable_from.load(std::memory_order_acquire); from != n->number;
           from = s.writable_from.load(std::memory_order_acquire)) {
        if (from == stopped) return;
        s.writable_from.wait(from, std::memory_order_acquire);
      }
      s.end = !n->p;
      bool failed = false;
      try {
        if (n->p) s.text.format(world_.tables, *n->p);
      } catch (...) {
        s.failure = std::current_exception();
        failed = true;
      }
      s.ready.store(n->number + 1, std::memory_order_release);
      s.ready.notify_all();
      if (failed) return;
    }
  }

  void write_pieces() {
    for (std::uint64_t p = 0;; ++p) {
      slot& s = slots_[p % ring];
      for (std::uint64_t ready = s.ready.load(std::memory_order_acquire); ready != p + 1;
           ready = s.ready.load(std::memory_order_acquire)) {
        s.ready.wait(ready, std::memory_order_acquire);
      }
      if (s.failure) std::rethrow_exception(s.failure);
      if (s.end) return;
      write_text(out_, s.text);
      s.writable_from.store(p + ring, std::memory_order_release);
      s.writable_from.notify_all();
    }
  }

  // Lets every helper leave: no piece is taken and no slot is ever writable again.
  void stop() {
    {
      const std::lock_guard lock(cursor_lock_);
      ended_ = true;
    }
    for (slot& s : slots_) {
      s.writable_from.store(stopped, std::memory_order_release);
      s.writable_from.notify_all();
    }
  }

  const kovel::world& world_;
  std::FILE* out_;
  std::mutex cursor_lock_;
  piece_cursor cursor_;
  std::uint64_t taken_ = 0;
  bool ended_ = false;
  std::array<slot, ring> slots_;
};

}  // namespace

bool write_brick_dump(const kovel::world& world, std::FILE* out) {
  // Formatting costs more than writing: three helpers format while this thread writes.
  const std::size_t helpers = std::min(3u, kovel::usable_cores());
  try {
    parallel_dump(world, out).run(helpers);
    // A small dump, or the tail of a large one, is still buffered: its write can fail here too.
    if (std::fflush(out) != 0) throw_write_error();
  } catch (const std::system_error& e) {
    if (e.code() == std::errc::broken_pipe) return false;
    throw;
  }
  return true;
}

bool dump_bricks(const std::filesystem::path& path) {
  const kovel::world world = open_save(path);
  if (!write_brick_dump(world, stdout)) return false;
  // Some file systems report a failed write only when the file is closed. Standard output is flushed, so
  // closing its descriptor loses nothing, and the stream has nothing left to write at exit.
  if (::close(STDOUT_FILENO) != 0) throw_write_error();
  return true;
}

}  // namespace zinta
