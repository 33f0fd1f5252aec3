# Finds every outside library the build needs. Each comes from a Debian package; a missing one stops the
# configure step with the package to install (scripts/install-deps.sh installs them all).

include(${CMAKE_CURRENT_LIST_DIR}/save_dependencies.cmake)

find_package(PkgConfig QUIET)

find_package(ZLIB QUIET)
zinta_require(ZLIB_FOUND zlib1g-dev "zlib")

# Tests decode the PNG files the viewer writes with libpng, never with the viewer's own code.
find_package(PNG QUIET)
zinta_require(PNG_FOUND libpng-dev "libpng")

find_package(GTest QUIET)
zinta_require(GTest_FOUND libgtest-dev "GoogleTest")

find_package(benchmark QUIET)
zinta_require(benchmark_FOUND libbenchmark-dev "Google Benchmark")

find_package(glfw3 QUIET)
zinta_require(glfw3_FOUND libglfw3-dev "GLFW")
add_library(zinta_glfw INTERFACE)
target_link_libraries(zinta_glfw INTERFACE glfw)

# Headers only: the Vulkan loader is opened at run time by Vulkan-Hpp's dynamic loader.
find_path(VULKAN_HPP_INCLUDE_DIR vulkan/vulkan_raii.hpp)
zinta_require(VULKAN_HPP_INCLUDE_DIR libvulkan-dev "Vulkan headers (Vulkan-Hpp)")
add_library(zinta_vulkan_headers INTERFACE)
target_include_directories(zinta_vulkan_headers SYSTEM INTERFACE ${VULKAN_HPP_INCLUDE_DIR})
target_link_libraries(zinta_vulkan_headers INTERFACE ${CMAKE_DL_LIBS})

find_package(Threads REQUIRED)

