// Lets cairo write its PNG, SVG and PDF streams into an AtomicFile, so that
// the file appears only once complete and a failed write keeps the system's
// reason (cairo itself only says "error while writing to output stream").
#pragma once

#include <cairo.h>

// A cairo_write_func_t: `closure` is the AtomicFile (opened) to write to.
cairo_status_t WriteToAtomicFile(void* closure, const unsigned char* data, unsigned int length);
