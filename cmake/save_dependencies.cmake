# The outside libraries of the save library: SQLite, zstd, BLAKE3 and fmt. Shared by the main build and
# the fuzz build; each comes from a Debian package, and a missing one stops the configure step with the
# package to install (scripts/install-deps.sh installs them all).

function(zinta_require found package what)
  if(NOT ${found})
    message(FATAL_ERROR "${what} not found: install the Debian package ${package} (scripts/install-deps.sh does)")
  endif()
endfunction()

# An INTERFACE target `name` for a C library found by its header and library file.
function(zinta_c_library name header library package what)
  string(TOUPPER ${library} var)
  find_path(${var}_INCLUDE_DIR ${header})
  find_library(${var}_LIBRARY ${library})
  zinta_require(${var}_LIBRARY ${package} "${what}")
  zinta_require(${var}_INCLUDE_DIR ${package} "${what} headers")
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${var}_INCLUDE_DIR})
  target_link_libraries(${name} INTERFACE ${${var}_LIBRARY})
endfunction()

zinta_c_library(zinta_sqlite3 sqlite3.h sqlite3 libsqlite3-dev "SQLite")
zinta_c_library(zinta_zstd zstd.h zstd libzstd-dev "zstd")

# Debian's compiled fmt is built against libstdc++; a build with another standard library (the fuzz build
# uses libc++) takes fmt header-only instead.
option(ZINTA_FMT_HEADER_ONLY "Use fmt header-only" OFF)
find_package(fmt QUIET)
zinta_require(fmt_FOUND libfmt-dev "fmt")
add_library(zinta_fmt INTERFACE)
if(ZINTA_FMT_HEADER_ONLY)
  target_link_libraries(zinta_fmt INTERFACE fmt::fmt-header-only)
else()
  target_link_libraries(zinta_fmt INTERFACE fmt::fmt)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/blake3.cmake)
