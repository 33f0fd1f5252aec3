#pragma once

#include <string>
#include <string_view>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel::fuzz {

class seed_folder;

// Each fuzzer defines these two. fuzz_one runs the library on one input and checks what it promises;
// write_seeds fills a starting corpus from the library's own writers. The shared main part catches any
// exception that escapes fuzz_one and answers `--write-seeds=DIR` (libFuzzer ignores "--" flags).
void fuzz_one(byte_view input);
void write_seeds(seed_folder& seeds);

// Ends the run as a crash, naming the broken promise.
[[noreturn]] void violated(std::string_view promise, std::string_view detail = {});

// An error the library returns must carry one of its codes (not ok, not a value outside the table).
void expect_known_error(const save_error& error, std::string_view where);

template <typename T>
void expect_valid(const save_result<T>& result, std::string_view where) {
  if (!result) expect_known_error(result.error(), where);
}

// The value of a result that must succeed; a temporary result gives its value up.
template <typename T>
const T& expect_success(const save_result<T>& result, std::string_view where) {
  if (!result) violated(where, error_message(result.error()));
  return *result;
}

template <typename T>
T expect_success(save_result<T>&& result, std::string_view where) {
  if (!result) violated(where, error_message(result.error()));
  return std::move(*result);
}

inline void expect_success(const save_result<void> result, std::string_view where) {
  if (!result) violated(where, error_message(result.error()));
}

}  // namespace kovel::fuzz
