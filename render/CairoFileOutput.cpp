/*
 * Passes each block cairo produces to the AtomicFile, turning its success flag into cairo's
 * status.
 */
#include "render/CairoFileOutput.h"

#include "app/AtomicFile.h"

cairo_status_t WriteToAtomicFile(void* closure, const unsigned char* data, unsigned int length)
{
    return static_cast<AtomicFile*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
