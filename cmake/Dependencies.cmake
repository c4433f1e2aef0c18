# Outside libraries as targets, so that each layer links what it uses:
# orvane_wx (the toolkit's base and core), orvane_wx_xml (its XML classes),
# orvane_wx_html (its HTML window),
# EXPAT::EXPAT (the parser under them) and PkgConfig::CAIRO.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(orvane_wx INTERFACE)
target_include_directories(orvane_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(orvane_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(orvane_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(orvane_wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(wxWidgets 3.2 REQUIRED COMPONENTS xml base)
add_library(orvane_wx_xml INTERFACE)
target_link_libraries(orvane_wx_xml INTERFACE orvane_wx ${wxWidgets_LIBRARIES})

find_package(wxWidgets 3.2 REQUIRED COMPONENTS html core base)
add_library(orvane_wx_html INTERFACE)
target_link_libraries(orvane_wx_html INTERFACE orvane_wx ${wxWidgets_LIBRARIES})

find_package(EXPAT REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
