# The program's libraries, one per layer, lowest first:
#
#   orvane_model      model/                   the toolkit
#   orvane_shell      app/ but the app object  the toolkit, its XML, expat
#                     (catalogue, font metrics, message boxes, XML helpers)
#   orvane_edit       edit/                    model, shell
#   orvane_render     render/                  model, shell, cairo
#   orvane_musicxml   musicxml/                model, shell
#   orvane_ui         ui/, app/OrvaneApp, app/StateManager: everything, and
#                     the toolkit's HTML window
#
# A layer sees only its own headers and those of the layers it links: no
# library has the source root on its include path; each publishes its folder
# through a link under build/layers/<library>/, so including a header of a
# layer above (or of a sibling such as edit <-> render) does not compile.
# Sources are picked up per folder, so a new file needs no change here.
set(ORVANE_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)

# The application object and start-up sit on top of the editor window.
set(ORVANE_APP_TOP OrvaneApp StateManager)

# Publishes `folder` (all of it, or only the headers named by HEADERS) on
# <library>'s include path, in build/layers/<ROOT or library>/.
function(orvane_publish library folder)
  cmake_parse_arguments(P "" "ROOT" "HEADERS" ${ARGN})
  if(NOT P_ROOT)
    set(P_ROOT ${library})
  endif()
  set(root ${ORVANE_LAYER_DIR}/${P_ROOT})
  file(REMOVE_RECURSE ${root})
  if(DEFINED P_HEADERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${P_HEADERS})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${library} PUBLIC ${root})
endfunction()

# A static library of every source of `folder` (minus EXCLUDE names).
function(orvane_layer library folder)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(name ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${folder}/${name}\\.cpp$")
  endforeach()
  add_library(${library} STATIC ${sources})
  target_link_libraries(${library} PRIVATE orvane_warnings)
endfunction()

orvane_layer(orvane_model model)
orvane_publish(orvane_model model)
target_link_libraries(orvane_model PUBLIC orvane_wx)

orvane_layer(orvane_shell app EXCLUDE Main ${ORVANE_APP_TOP})
file(GLOB ORVANE_SHELL_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.h)
foreach(name ${ORVANE_APP_TOP})
  list(FILTER ORVANE_SHELL_HEADERS EXCLUDE REGEX "/app/${name}\\.h$")
endforeach()
orvane_publish(orvane_shell app HEADERS ${ORVANE_SHELL_HEADERS})
# The shipped catalogue is also compiled in: its texts stand in when
# Language.idm is missing or lacks some (app/LanguageManager).
set(ORVANE_BUILT_IN_CATALOGUE ${CMAKE_BINARY_DIR}/generated/BuiltInCatalogue.cpp)
add_custom_command(OUTPUT ${ORVANE_BUILT_IN_CATALOGUE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/resources/Language.idm
          -DOUTPUT=${ORVANE_BUILT_IN_CATALOGUE} -DSYMBOL=kBuiltInCatalogue -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/Language.idm ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  COMMENT "Compiling in the built-in catalogue")
target_sources(orvane_shell PRIVATE ${ORVANE_BUILT_IN_CATALOGUE})
# The guarded XML loader (app/XmlTree) parses with expat and builds the
# toolkit's XML tree.
target_link_libraries(orvane_shell PUBLIC orvane_wx_xml PRIVATE EXPAT::EXPAT PkgConfig::CAIRO)
# (cairo: app/GlyphSurface measures the music font without a display)
# The version string is compiled into the files that show it.
set(ORVANE_VERSION_DEFINITION ORVANE_VERSION="${PROJECT_VERSION}")
set_property(SOURCE app/CommandLine.cpp ui/AboutDlg.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS ${ORVANE_VERSION_DEFINITION})

orvane_layer(orvane_edit edit)
orvane_publish(orvane_edit edit)
target_link_libraries(orvane_edit PUBLIC orvane_model orvane_shell)

orvane_layer(orvane_render render)
orvane_publish(orvane_render render)
target_link_libraries(orvane_render PUBLIC orvane_model orvane_shell orvane_wx_xml PRIVATE PkgConfig::CAIRO)

orvane_layer(orvane_musicxml musicxml)
orvane_publish(orvane_musicxml musicxml)
target_link_libraries(orvane_musicxml PUBLIC orvane_model orvane_shell orvane_wx_xml)

orvane_layer(orvane_ui ui)
foreach(name ${ORVANE_APP_TOP})
  target_sources(orvane_ui PRIVATE ${CMAKE_SOURCE_DIR}/app/${name}.cpp)
endforeach()
orvane_publish(orvane_ui ui)
set(ORVANE_APP_TOP_HEADERS ${ORVANE_APP_TOP})
list(TRANSFORM ORVANE_APP_TOP_HEADERS REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/app/\\1.h")
orvane_publish(orvane_ui app ROOT orvane_app HEADERS ${ORVANE_APP_TOP_HEADERS})
target_link_libraries(orvane_ui PUBLIC orvane_edit orvane_render orvane_musicxml orvane_wx_html PRIVATE PkgConfig::CAIRO)
# (cairo: the canvas keeps its picture of the visible area on a cairo surface)
