// The toolkit's entry point constructs the application object.
#include "app/StateManager.h"

wxIMPLEMENT_APP(StateManager);
