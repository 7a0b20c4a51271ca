#pragma once

#include "forms/control_def.h"
#include "forms/form.h"

#include <QPixmap>
#include <memory>

namespace keld {

// Builds the window hidden, every control in its state at creation, stacked
// as the table lists them (topmost first) and chained in tab-index order.
std::unique_ptr<Form> buildForm(const FormDef& def);

// The picture of an image control: a BMP at its own size, or the 32 x 32
// image of an ICO. Each resource is decoded once per program run.
QPixmap loadPicture(std::string_view resource);

QString toQString(std::string_view utf8);

}  // namespace keld
