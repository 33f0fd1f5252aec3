/*
 * Gives every fuzzer the same way to fail and the same libFuzzer entry points. violated prints the
 * broken promise and aborts, so the run is recorded as a crash. expect_known_error requires a
 * failure code with known text and a message that is one printable line. LLVMFuzzerInitialize
 * answers --write-seeds=DIR before any fuzzing starts. LLVMFuzzerTestOneInput hands each input to
 * fuzz_one and turns any escaping exception into a violation.
 */
#include "fuzz/fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "fuzz/seed_folder.hpp"

namespace kovel::fuzz {

void violated(std::string_view promise, std::string_view detail) {
  // The views need not end in a null byte, so each one is printed with an explicit length through
  // %.*s.
  std::fprintf(stderr, "fuzz: broken promise: %.*s: %.*s\n", static_cast<int>(promise.size()), promise.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void expect_known_error(const save_error& error, std::string_view where) {
  // Both ok and a code whose text falls back to "unrecognized error" fail this check.
  if (error.code == error_code::ok || error_text(error.code) == "unrecognized error")
    violated(where, "error code " + std::to_string(static_cast<unsigned>(error.code)) + " is not a failure");
  // Shown as one "fatal: ..." line, whatever names from the save the detail quotes.
  for (const char c : error_message(error)) {
    // Rejects every control byte, including newline and tab, and also DEL.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      violated(where, "an error message is one printable line");
  }
}

}  // namespace kovel::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::string_view flag = "--write-seeds=";
  for (int i = 1; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    if (!argument.starts_with(flag)) continue;
    kovel::fuzz::seed_folder seeds{std::string(argument.substr(flag.size()))};
    kovel::fuzz::write_seeds(seeds);
    std::printf("wrote %zu seeds to %s\n", seeds.count(), seeds.path().c_str());
    // The process exits here, so fuzzing never starts. The status is 1 when the seed folder
    // reports a failure.
    std::exit(seeds.failed() ? 1 : 0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    kovel::fuzz::fuzz_one(kovel::byte_view(data, size));
  } catch (const std::exception& e) {
    kovel::fuzz::violated("no exception escapes the library", e.what());
  } catch (...) {
    kovel::fuzz::violated("no exception escapes the library", "not a std::exception");
  }
  return 0;
}
