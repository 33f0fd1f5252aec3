#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <span>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "save/containers/printable_text.hpp"
#include "viewer/app/heap_tuning.hpp"
#include "viewer/app/options.hpp"
#include "viewer/app/stdin_reader.hpp"
#include "viewer/app/usage_text.hpp"
#include "viewer/app/viewer_run.hpp"
#include "viewer/scene/brick_dump.hpp"
#include "viewer/scene/text_output.hpp"

namespace {

int run(std::span<const char* const> arguments) {
  const zinta::options options = zinta::parse_options(arguments);
  if (options.help) {
    zinta::print_now(stdout, zinta::usage_text());
    return 0;
  }
  // A reader that has gone ends the dump without a message, but not as a success.
  if (options.dump_bricks) return zinta::dump_bricks(options.save) ? 0 : 1;
  zinta::run_viewer(options);
  return 0;
}

// One line on standard error, escaped as the load report is: a message may quote a path holding a line
// break or an escape sequence.
int fatal(std::string_view message) {
  std::fflush(stdout);
  fmt::print(stderr, "fatal: {}\n", kovel::printable_text(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  zinta::keep_freed_memory();
  zinta::ignore_broken_pipe_signal();
  // A write past the file-size limit (ulimit -f) then fails with its error, which is reported and cleaned
  // up after as any other, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run(std::span<const char* const>(argv + 1, argc > 0 ? static_cast<std::size_t>(argc - 1) : 0));
  } catch (const zinta::output_lost& lost) {
    if (lost.error == EPIPE) return 1;
    return fatal(fmt::format("{}: {}", lost.what, std::generic_category().message(lost.error)));
  } catch (const std::bad_alloc&) {
    return fatal("out of memory");
  } catch (const std::exception& e) {
    return fatal(e.what());
  }
}
