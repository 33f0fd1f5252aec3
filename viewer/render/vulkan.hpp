#pragma once

// The one way the viewer includes Vulkan: Vulkan-Hpp's scope-bound handles, which load the loader
// library and every entry point at run time.
#include <vulkan/vulkan_raii.hpp>
