#pragma once

#include <sys/types.h>

#include <string>

namespace zinta::testing {

// An Xvfb server of this process's own, on a display number the server picks itself (so parallel
// tests never collide), made the DISPLAY for the rest of the process and stopped on destruction. The
// server also dies with the test process if that crashes.
class virtual_display {
 public:
  // `screen` is the screen's WIDTHxHEIGHTxDEPTH.
  explicit virtual_display(const std::string& screen = "1920x1080x24");
  ~virtual_display();
  virtual_display(const virtual_display&) = delete;
  virtual_display& operator=(const virtual_display&) = delete;

  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace zinta::testing
