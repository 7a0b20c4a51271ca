/*
 * Derives a Head once from a Figure: the constructor places each feature from the face's width and
 * length, and faceOutline traces the face's right half, which symmetric closes with its mirror
 * image.
 */
#include "portrait_head.h"

#include "portrait_kit.h"

#include <algorithm>
#include <cmath>

namespace keld::assetgen::portrait {
namespace {

QPainterPath faceOutline(const Figure& f, double fw, double fl, double top, double chinY)
{
    const double jawX = 0.8 * fw * f.jaw;
    const double jowl = 0.1 * f.jowls;
    QPainterPath half;
    half.moveTo(0, top);
    half.cubicTo(0.56 * fw, top, 0.9 * fw, -1.2 * fl, 0.94 * fw, -0.7 * fl);
    half.cubicTo(skullSideX * fw, -0.4 * fl, 1.0 * fw, -0.15, skullSideX * fw, 0.1);
    half.cubicTo(0.97 * fw + jowl, 0.45 * fl, jawX + 0.08 + jowl, 0.62 * fl, jawX + jowl * 0.5, 0.9 * fl);
    half.cubicTo(jawX * 0.82, 1.15 * fl, 0.42 * f.chin, chinY, 0, chinY);
    return symmetric(half);
}

}  // namespace

Head::Head(const Figure& f)
    : figure(f),
      fw(f.faceWidth),
      fl(f.faceLength),
      shift(f.turn * 0.12),
      noseX(shift * 1.3),
      mouthX(shift * 1.2),
      skullTop(-crownY * fl),
      browColour(f.browColour ? f.browColour : QRgb(scaled(f.hairColour, 0.8).rgb())),
      facialHair(f.facialHair ? f.facialHair : f.hairColour),
      noseTip(0.46 * f.nose * std::sqrt(fl)),
      mouthY(std::max(0.8 * fl, noseTip + 0.3)),
      chinY(1.32 * fl),
      neckHalf(0.5 * fw * std::max(1.0, f.jaw * 0.92)),
      shoulderY(chinY + 0.5),
      face(faceOutline(f, fw, fl, skullTop, chinY))
{
}

}  // namespace keld::assetgen::portrait
