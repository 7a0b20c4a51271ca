#pragma once
// The neck, the shoulders and what the figure wears on them, one drawing per
// kind of dress, with its medals, ribbons and gloved hands.

#include "portrait_head.h"

class QPainter;

namespace keld::assetgen::portrait {

void paintDress(QPainter& p, const Head& head);

}  // namespace keld::assetgen::portrait
