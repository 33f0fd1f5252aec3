# Warnings for the project's own targets (not for third-party sources such as BLAKE3). CI turns them into
# errors with -DZINTA_WERROR=ON; the build has none.
option(ZINTA_WERROR "Treat the project's warnings as errors" OFF)

#
# A build that compiles its sources in batches (CMAKE_UNITY_BUILD) shows each file the file-local names of
# the files before it in its batch: -Wshadow, and GCC's -Wsubobject-linkage (which takes the batched files
# for headers), would report what the sources do not say. Such builds leave those two to the file-by-file
# build, which keeps them.
function(zinta_warnings target)
  if(CMAKE_UNITY_BUILD)
    set(file_scope_warnings $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  else()
    set(file_scope_warnings -Wshadow)
  endif()
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic ${file_scope_warnings} -Wconversion -Wno-sign-conversion>
    $<$<BOOL:${ZINTA_WERROR}>:-Werror>)
endfunction()
