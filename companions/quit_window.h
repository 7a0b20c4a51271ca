#pragma once

#include "app/windows.h"
#include "forms/control_def.h"

#include <memory>

namespace keld {

// Form4, "AUREVOIR".
const FormDef& quitWindowDef();
std::unique_ptr<Form> createQuitWindow(Windows& windows);

void AskToQuit(Windows& windows);    // " QUITTER" on the quiz window
void CancelQuit(Windows& windows);   // "NON"
void ConfirmQuit(Windows& windows);  // "OUI"

}  // namespace keld
