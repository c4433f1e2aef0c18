# Resources the editor reads from its working directory, staged into the
# run directory; everything that runs from there depends on orvane_resources.
file(GLOB ORVANE_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.*)
set(ORVANE_STAGED "")
foreach(res ${ORVANE_RESOURCES})
  get_filename_component(name ${res} NAME)
  add_custom_command(OUTPUT ${ORVANE_RUN_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${res} ${ORVANE_RUN_DIR}/${name}
    DEPENDS ${res} VERBATIM)
  list(APPEND ORVANE_STAGED ${ORVANE_RUN_DIR}/${name})
endforeach()
add_custom_target(orvane_resources ALL DEPENDS ${ORVANE_STAGED})
