#include "tests/viewer/app/zinta_runner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/support/vulkan_validation.hpp"

extern char** environ;

namespace zinta::testing {
namespace {

using namespace kovel::support;

std::string text_of(const std::string& path) {
  const kovel::byte_vector bytes = read_bytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Whether the run may make a Vulkan device: any but one its test says ends before (a refusal of its options
// or its save) and one its options answer at once (the usage text, the brick dump).
bool may_make_device(const zinta_run& run) {
  if (run.ends_before_device) return false;
  return std::ranges::none_of(run.arguments, [](const std::string& argument) {
    return argument == "-h" || argument == "--help" || argument == "--dump-bricks";
  });
}

std::vector<std::string> environment_for(const zinta_run& run) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  // An earlier validated run of this process left the layer switched on in its environment.
  if (!run.validate) variables.erase("VK_INSTANCE_LAYERS");
  for (const auto& [name, value] : run.environment) {
    if (value)
      variables[name] = *value;
    else
      variables.erase(name);
  }
  // A sanitizer build's leak check is off in a run that may make a device. The Vulkan driver (and the layer)
  // set up state of their own when a device is made, in amounts that depend on the processor (lavapipe's
  // CPU detection allocates on some and not on others), and are unloaded at exit with it still held, so the
  // check's verdict would depend on the machine. Address and undefined-behaviour errors are still caught;
  // the program's own code is leak-checked in the runs that end before any device and by the in-process
  // tests.
  if (may_make_device(run)) {
    std::string& asan = variables["ASAN_OPTIONS"];
    asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0";
  }
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count <= 0) return;  // the program went away; its result tells why
    done += static_cast<std::size_t>(count);
  }
}

// The raw wait status; a program still running after the limit, or once `kill_now` says so, is killed.
int wait_for_exit(pid_t pid, std::chrono::seconds limit, const std::function<bool()>& kill_now) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int raw = 0;
    if (::waitpid(pid, &raw, WNOHANG) == pid) return raw;
    if (kill_now()) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      return raw;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      return raw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

zinta_result run_zinta(const zinta_run& run) {
  // A program that ends before taking the whole script must not kill the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  scratch_folder streams;
  std::unique_ptr<validation_log> log;
  if (run.validate) log = std::make_unique<validation_log>();

  std::vector<std::string> arguments{ZINTA_EXECUTABLE};
  if (run.address_space_limit || run.file_size_limit) {
    // The shell sets the limits for itself and then becomes the program. It counts a file's size in blocks
    // of 512 bytes.
    std::string limits;
    if (run.address_space_limit)
      limits += "ulimit -v " + std::to_string(*run.address_space_limit / 1024) + " && ";
    if (run.file_size_limit) limits += "ulimit -f " + std::to_string(*run.file_size_limit / 512) + " && ";
    arguments = {"/bin/sh", "-c", limits + "exec \"$0\" \"$@\"", ZINTA_EXECUTABLE};
  }
  arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv = pointers_to(arguments);
  std::vector<std::string> environment = environment_for(run);
  std::vector<char*> envp = pointers_to(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipe_ends[2] = {-1, -1};
  const bool piped = run.script && (run.input == script_input::pipe || run.input == script_input::open_pipe ||
                                    run.input == script_input::slow_pipe);
  if (run.input == script_input::folder) {
    posix_spawn_file_actions_addopen(&actions, 0, streams.file(".").c_str(), O_RDONLY | O_DIRECTORY, 0);
  } else if (!run.script) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  } else if (!piped) {
    write_bytes(streams.file("in"), text_bytes(*run.script));
    posix_spawn_file_actions_addopen(&actions, 0, streams.file("in").c_str(), O_RDONLY, 0);
  } else {
    if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  }
  const std::string out = streams.file("out");
  const std::string err = streams.file("err");
  int output_ends[2] = {-1, -1};
  if (run.output_closed) {
    if (::pipe(output_ends) != 0) throw std::runtime_error("pipe failed");
    ::close(output_ends[0]);
    posix_spawn_file_actions_adddup2(&actions, output_ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, output_ends[1]);
  } else {
    const std::string output = run.output_to.value_or(out);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  const std::string error = run.error_to.value_or(err);
  if (run.error_closed)
    posix_spawn_file_actions_addclose(&actions, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (run.working_folder) posix_spawn_file_actions_addchdir_np(&actions, run.working_folder->c_str());

  // The program starts with SIGPIPE at its default, as from a shell, not ignored as here; and so do the
  // signals a terminal sends, which a shell running the tests in the background may have ignored.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXFSZ})
    sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (run.output_closed) ::close(output_ends[1]);
  if (piped) ::close(pipe_ends[0]);
  if (spawned != 0) {
    if (piped) ::close(pipe_ends[1]);
    throw std::runtime_error(std::string("cannot start zinta: ") + std::strerror(spawned));
  }
  if (piped && run.input == script_input::slow_pipe) {
    // Long enough for the program to run each line in a poll of its own.
    for (const std::string& line : lines_of(*run.script)) {
      write_all(pipe_ends[1], line + "\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ::close(pipe_ends[1]);
  } else if (piped) {
    write_all(pipe_ends[1], *run.script);
    if (run.input == script_input::pipe) ::close(pipe_ends[1]);
  }
  if (run.while_running) run.while_running(pid);
  zinta_result result;
  const auto kill_now = [&] {
    return run.kill_once_out_holds && text_of(out).find(*run.kill_once_out_holds) != std::string::npos;
  };
  const int raw = wait_for_exit(pid, run.time_limit, kill_now);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  if (run.input == script_input::open_pipe && piped) ::close(pipe_ends[1]);
  if (!run.output_closed && !run.output_to) result.out = text_of(out);
  if (!run.error_closed && !run.error_to) result.err = text_of(err);
  if (log) result.validation = log->messages();
  return result;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace zinta::testing
