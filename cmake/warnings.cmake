# Warnings for the project's own targets (not for third-party sources such as BLAKE3). CI turns them into
# errors with -DZINTA_WERROR=ON; the build has none.
option(ZINTA_WERROR "Treat the project's warnings as errors" OFF)

function(zinta_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion>
    $<$<BOOL:${ZINTA_WERROR}>:-Werror>)
endfunction()
