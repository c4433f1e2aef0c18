#include "model/PitchRules.h"
