#pragma once

#include "app/windows.h"

namespace keld {

// Sets the application's name, version, icon and interface font, before any
// window is built.
void prepareApplication(Windows& windows);

// Prepares the application and shows the start-up window, the instructions.
// The caller runs the event loop.
void startProgram(Windows& windows);

}  // namespace keld
