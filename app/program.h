#pragma once

#include "app/windows.h"

namespace keld {

// Sets the application's name and version and shows the start-up window, the
// instructions. The caller runs the event loop.
void startProgram(Windows& windows);

}  // namespace keld
