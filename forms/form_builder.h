#pragma once

#include "forms/control_def.h"
#include "forms/form.h"

#include <QString>
#include <memory>

namespace keld {

// Builds the window hidden, every control in its state at creation, stacked
// as the table lists them (topmost first) and chained in tab-index order.
std::unique_ptr<Form> buildForm(const FormDef& def);

QString toQString(std::string_view utf8);

}  // namespace keld
