#pragma once
// What a figure holds in the mouth: a cigarette, a cigar or a cigarette in a
// long holder.

#include "portrait_head.h"

class QPainter;

namespace keld::assetgen::portrait {

void paintProp(QPainter& p, const Head& head);

}  // namespace keld::assetgen::portrait
