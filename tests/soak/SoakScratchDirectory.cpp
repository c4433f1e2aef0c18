// The soak target is built from its own files and the shared test support;
// the scratch directory the support's fixtures use lives with the render
// tests, so it is compiled in from there.
#include "render/ScratchDirectory.cpp"
