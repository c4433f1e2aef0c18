# libFuzzer targets, one per reader of outside input: fuzz/<Name>Fuzzer.cpp
# becomes <build>/fuzz/orvane-fuzz-<name>. Built with clang in the
# sanitizer tree of scripts/test.sh (CC=clang CXX=clang++, build-san/),
# where the layer libraries also carry the fuzzer's coverage
# instrumentation; the test suite of that tree links the same libraries.
if(NOT ORVANE_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVANE_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
foreach(layer orvane_model orvane_shell orvane_edit orvane_render orvane_musicxml orvane_ui)
  target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()

file(GLOB ORVANE_FUZZ_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
list(FILTER ORVANE_FUZZ_SUPPORT EXCLUDE REGEX "Fuzzer\\.cpp$")
add_library(orvane_fuzz_support STATIC ${ORVANE_FUZZ_SUPPORT})
target_compile_options(orvane_fuzz_support PRIVATE -fsanitize=fuzzer-no-link)
orvane_publish(orvane_fuzz_support fuzz)
target_link_libraries(orvane_fuzz_support PUBLIC orvane_render orvane_musicxml PRIVATE orvane_warnings)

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
  target_link_libraries(orvane-fuzz-${name} PRIVATE orvane_fuzz_support orvane_warnings)
  target_link_options(orvane-fuzz-${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(orvane-fuzz-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(orvane-fuzz-${name} orvane_resources)
  add_dependencies(orvane_fuzzers orvane-fuzz-${name})
endforeach()
