#pragma once
// Drawing aids shared by every part of a portrait: colours taken from one
// base colour, round pens, mirrored forms and a repeatable noise.

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>

class QPainter;

namespace keld::assetgen::portrait {

QColor rgb(QRgb c, int alpha = 255);
QColor scaled(QRgb c, double factor, int alpha = 255);  // brighter above 1, darker below
QColor mixed(QRgb a, QRgb b, double t, int alpha = 255);
QPen pen(const QColor& colour, double width, Qt::PenCapStyle cap = Qt::RoundCap);

QPainterPath mirrored(const QPainterPath& path);
// A form drawn as its right half from the midline, closed by its mirror image.
QPainterPath symmetric(const QPainterPath& half);

// One colour modelled across a form lit from the left: each stop is a
// position from left to right and the brightness there.
QLinearGradient litFromLeft(double left, double right, QRgb colour,
                            std::initializer_list<std::pair<double, double>> stops);

void drawStar(QPainter& p, QPointF centre, double radius);

// Small deterministic noise, so that strands and grain differ per portrait
// but never between runs.
class Noise {
public:
    explicit Noise(const QString& seed);
    double next();  // 0 .. 1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_ = 2166136261u;
};

}  // namespace keld::assetgen::portrait
