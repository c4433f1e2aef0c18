# The music font: composed from lilypond-fonts' Emmentaler by
# tools/make_music_font.py with Debian's own python (python3-fontforge
# imports only there) and staged into the run directory, next to its
# licence (resources/OFL-music-font.txt is staged with the other resources).
set(ORVANE_FONT_PYTHON /usr/bin/python3)
set(ORVANE_FONT_SCRIPT ${CMAKE_SOURCE_DIR}/tools/make_music_font.py)
set(ORVANE_MUSIC_FONT ${ORVANE_RUN_DIR}/OrvaneMusic.ttf)
file(GLOB ORVANE_EMMENTALER /usr/share/lilypond/*/fonts/otf/emmentaler-20.otf)
if(NOT ORVANE_EMMENTALER)
  message(FATAL_ERROR "emmentaler-20.otf not found: run scripts/setup.sh (lilypond-fonts)")
endif()
list(SORT ORVANE_EMMENTALER)
list(GET ORVANE_EMMENTALER -1 ORVANE_EMMENTALER)
add_custom_command(OUTPUT ${ORVANE_MUSIC_FONT}
  COMMAND ${ORVANE_FONT_PYTHON} ${ORVANE_FONT_SCRIPT} ${CMAKE_BINARY_DIR}/OrvaneMusic-new.ttf ${ORVANE_EMMENTALER}
  COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_BINARY_DIR}/OrvaneMusic-new.ttf ${ORVANE_MUSIC_FONT}
  DEPENDS ${ORVANE_FONT_SCRIPT} ${ORVANE_EMMENTALER}
  COMMENT "Building the music font OrvaneMusic.ttf"
  VERBATIM)
add_custom_target(orvane_music_font ALL DEPENDS ${ORVANE_MUSIC_FONT})
# Everything that runs from the run directory already waits for the staged
# resources; the font is one of them.
add_dependencies(orvane_resources orvane_music_font)

