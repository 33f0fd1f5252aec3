#include "viewer/scene/brick_dump.hpp"

#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

// Lines gathered into large blocks and written with one call per block: millions of lines cost what
// their bytes cost, not a formatted print each.
class block_writer {
 public:
  explicit block_writer(std::FILE* out) : out_(out), block_(block_size) {}
  ~block_writer() = default;
  block_writer(const block_writer&) = delete;
  block_writer& operator=(const block_writer&) = delete;

  // Room for `bytes` more at the end of the block, written out first when it lacks them.
  char* reserve(std::size_t bytes) {
    if (block_.size() - used_ < bytes) flush();
    if (block_.size() < bytes) block_.resize(bytes);
    return block_.data() + used_;
  }
  void commit(char* end) { used_ = static_cast<std::size_t>(end - block_.data()); }

  void flush() {
    if (used_ != 0 && std::fwrite(block_.data(), 1, used_, out_) != used_) {
      throw std::system_error(errno, std::generic_category(), "writing the brick dump");
    }
    used_ = 0;
  }

 private:
  static constexpr std::size_t block_size = 1 << 20;
  std::FILE* out_;
  std::vector<char> block_;
  std::size_t used_ = 0;
};

// The decimal text of `value` and a separator after it.
template <typename Integer>
char* put(char* at, Integer value, char separator) {
  at = std::to_chars(at, at + 24, value).ptr;
  *at = separator;
  return at + 1;
}

// Room for the seven numbers of a line and their separators: at most 11 characters each.
constexpr std::size_t numbers_room = 7 * 12;

}  // namespace

void write_brick_dump(const kovel::world& world, std::FILE* out) {
  block_writer writer(out);
  for (const kovel::brick_grid& grid : world.grids) {
    for (const kovel::brick& b : grid.bricks) {
      const std::array<std::uint16_t, 3> size = b.has_size ? b.size : std::array<std::uint16_t, 3>{};
      const std::string_view asset = world.tables.brick_asset_name(b.asset);
      char* at = writer.reserve(asset.size() + 1 + numbers_room);
      at = std::copy(asset.begin(), asset.end(), at);
      *at++ = ' ';
      at = put(at, b.position[0], ' ');
      at = put(at, b.position[1], ' ');
      at = put(at, b.position[2], ' ');
      at = put(at, unsigned{b.orientation}, ' ');
      at = put(at, size[0], ' ');
      at = put(at, size[1], ' ');
      at = put(at, size[2], '\n');
      writer.commit(at);
    }
  }
  writer.flush();
  std::fflush(out);
}

void dump_bricks(const std::filesystem::path& path) {
  const kovel::world world = open_save(path);
  write_brick_dump(world, stdout);
}

}  // namespace zinta
