#pragma once
// What is worn over the dress: medals, service ribbons, epaulettes, general's
// stars, a lapel badge, and gloved hands crossed at the bottom of the frame.

#include "portrait_head.h"

class QPainter;

namespace keld::assetgen::portrait {

void paintDecorations(QPainter& p, const Head& head);

}  // namespace keld::assetgen::portrait
