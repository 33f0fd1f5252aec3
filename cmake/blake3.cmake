# BLAKE3's official C implementation, compiled from the sources Debian ships in librust-blake3-dev:
# the portable code plus the x86-64 SIMD kernels, chosen at run time by blake3_dispatch.c.
file(GLOB BLAKE3_SOURCE_DIRS LIST_DIRECTORIES true /usr/share/cargo/registry/blake3-*/c)
list(SORT BLAKE3_SOURCE_DIRS COMPARE NATURAL ORDER DESCENDING)
list(GET BLAKE3_SOURCE_DIRS 0 BLAKE3_DIR)
if(NOT BLAKE3_DIR OR NOT EXISTS "${BLAKE3_DIR}/blake3.h")
  message(FATAL_ERROR "BLAKE3 C sources not found: install the Debian package librust-blake3-dev (scripts/install-deps.sh does)")
endif()
message(STATUS "BLAKE3 sources: ${BLAKE3_DIR}")

set(BLAKE3_SOURCES ${BLAKE3_DIR}/blake3.c ${BLAKE3_DIR}/blake3_dispatch.c ${BLAKE3_DIR}/blake3_portable.c)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  list(APPEND BLAKE3_SOURCES
    ${BLAKE3_DIR}/blake3_sse2_x86-64_unix.S
    ${BLAKE3_DIR}/blake3_sse41_x86-64_unix.S
    ${BLAKE3_DIR}/blake3_avx2_x86-64_unix.S
    ${BLAKE3_DIR}/blake3_avx512_x86-64_unix.S)
else()
  set(BLAKE3_DEFINITIONS BLAKE3_NO_SSE2 BLAKE3_NO_SSE41 BLAKE3_NO_AVX2 BLAKE3_NO_AVX512)
endif()

add_library(blake3 STATIC ${BLAKE3_SOURCES})
target_include_directories(blake3 SYSTEM PUBLIC ${BLAKE3_DIR})
target_compile_definitions(blake3 PRIVATE ${BLAKE3_DEFINITIONS})
set_target_properties(blake3 PROPERTIES POSITION_INDEPENDENT_CODE ON)
