#pragma once
// The texture of hair, shared by the hair of the head and the face: a
// shaded mass with loose strands over it, or strands that follow the comb.

#include "portrait_kit.h"

#include <functional>

namespace keld::assetgen::portrait {

// Hair at portrait size reads as strokes about this wide.
constexpr double strandWidth = 0.025;

// Loose strands scattered over the area, each running about (dx, dy).
void strands(QPainter& p, Noise& noise, const QPainterPath& area, QRgb colour, double dx, double dy, int count,
             double width);

// The area filled, lit at its upper left, then strands over it.
void fillHair(QPainter& p, Noise& noise, const QPainterPath& area, QRgb colour, double dx, double dy, int count,
              double width);

// Gives the path of one strand at u (0 .. 1 across the lock), bent by a
// jitter of -1 .. 1.
using StrandAt = std::function<QPainterPath(double u, double jitter)>;

// Strands that follow the comb; they alternate dark grooves and lit ridges so
// the texture reads at portrait size.
void combed(QPainter& p, Noise& noise, const QPainterPath& area, QRgb colour, int count, double width,
            const StrandAt& strandAt);

}  // namespace keld::assetgen::portrait
