# Finds every outside library the build needs. Each comes from a Debian package; a missing one stops the
# configure step with the package to install (scripts/install-deps.sh installs them all).

function(zinta_require found package what)
  if(NOT ${found})
    message(FATAL_ERROR "${what} not found: install the Debian package ${package} (scripts/install-deps.sh does)")
  endif()
endfunction()

find_package(PkgConfig QUIET)

find_path(SQLITE3_INCLUDE_DIR sqlite3.h)
find_library(SQLITE3_LIBRARY sqlite3)
zinta_require(SQLITE3_LIBRARY libsqlite3-dev "SQLite")
zinta_require(SQLITE3_INCLUDE_DIR libsqlite3-dev "SQLite headers")
add_library(zinta_sqlite3 INTERFACE)
target_include_directories(zinta_sqlite3 SYSTEM INTERFACE ${SQLITE3_INCLUDE_DIR})
target_link_libraries(zinta_sqlite3 INTERFACE ${SQLITE3_LIBRARY})

find_path(ZSTD_INCLUDE_DIR zstd.h)
find_library(ZSTD_LIBRARY zstd)
zinta_require(ZSTD_LIBRARY libzstd-dev "zstd")
zinta_require(ZSTD_INCLUDE_DIR libzstd-dev "zstd headers")
add_library(zinta_zstd INTERFACE)
target_include_directories(zinta_zstd SYSTEM INTERFACE ${ZSTD_INCLUDE_DIR})
target_link_libraries(zinta_zstd INTERFACE ${ZSTD_LIBRARY})

find_package(ZLIB QUIET)
zinta_require(ZLIB_FOUND zlib1g-dev "zlib")

find_package(fmt QUIET)
zinta_require(fmt_FOUND libfmt-dev "fmt")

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

include(cmake/blake3.cmake)
