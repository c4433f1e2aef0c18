# Command-line tools: tools/<name>.cpp becomes build/run/orvane-<name>. The
# font test page is a developer's tool, built only with ORVANE_FONT_TEST_PAGE.
# orvane_programs is what a user runs: the editor and the tools built in this
# configuration (scripts/run.sh builds exactly that).
add_custom_target(orvane_programs)
add_dependencies(orvane_programs orvane)
file(GLOB ORVANE_TOOLS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cpp)
if(NOT ORVANE_FONT_TEST_PAGE)
  list(FILTER ORVANE_TOOLS EXCLUDE REGEX "/font_test_page\\.cpp$")
endif()
foreach(tool ${ORVANE_TOOLS})
  get_filename_component(name ${tool} NAME_WE)
  string(REPLACE "_" "-" exe ${name})
  add_executable(orvane-${exe} ${tool})
  # The tools' shared command-line helpers sit beside them.
  target_include_directories(orvane-${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(orvane-${exe} PRIVATE orvane_render orvane_musicxml PkgConfig::CAIRO orvane_warnings)
  set_target_properties(orvane-${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVANE_RUN_DIR})
  add_dependencies(orvane-${exe} orvane_resources)
  if(NOT name STREQUAL "font_test_page")
    add_dependencies(orvane_programs orvane-${exe})
  endif()
endforeach()
