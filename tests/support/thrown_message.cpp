/*
 * Turns an action's thrown runtime error, or a failed save result, into text a test can compare.
 */
#include "tests/support/thrown_message.hpp"

#include <stdexcept>

namespace kovel::support {

std::string thrown_by(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "nothing thrown";
}

std::string failure_of(const save_result<void>& result) {
  return result ? "no failure" : result.error().detail;
}

}  // namespace kovel::support
