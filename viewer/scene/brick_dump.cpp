#include "viewer/scene/brick_dump.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include "save/world/worker_pool.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

// The decimal text of `value` and a separator after it.
template <typename Integer>
char* put(char* at, Integer value, char separator) {
  at = std::to_chars(at, at + 24, value).ptr;
  *at = separator;
  return at + 1;
}

// Room for the seven numbers of a line and their separators: at most 11 characters each.
constexpr std::size_t numbers_room = 7 * 12;

// The lines of a run of bricks of one grid, appended to `text`.
void format_lines(const kovel::world_tables& tables, std::span<const kovel::brick> bricks,
                  std::vector<char>& text) {
  std::size_t used = 0;
  for (const kovel::brick& b : bricks) {
    const std::array<std::uint16_t, 3> size = b.has_size ? b.size : std::array<std::uint16_t, 3>{};
    const std::string_view asset = tables.brick_asset_name(b.asset);
    if (text.size() - used < asset.size() + 1 + numbers_room)
      text.resize(2 * text.size() + asset.size() + numbers_room);
    char* at = std::copy(asset.begin(), asset.end(), text.data() + used);
    *at++ = ' ';
    at = put(at, b.position[0], ' ');
    at = put(at, b.position[1], ' ');
    at = put(at, b.position[2], ' ');
    at = put(at, unsigned{b.orientation}, ' ');
    at = put(at, size[0], ' ');
    at = put(at, size[1], ' ');
    at = put(at, size[2], '\n');
    used = static_cast<std::size_t>(at - text.data());
  }
  text.resize(used);
}

// Runs of at most `block_bricks` bricks, each within one grid, in dump order.
std::vector<std::span<const kovel::brick>> dump_blocks(const kovel::world& world) {
  constexpr std::size_t block_bricks = 4096;
  std::vector<std::span<const kovel::brick>> blocks;
  for (const kovel::brick_grid& grid : world.grids) {
    const std::span<const kovel::brick> bricks(grid.bricks);
    for (std::size_t at = 0; at < bricks.size(); at += block_bricks) {
      blocks.push_back(bricks.subspan(at, std::min(block_bricks, bricks.size() - at)));
    }
  }
  return blocks;
}

[[noreturn]] void throw_write_error() {
  throw std::system_error(errno, std::generic_category(), "writing the brick dump");
}

void write_text(std::FILE* out, const std::vector<char>& text) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out) != text.size()) throw_write_error();
}

// Blocks of lines formatted by helper threads into a ring of buffers and written in order by the calling
// thread: block b goes to slot b % ring, which it may fill once block b - ring has been written.
class parallel_dump {
 public:
  parallel_dump(const kovel::world& world, std::FILE* out)
      : world_(world), out_(out), blocks_(dump_blocks(world)) {}

  void run(std::size_t helpers) {
    if (helpers == 0 || blocks_.size() < 2) {
      std::vector<char> text;
      for (const auto& block : blocks_) {
        format_lines(world_.tables, block, text);
        write_text(out_, text);
      }
      return;
    }
    for (std::size_t s = 0; s < ring; ++s) slots_[s].writable_from.store(s, std::memory_order_relaxed);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
      for (std::size_t k = 0; k < helpers; ++k) threads.emplace_back([this] { format_blocks(); });
      write_blocks();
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
    std::vector<char> text;
    std::atomic<std::uint64_t> writable_from{0};  // the block this slot may take next
    std::atomic<std::uint64_t> ready{0};          // one past the block whose text it holds
  };

  void format_blocks() {
    for (std::uint64_t b = next_.fetch_add(1); b < blocks_.size(); b = next_.fetch_add(1)) {
      slot& s = slots_[b % ring];
      for (std::uint64_t from = s.writable_from.load(std::memory_order_acquire); from != b;
           from = s.writable_from.load(std::memory_order_acquire)) {
        if (from == stopped) return;
        s.writable_from.wait(from, std::memory_order_acquire);
      }
      format_lines(world_.tables, blocks_[b], s.text);
      s.ready.store(b + 1, std::memory_order_release);
      s.ready.notify_all();
    }
  }

  void write_blocks() {
    for (std::uint64_t b = 0; b < blocks_.size(); ++b) {
      slot& s = slots_[b % ring];
      for (std::uint64_t ready = s.ready.load(std::memory_order_acquire); ready != b + 1;
           ready = s.ready.load(std::memory_order_acquire)) {
        s.ready.wait(ready, std::memory_order_acquire);
      }
      write_text(out_, s.text);
      s.writable_from.store(b + ring, std::memory_order_release);
      s.writable_from.notify_all();
    }
  }

  // Lets every helper leave: no slot is ever writable again.
  void stop() {
    next_.store(blocks_.size(), std::memory_order_relaxed);
    for (slot& s : slots_) {
      s.writable_from.store(stopped, std::memory_order_release);
      s.writable_from.notify_all();
    }
  }

  const kovel::world& world_;
  std::FILE* out_;
  std::vector<std::span<const kovel::brick>> blocks_;
  std::atomic<std::uint64_t> next_{0};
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
