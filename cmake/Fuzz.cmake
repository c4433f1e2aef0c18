# libFuzzer targets, one per reader of outside input: fuzz/<Name>Fuzzer.cpp
# becomes <build>/fuzz/orvane-fuzz-<name>. Built in their own tree with clang
# (tests/extra/fuzz.sh: CC=clang CXX=clang++, build-fuzz/); the core library
# there carries the fuzzer's coverage instrumentation and the sanitizers.
if(NOT ORVANE_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVANE_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

# The toolkit's event tables call handlers through casted member pointers,
# which clang's function sanitizer reports on every dispatch.
set(ORVANE_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize=function
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_compile_options(orvane_core PUBLIC -fsanitize=fuzzer-no-link ${ORVANE_FUZZ_SANITIZERS})
target_link_options(orvane_core PUBLIC -fsanitize=address,undefined)

file(GLOB ORVANE_FUZZ_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
list(FILTER ORVANE_FUZZ_SUPPORT EXCLUDE REGEX "Fuzzer\\.cpp$")
add_library(orvane_fuzz_support STATIC ${ORVANE_FUZZ_SUPPORT})
target_compile_options(orvane_fuzz_support PRIVATE ${ORVANE_WARNINGS})
target_compile_definitions(orvane_fuzz_support PRIVATE ORVANE_RUN_DIR="${ORVANE_RUN_DIR}")
target_link_libraries(orvane_fuzz_support PUBLIC orvane_core)

file(GLOB ORVANE_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzzer.cpp)
# The MusicXML target needs the importer and exporter in the tree.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/musicxml/MusicXMLImporter.h)
  list(FILTER ORVANE_FUZZERS EXCLUDE REGEX "/MusicXmlFuzzer\\.cpp$")
endif()
add_custom_target(orvane_fuzzers)
foreach(source ${ORVANE_FUZZERS})
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "Fuzzer$" "" name ${name})
  string(TOLOWER ${name} name)
  add_executable(orvane-fuzz-${name} ${source})
  target_compile_options(orvane-fuzz-${name} PRIVATE ${ORVANE_WARNINGS})
  target_link_libraries(orvane-fuzz-${name} PRIVATE orvane_fuzz_support)
  target_link_options(orvane-fuzz-${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(orvane-fuzz-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(orvane-fuzz-${name} orvane_resources)
  add_dependencies(orvane_fuzzers orvane-fuzz-${name})
endforeach()
