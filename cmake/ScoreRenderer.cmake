# The score document runs the score renderer once render/ScoreRenderer.h is
# in the tree. Checked at configure time (adding render/*.cpp files makes the
# build configure again), so every object is rebuilt when it arrives.
if(EXISTS ${CMAKE_SOURCE_DIR}/render/ScoreRenderer.h)
  target_compile_definitions(orvane_core PUBLIC ORVANE_HAS_SCORE_RENDERER=1)
endif()
