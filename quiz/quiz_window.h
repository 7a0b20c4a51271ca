#pragma once

#include "app/windows.h"

#include <memory>

namespace keld {

// Builds the quiz window hidden and connects its clicks to their handlers.
std::unique_ptr<Form> createQuizWindow(Windows& windows);

}  // namespace keld
