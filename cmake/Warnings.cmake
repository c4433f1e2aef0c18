# The warning flags every target of the project compiles with: link
# orvane_warnings (PRIVATE) instead of repeating them.
add_library(orvane_warnings INTERFACE)
target_compile_options(orvane_warnings INTERFACE -Wall -Wextra -Wshadow)
