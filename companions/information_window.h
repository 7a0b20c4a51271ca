#pragma once

#include "app/windows.h"
#include "forms/control_def.h"

#include <memory>

namespace keld {

// Form6, "Information".
const FormDef& informationWindowDef();
std::unique_ptr<Form> createInformationWindow(Windows& windows);

void ShowInformation(Windows& windows);    // "information" on the quiz window
void CloseInformation(Windows& windows);   // "RETOUR"
void ShowProgrammerNote(Form& information); // "LE PROGRAMMEUR"
void HideProgrammerNote(Form& information); // the note's picture or text
void HideDateLabel(Form& information);      // "2 juin 1998"

}  // namespace keld
