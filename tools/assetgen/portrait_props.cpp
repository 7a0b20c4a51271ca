/*
 * Draws what a figure holds in its lips. paintProp reads the mouth position from the Head and
 * picks a drawing, and each drawing translates and rotates to lie along the prop's own length. The
 * cigarette and the cigar trail smoke from their tips; the holder has none.
 */
#include "portrait_props.h"

#include "portrait_kit.h"

#include <QPainter>

namespace keld::assetgen::portrait {
namespace {

const QColor paper(240, 238, 232);
const QColor ember(230, 120, 40, 200);

void paintSmoke(QPainter& p, QPointF from)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(230, 230, 230, 70), 0.04));
    QPainterPath smoke;
    smoke.moveTo(from);
    smoke.cubicTo(from.x() + 0.2, from.y() - 0.3, from.x() - 0.1, from.y() - 0.6, from.x() + 0.1, from.y() - 0.9);
    p.drawPath(smoke);
}

// Each prop is drawn along its own length from where the lips hold it, at
// (cx, y).

void paintCigarette(QPainter& p, double cx, double y)
{
    p.save();
    p.translate(cx + 0.2, y);
    // With y growing downwards, a positive angle tips the far end down; the holder's -32 points it
    // upward.
    p.rotate(12);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(QRectF(0, -0.035, 0.55, 0.07));
    p.setBrush(QColor(120, 110, 100));
    p.drawRect(QRectF(0.5, -0.035, 0.06, 0.07));
    p.setBrush(ember);
    p.drawRect(QRectF(0.555, -0.03, 0.03, 0.06));
    p.restore();
    // The tip lies near (cx + 0.77, y + 0.12), which is 0.2 + 0.585 cos 12° across and 0.585 sin
    // 12° down, so the smoke rises from it.
    paintSmoke(p, QPointF(cx + 0.78, y + 0.1));
}

void paintCigar(QPainter& p, double cx, double y)
{
    p.save();
    p.translate(cx + 0.12, y + 0.04);
    p.rotate(16);
    p.setPen(Qt::NoPen);
    QLinearGradient shade(QPointF(0, -0.08), QPointF(0, 0.08));
    shade.setColorAt(0, QColor(150, 96, 56));
    shade.setColorAt(1, QColor(70, 42, 24));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0, -0.085, 0.9, 0.17), 0.08, 0.08);
    p.setBrush(QColor(200, 60, 50));
    p.drawRect(QRectF(0.18, -0.086, 0.1, 0.172));
    p.setBrush(QColor(160, 150, 140));
    p.drawRect(QRectF(0.86, -0.08, 0.06, 0.16));
    p.restore();
    // The cigar's ash end comes to about (cx + 1.0, y + 0.29) after the 16 degree turn, where the
    // smoke starts.
    paintSmoke(p, QPointF(cx + 1.0, y + 0.3));
}

void paintHolder(QPainter& p, double cx, double y)
{
    p.save();
    p.translate(cx + 0.18, y);
    p.rotate(-32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(0, -0.025, 0.75, 0.05));
    p.setBrush(paper);
    p.drawRect(QRectF(0.75, -0.035, 0.35, 0.07));
    p.setBrush(ember);
    p.drawRect(QRectF(1.1, -0.03, 0.03, 0.06));
    p.restore();
}

}  // namespace

void paintProp(QPainter& p, const Head& head)
{
    // The prop follows mouthX, so it moves with a turned head, and it sits 0.02 below the mouth
    // line.
    const double cx = head.mouthX;
    const double y = head.mouthY + 0.02;
    switch (head.figure.prop) {
    case Prop::None:
        return;
    case Prop::Cigarette:
        return paintCigarette(p, cx, y);
    case Prop::Cigar:
        return paintCigar(p, cx, y);
    case Prop::Holder:
        return paintHolder(p, cx, y);
    }
}

}  // namespace keld::assetgen::portrait
