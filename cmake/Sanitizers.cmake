# ORVANE_SANITIZE: every target of the tree with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (tests/lsan.supp names the
# desktop libraries' own lifetime allocations). ORVANE_FUZZ implies it: the
# clang tree of scripts/test.sh builds the suite and the fuzz targets at once.
if(ORVANE_FUZZ)
  set(ORVANE_SANITIZE ON)
endif()
if(NOT ORVANE_SANITIZE)
  return()
endif()
set(ORVANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The toolkit's event tables call handlers through casted member pointers,
  # which clang's function sanitizer reports on every dispatch.
  list(APPEND ORVANE_SANITIZER_FLAGS -fno-sanitize=function)
endif()
add_compile_options(${ORVANE_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)
