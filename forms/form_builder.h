#pragma once

#include "forms/control_def.h"
#include "forms/form.h"
#include "forms/resources.h"

namespace keld {

// Builds the window's controls into `form`, which stays hidden: every control
// in its state at creation, stacked as the table lists them (topmost first)
// and chained in tab-index order.
void buildForm(Form& form, const FormDef& def, WindowResources& resources);

}  // namespace keld
