#pragma once
// The hair of the head, one drawing per style, in three layers: the mass
// that stands out behind head and neck, what is left at the sides of a bald
// head, and the hair over the skull.

#include "portrait_head.h"
#include "portrait_kit.h"

namespace keld::assetgen::portrait {

void paintHairBehindNeck(QPainter& p, const Head& head, Noise& noise);
void paintSideHair(QPainter& p, const Head& head, Noise& noise);
void paintHair(QPainter& p, const Head& head, Noise& noise);

}  // namespace keld::assetgen::portrait
