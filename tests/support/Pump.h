// Lets the toolkit handle what is pending (paints, the system's mouse and
// keys, idle work) from a test, with or without a running event loop.
#pragma once

#include <functional>

namespace TestApp {
// Handles pending events for about `milliseconds`; for waits that have no
// condition to look for (letting a window settle).
void Pump(int milliseconds = 50);
// Handles pending events until `condition` holds, at most `timeoutMs`;
// returns whether it holds.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 3000);
} // namespace TestApp
