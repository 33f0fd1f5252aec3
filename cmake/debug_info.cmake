# CI builds every configuration from scratch, and full debug information was a third of the compile time
# of the optimised builds. With ZINTA_LINE_TABLES_ONLY (set by `make` and scripts/fuzz.sh when CI is set)
# the builds that carry debug information emit line tables only (-g1): backtraces and sanitizer reports
# keep function, file and line, and the generated code is the same.
option(ZINTA_LINE_TABLES_ONLY "Emit only line tables as debug information (faster builds)" OFF)
if(ZINTA_LINE_TABLES_ONLY)
  set(ZINTA_DEBUG_INFO -g1)
else()
  set(ZINTA_DEBUG_INFO -g)
endif()
