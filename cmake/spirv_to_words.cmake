# Writes a SPIR-V module (MODULE) as a C++ initializer list of its little-endian 32-bit words (WORDS).
file(READ ${MODULE} bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR remainder "${hex_length} % 8")
if(hex_length EQUAL 0 OR NOT remainder EQUAL 0)
  message(FATAL_ERROR "${MODULE} is not a whole number of 32-bit words")
endif()
string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\3\\2\\1u,\n" words "${bytes}")
file(WRITE ${WORDS} "${words}")
