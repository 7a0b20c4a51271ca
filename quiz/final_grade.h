#pragma once

#include "forms/form.h"

namespace keld {

// Shows the one grade label that the final score in SOMME earns.
void ShowFinalGrade(Form& quiz);

}  // namespace keld
