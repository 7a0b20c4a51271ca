#pragma once
// Draws one portrait from its row of features, in one illustration style for
// all forty: a head-and-shoulders study on a studio backdrop.

#include "figures.h"

#include <QImage>

namespace keld::assetgen {

// Full-colour drawing of exactly figure.width x figure.height pixels, toned
// (sepia, tinted or colour) but not yet reduced to any palette.
QImage paintPortrait(const Figure& figure);

}  // namespace keld::assetgen
