#pragma once

#include <functional>
#include <string>

namespace kovel::support {

// The message of the std::runtime_error `action` throws, or "nothing thrown".
std::string thrown_by(const std::function<void()>& action);

}  // namespace kovel::support
