# The outside libraries of the save library: SQLite, zstd, BLAKE3 and fmt. Shared by the main build and
# the fuzz build; each comes from a Debian package, and a missing one stops the configure step with the
# package to install (scripts/install-deps.sh installs them all).

function(zinta_require found package what)
  if(NOT ${found})
    message(FATAL_ERROR "${what} not found: install the Debian package ${package} (scripts/install-deps.sh does)")
  endif()
endfunction()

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
