/*
 * Paints the studio backdrop under the figure and, once drawing ends, tones the finished image
 * pixel by pixel. Each pixel takes the chosen toning, a vignette that darkens towards the corners,
 * and grain from a Noise seeded per portrait.
 */
#include "portrait_print.h"

#include "portrait_kit.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace keld::assetgen::portrait {
namespace {

int luminance(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

struct Channels {
    double r;
    double g;
    double b;
};

Channels toned(QRgb c, Tone tone)
{
    const double l = luminance(c);
    double r = qRed(c);
    double g = qGreen(c);
    double b = qBlue(c);
    switch (tone) {
    case Tone::Colour:
        break;
    case Tone::Tinted:
        r = l + (r - l) * 0.45 + 3;
        g = l + (g - l) * 0.45 + 1;
        b = l + (b - l) * 0.45 - 3;
        break;
    case Tone::Sepia: {
        // Luminance alone drives sepia, through a different curve for each channel. At l 128, red
        // comes to 142, green to 119 and blue to 84.
        const double t = l / 255.0;
        r = 255 * std::pow(t, 0.85);
        g = 255 * std::pow(t, 1.0) * 0.93;
        b = 255 * std::pow(t, 1.25) * 0.78;
        break;
    }
    case Tone::Grey:
        r = g = b = l;
        break;
    }
    return {r, g, b};
}

}  // namespace

void paintBackdrop(QPainter& p, const Figure& f, QSizeF size)
{
    QRadialGradient backdrop(QPointF(size.width() * 0.35, size.height() * 0.3), size.height() * 0.9);
    backdrop.setColorAt(0, scaled(f.background, 1.18));
    backdrop.setColorAt(1, scaled(f.background, 0.7));
    p.fillRect(QRectF(QPointF(0, 0), size), backdrop);
}

QImage tone(const QImage& drawing, const Figure& f)
{
    // RGB32 lets each scanLine be read and written as one QRgb per pixel.
    QImage out = drawing.convertToFormat(QImage::Format_RGB32);
    // The grain draws one value per pixel in row order, so every run gives the same grain.
    Noise grain(f.slot + "grain");
    // Old prints are grainier than later colour ones.
    const bool coarse = f.tone == Tone::Sepia || f.tone == Tone::Grey;
    const double cx = out.width() / 2.0;
    const double cy = out.height() / 2.0;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const Channels c = toned(line[x], f.tone);
            const double dx = (x - cx) / cx;
            const double dy = (y - cy) / cy;
            // Half the squared distance from the centre is capped at 1. The centre keeps full
            // brightness, an edge midpoint drops to 0.92 and a corner to 0.78.
            const double vignette = 1.0 - 0.22 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2.0), 1.5);
            // The same noise is added to all three channels, so the grain carries no colour.
            const double noise = coarse ? grain.range(-5, 5) : grain.range(-1.5, 1.5);
            const auto channel = [&](double v) {
                return std::clamp(static_cast<int>(std::lround(v * vignette + noise)), 0, 255);
            };
            line[x] = qRgb(channel(c.r), channel(c.g), channel(c.b));
        }
    }
    return out;
}

}  // namespace keld::assetgen::portrait
