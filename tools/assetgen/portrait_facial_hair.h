#pragma once
// Beards and moustaches, one drawing per style.

#include "portrait_head.h"
#include "portrait_kit.h"

namespace keld::assetgen::portrait {

// The beard first: a moustache lies over it.
void paintFacialHair(QPainter& p, const Head& head, Noise& noise);

}  // namespace keld::assetgen::portrait
