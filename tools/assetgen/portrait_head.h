#pragma once
// Where the features of one head lie, worked out once from its figure.
//
// All drawing is done in head units: the origin lies between the eyes, one
// unit is half the width of an average head, y grows downwards. Light falls
// from the upper left, so the right-hand side of every form is in shade.

#include "figures.h"

#include <QPainterPath>

namespace keld::assetgen::portrait {

// Proportions several features share, in face widths across and face
// lengths down.
constexpr double eyeX = 0.38;        // each eye's centre from the midline
constexpr double crownY = 1.45;      // the top of the skull above the eyes
constexpr double skullSideX = 0.98;  // the side of the skull at the temples

// Brass and gold braid on uniforms and caps.
constexpr QRgb braidGold = 0xD6B048;

struct Head {
    explicit Head(const Figure& figure);

    double eyeCentreX(double side) const { return side * eyeX * fw + shift; }

    const Figure& figure;
    double fw;       // the face's width and length, 1 for an average head
    double fl;
    double shift;    // how far turning the head moves its features sideways
    double noseX;    // the nose and mouth stand out, so they move further
    double mouthX;
    double skullTop;
    QRgb browColour;
    QRgb facialHair;
    double noseTip;
    double mouthY;
    double chinY;
    double neckHalf;
    double shoulderY;
    QPainterPath face;  // the outline of the face, to keep shading and shadows on it
};

}  // namespace keld::assetgen::portrait
