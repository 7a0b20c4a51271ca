/*
 * Implements the shared drawing aids: colour helpers that derive shades from one QRgb, a
 * round-joined pen, path mirroring, a gradient lit from the left, a five-pointed star, and Noise,
 * a linear congruential generator seeded by hashing a string.
 */
#include "portrait_kit.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace keld::assetgen::portrait {

QColor rgb(QRgb c, int alpha)
{
    QColor colour = QColor::fromRgb(c);
    colour.setAlpha(alpha);
    return colour;
}

QColor scaled(QRgb c, double factor, int alpha)
{
    // Each channel is truncated and clamped, and alpha is left unscaled: a channel of 200 at
    // factor 1.5 gives 300 and is clamped to 255.
    const auto channel = [factor](int v) { return std::clamp(static_cast<int>(v * factor), 0, 255); };
    return QColor(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)), alpha);
}

QColor mixed(QRgb a, QRgb b, double t, int alpha)
{
    const auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t); };
    return QColor(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)), alpha);
}

QPen pen(const QColor& colour, double width, Qt::PenCapStyle cap)
{
    QPen p(colour, width);
    p.setCapStyle(cap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QPainterPath mirrored(const QPainterPath& path)
{
    return QTransform::fromScale(-1, 1).map(path);
}

QPainterPath symmetric(const QPainterPath& half)
{
    QPainterPath whole = half;
    // The reversed mirror starts at the mirror of the half's end. When that end lies on the
    // midline, the two paths join without a seam, and closeSubpath meets the half's start again.
    whole.connectPath(mirrored(half).toReversed());
    whole.closeSubpath();
    return whole;
}

QLinearGradient litFromLeft(double left, double right, QRgb colour,
                            std::initializer_list<std::pair<double, double>> stops)
{
    QLinearGradient shade(QPointF(left, 0), QPointF(right, 0));
    for (const auto& [at, brightness] : stops)
        shade.setColorAt(at, scaled(colour, brightness));
    return shade;
}

void drawStar(QPainter& p, QPointF c, double r)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius r and 0.42 r, starting straight up, because y grows
        // downwards.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? r : r * 0.42;
        const QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

Noise::Noise(const QString& seed)
{
    for (QChar ch : seed)
        state_ = state_ * 131u + ch.unicode();
}

double Noise::next()
{
    // Each call advances the state, so the order of calls fixes every value. The top 24 bits
    // divided by 2^24 give a value in [0, 1).
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

}  // namespace keld::assetgen::portrait
