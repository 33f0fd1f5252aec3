// Times whole processes against each other: every round runs each command once, paired on the same
// machine state (the starting command rotates from round to round), standard output to /dev/null. Prints
// per command the median wall time, the median of its per-round ratio to the first command, and the
// median peak resident set that the kernel reports for the child.
//
//   process_bench ROUNDS 'floor=build/bench/load_floor w.brdb' 'dump=build/viewer/app/zinta --dump-bricks
//   ...'
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct command {
  std::string label;
  std::vector<std::string> argv;
  std::vector<double> seconds;
  std::vector<double> ratios;
  std::vector<double> peak_mib;
};

struct outcome {
  double seconds = 0;
  double peak_mib = 0;
};

outcome run(const command& c) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : c.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    std::perror(args[0]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", c.label.c_str());
    std::exit(1);
  }
  return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process_bench ROUNDS 'LABEL=PROGRAM ARGS...' ...\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::vector<command> commands;
  for (int i = 2; i < argc; ++i) {
    const std::string spec = argv[i];
    const std::size_t equals = spec.find('=');
    command c;
    c.label = spec.substr(0, equals);
    std::istringstream words(spec.substr(equals + 1));
    for (std::string word; words >> word;) c.argv.push_back(word);
    commands.push_back(std::move(c));
  }
  for (command& c : commands) run(c);  // one warm-up each: the file in the page cache, the binary loaded
  for (int r = 0; r < rounds; ++r) {
    std::vector<outcome> got(commands.size());
    for (std::size_t k = 0; k < commands.size(); ++k) {
      const std::size_t i = (k + static_cast<std::size_t>(r)) % commands.size();
      got[i] = run(commands[i]);
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
      commands[i].seconds.push_back(got[i].seconds);
      commands[i].ratios.push_back(got[i].seconds / got[0].seconds);
      commands[i].peak_mib.push_back(got[i].peak_mib);
    }
  }
  std::printf("%-12s %12s %10s %12s\n", "command", "median s", "x first", "peak MiB");
  for (const command& c : commands) {
    std::printf("%-12s %12.4f %10.2f %12.1f\n", c.label.c_str(), median(c.seconds), median(c.ratios),
                median(c.peak_mib));
  }
  return 0;
}
