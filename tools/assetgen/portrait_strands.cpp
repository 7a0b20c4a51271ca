/*
 * Paints hair texture: fillHair fills the area with a diagonal gradient, then calls strands to
 * scatter short lines of jittered brightness. combed instead asks the caller's StrandAt for each
 * strand path, stepping u evenly across the lock. strands and combed save and restore the painter
 * around their clipping, but fillHair leaves its brush set.
 */
#include "portrait_strands.h"

#include <QPainter>

namespace keld::assetgen::portrait {

void strands(QPainter& p, Noise& noise, const QPainterPath& area, QRgb colour, double dx, double dy, int count,
             double width)
{
    p.save();
    p.setClipPath(area);
    const QRectF box = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const double x = noise.range(box.left(), box.right());
        const double y = noise.range(box.top(), box.bottom());
        const double light = noise.range(0.65, 1.35);
        p.setPen(pen(scaled(colour, light, 120), width));
        // The two ends scale independently by 0.7..1.3, so both length and angle vary.
        p.drawLine(QPointF(x, y), QPointF(x + dx * noise.range(0.7, 1.3), y + dy * noise.range(0.7, 1.3)));
    }
    p.restore();
}

void fillHair(QPainter& p, Noise& noise, const QPainterPath& area, QRgb colour, double dx, double dy, int count,
              double width)
{
    p.setPen(Qt::NoPen);
    const QRectF box = area.boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, scaled(colour, 1.15));
    shade.setColorAt(1, scaled(colour, 0.75));
    p.setBrush(shade);
    p.drawPath(area);
    strands(p, noise, area, colour, dx, dy, count, width);
}

void combed(QPainter& p, Noise& noise, const QPainterPath& area, QRgb colour, int count, double width,
            const StrandAt& strandAt)
{
    // Grey and white hair shows its strands more softly than dark hair.
    const double grey = qGray(colour) / 255.0;
    // For example, grey above 0.55 gives contrast 0.35, which puts grooves at 0.825 and ridges at
    // 1.21 of the colour.
    const double contrast = grey > 0.55 ? 0.35 : grey > 0.3 ? 0.6 : 1.0;
    const QColor groove = scaled(colour, 1.0 - 0.5 * contrast, 170);
    const QColor lit = scaled(colour, 1.0 + 0.6 * contrast, 150);
    p.save();
    p.setClipPath(area);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // Each strand lands inside its own 1/count slot.
        const double u = (i + noise.range(0.1, 0.9)) / count;
        // Strands 1, 4, 7 and so on are thinner lit ridges.
        const bool ridge = i % 3 == 1;
        p.setPen(pen(ridge ? lit : groove, ridge ? width * 0.8 : width));
        p.drawPath(strandAt(u, noise.range(-1, 1)));
    }
    p.restore();
}

}  // namespace keld::assetgen::portrait
