#pragma once
// Brings up the editor's application object once for the whole test run:
// the document manager, its template and the main window.
#include "support/Pump.h"

class OrvaneFrame;
class wxDocManager;

namespace TestApp {
OrvaneFrame* Frame();
wxDocManager* DocManager();
// Closes every open document (no save prompt: documents are marked unmodified).
void CloseDocuments();
// Creates a new document through the document manager, as File > New does.
bool NewDocument();
} // namespace TestApp
