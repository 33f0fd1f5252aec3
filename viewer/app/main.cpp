#include <cstdio>
#include <exception>
#include <new>
#include <span>

#include <fmt/format.h>

#include "viewer/app/heap_tuning.hpp"
#include "viewer/app/options.hpp"
#include "viewer/app/stdin_reader.hpp"
#include "viewer/app/usage_text.hpp"
#include "viewer/app/viewer_run.hpp"
#include "viewer/scene/brick_dump.hpp"

namespace {

int run(std::span<const char* const> arguments) {
  const zinta::options options = zinta::parse_options(arguments);
  if (options.help) {
    fmt::print("{}", zinta::usage_text());
    return 0;
  }
  // A reader that has gone ends the dump without a message, but not as a success.
  if (options.dump_bricks) return zinta::dump_bricks(options.save) ? 0 : 1;
  // So does a control reply.
  return zinta::run_viewer(options) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  zinta::keep_freed_memory();
  zinta::ignore_broken_pipe_signal();
  try {
    return run(std::span<const char* const>(argv + 1, argc > 0 ? static_cast<std::size_t>(argc - 1) : 0));
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    fmt::print(stderr, "fatal: out of memory\n");
    return 1;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    fmt::print(stderr, "fatal: {}\n", e.what());
    return 1;
  }
}
