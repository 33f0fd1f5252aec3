#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zinta::testing {

// How a script reaches the program's standard input.
enum class script_input {
  file,       // a regular file, read to its end at once
  pipe,       // a pipe whose writer closes after the script
  open_pipe,  // a pipe whose writer stays open until the program has ended
  slow_pipe,  // a pipe fed one line at a time, with a pause after each, whose writer then closes
  folder,     // a folder, which every read refuses; there is no script
};

struct zinta_run {
  std::vector<std::string> arguments;
  std::optional<std::string> script;  // standard input; /dev/null without one
  script_input input = script_input::file;
  // Variables to set (a value) or remove (none) for the program.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  // Standard output is a pipe whose reader has already gone.
  bool output_closed = false;
  // Standard output goes to this file (such as /dev/full) and is not kept.
  std::optional<std::string> output_to;
  // Standard error is closed (2>&-), or goes to this file (such as /dev/full) and is not kept.
  bool error_closed = false;
  std::optional<std::string> error_to;
  // Runs the Khronos validation layer in the program, its messages into a log file. For runs that make a
  // Vulkan device.
  bool validate = false;
  // The run ends before any Vulkan device is made (its options or its save are refused), and so is
  // leak-checked in a sanitizer build as the help and the brick dump are, which the runner tells by their
  // options; the others may make one (environment_for in zinta_runner.cpp says why that matters).
  bool ends_before_device = false;
  // A run still going after this long is killed and fails; a run that may hang keeps its guard short.
  std::chrono::seconds time_limit{120};
  // The folder the program starts in; the test's own without one.
  std::optional<std::string> working_folder;
  // The program is killed (SIGKILL) once its standard output holds this text, which must so have reached
  // the file while it ran; one that ends first or never prints it ends as without.
  std::optional<std::string> kill_once_out_holds;
  // The program's address space limit in bytes (as `ulimit -v` sets it); none without one.
  std::optional<std::uint64_t> address_space_limit;
  // The program's limit on the size of a file it writes, in bytes, a multiple of 512 (as `ulimit -f` sets
  // it); none without one.
  std::optional<std::uint64_t> file_size_limit;
  // Called with the program's process id once it has started and taken its script, before it is waited
  // for: for tests that act on the running program (stop it, send it a signal).
  std::function<void(pid_t)> while_running;
};

struct zinta_result {
  int status = -1;  // the exit code; -1 when killed or not ended in time
  int signal = 0;   // the signal that ended the program, if one did
  std::string out;
  std::string err;
  std::string validation;  // the layer's messages
};

zinta_result run_zinta(const zinta_run& run);

// The lines of a text, without their newlines.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace zinta::testing
