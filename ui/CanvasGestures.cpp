// Mouse and keyboard gestures of the score canvas.
#include "ui/OrvaneCanvas.h"

void OrvaneCanvas::ClearSelection() {}
