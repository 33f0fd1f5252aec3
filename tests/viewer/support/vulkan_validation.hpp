#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zinta::testing {

// Turns on the Khronos validation layer for every Vulkan instance this process creates from now on,
// with its messages sent to a file of the process's own instead of standard output.
class validation_log {
 public:
  validation_log();
  ~validation_log();
  validation_log(const validation_log&) = delete;
  validation_log& operator=(const validation_log&) = delete;

  // Whether the layer is installed where the loader finds it.
  static bool layer_installed();
  // What the layer has written for the instances made since this object.
  std::string messages() const;

 private:
  int number_;
  std::string path_;
};

// A test that fails on any message of the validation layer.
class validated_vulkan_test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(validation_log::layer_installed()) << "install vulkan-validationlayers";
  }
  void TearDown() override { EXPECT_EQ(log_.messages(), "") << "validation messages"; }

  validation_log log_;
};

}  // namespace zinta::testing
