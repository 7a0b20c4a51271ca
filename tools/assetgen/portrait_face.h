#pragma once
// The face itself: ears, modelled skin, marks of age, eyes, brows, nose and
// mouth; and the glasses worn over it.

#include "portrait_head.h"

class QPainter;

namespace keld::assetgen::portrait {

void paintFace(QPainter& p, const Head& head);
void paintGlasses(QPainter& p, const Head& head);

}  // namespace keld::assetgen::portrait
