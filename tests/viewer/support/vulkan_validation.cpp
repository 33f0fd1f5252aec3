#include "tests/viewer/support/vulkan_validation.hpp"

#include "viewer/render/vulkan.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace zinta::testing {

namespace {

constexpr std::string_view layer_name = "VK_LAYER_KHRONOS_validation";

// Each log has files of its own: the layer starts its log file afresh for every instance.
std::filesystem::path log_file(int number, std::string_view suffix) {
  return std::filesystem::temp_directory_path() /
         fmt::format("zinta-validation-{}-{}{}", getpid(), number, suffix);
}

int next_log_number() {
  static int count = 0;
  return ++count;
}

}  // namespace

validation_log::validation_log() : number_(next_log_number()), path_(log_file(number_, ".log").string()) {
  setenv("VK_INSTANCE_LAYERS", std::string(layer_name).c_str(), 1);
  // Newer layers read their settings from the environment; older ones only from a settings file.
  setenv("VK_KHRONOS_VALIDATION_LOG_FILENAME", path_.c_str(), 1);
  setenv("VK_KHRONOS_VALIDATION_DEBUG_ACTION", "VK_DBG_LAYER_ACTION_LOG_MSG", 1);
  setenv("VK_KHRONOS_VALIDATION_REPORT_FLAGS", "error,warn", 1);
  // Synchronisation validation reports missing barriers between commands, within and across submissions.
  setenv("VK_LAYER_ENABLES", "VK_VALIDATION_FEATURE_ENABLE_SYNCHRONIZATION_VALIDATION_EXT", 1);
  const std::filesystem::path settings = log_file(number_, ".txt");
  std::ofstream(settings)
      << "khronos_validation.debug_action = VK_DBG_LAYER_ACTION_LOG_MSG\n"
      << "khronos_validation.log_filename = " << path_ << "\n"
      << "khronos_validation.report_flags = error,warn\n"
      << "khronos_validation.enables = VK_VALIDATION_FEATURE_ENABLE_SYNCHRONIZATION_VALIDATION_EXT\n";
  setenv("VK_LAYER_SETTINGS_PATH", settings.c_str(), 1);
}

validation_log::~validation_log() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  std::filesystem::remove(log_file(number_, ".txt"), ignored);
}

bool validation_log::layer_installed() {
  const vk::raii::Context context;
  for (const vk::LayerProperties& layer : context.enumerateInstanceLayerProperties())
    if (std::string_view(layer.layerName.data()) == layer_name) return true;
  return false;
}

std::string validation_log::messages() const {
  std::ifstream file(path_, std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace zinta::testing
