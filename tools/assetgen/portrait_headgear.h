#pragma once
// Caps, hats and headcloths, one drawing per kind. A headcloth frames the
// whole figure: its back hangs behind the shoulders and its front falls over
// the face, so headgear is drawn in three layers.

#include "portrait_head.h"

class QPainter;

namespace keld::assetgen::portrait {

void paintHeadgearBehind(QPainter& p, const Head& head);  // before the body
void paintHeadgear(QPainter& p, const Head& head);        // on the hair
void paintHeadgearOver(QPainter& p, const Head& head);    // over everything else

}  // namespace keld::assetgen::portrait
