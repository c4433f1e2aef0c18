/*
 * Supplies the run-time class information by which IsScreenPaint recognises a ScreenBufferDC.
 */
#include "render/ScreenPaint.h"

wxIMPLEMENT_CLASS(ScreenBufferDC, wxMemoryDC);
