#include <cerrno>
#include <csignal>
#include <exception>
#include <new>
#include <span>
#include <system_error>

#include "viewer/app/heap_tuning.hpp"
#include "viewer/app/options.hpp"
#include "viewer/app/standard_error.hpp"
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

// The end of a run that an exception ended: exit status 1, after one "fatal:" line unless the reader of
// standard output has gone. Called inside main's handler, it throws nothing: a message that cannot be
// formatted for want of memory is "out of memory", and one that cannot be written is dropped.
int fatal_end() noexcept {
  try {
    throw;
  } catch (const zinta::output_lost& lost) {
    if (lost.error == EPIPE) return 1;
    try {
      zinta::print_error_line({"fatal: ", lost.what, ": ", std::generic_category().message(lost.error)});
    } catch (const std::bad_alloc&) {
      zinta::print_error_line({"fatal: out of memory"});
    }
  } catch (const std::bad_alloc&) {
    zinta::print_error_line({"fatal: out of memory"});
  } catch (const std::exception& e) {
    zinta::print_error_line({"fatal: ", e.what()});
  } catch (...) {
    zinta::print_error_line({"fatal: unknown error"});
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  zinta::keep_freed_memory();
  zinta::ignore_broken_pipe_signal();
  zinta::keep_standard_error_open();
  // A write past the file-size limit (ulimit -f) then fails with its error, which is reported and cleaned
  // up after as any other, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run(std::span<const char* const>(argv + 1, argc > 0 ? static_cast<std::size_t>(argc - 1) : 0));
  } catch (...) {
    return fatal_end();
  }
}
