#pragma once

#include "app/windows.h"
#include "forms/control_def.h"

#include <memory>

namespace keld {

// Form5, "MODE D'EMPLOI", the start-up window.
const FormDef& instructionsWindowDef();
std::unique_ptr<Form> createInstructionsWindow(Windows& windows);

// "COMMENCER LE QUESTIONNAIRE": hides the instructions and opens the quiz on page 1.
void StartQuiz(Windows& windows);

}  // namespace keld
