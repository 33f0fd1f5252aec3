#pragma once

#include <functional>
#include <string>

#include "save/containers/error.hpp"

namespace kovel::support {

// The message of the std::runtime_error `action` throws, or "nothing thrown".
std::string thrown_by(const std::function<void()>& action);

// The detail of a failed result, or "no failure": for the file writers, whose details are whole messages.
std::string failure_of(const save_result<void>& result);

}  // namespace kovel::support
