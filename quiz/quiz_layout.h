#pragma once

#include "forms/control_def.h"

namespace keld {

// Form1, the quiz window: its 121 controls, topmost first.
const FormDef& quizWindowDef();

}  // namespace keld
