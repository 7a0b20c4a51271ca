/*
 * Paints beards and moustaches onto a portrait head, in head-relative units where y grows
 * downward. paintFacialHair draws the beard and then the moustache, so a moustache lies over any
 * beard. Each part is picked by a switch on the figure's beard or moustache kind. The shaped
 * styles are built as a half that starts on the midline (x = 0), handed to symmetric, moved across
 * to the head's centre and filled with strands from the shared Noise. Stubble instead paints a
 * gradient shadow clipped to face and jaw, then scatters dots over it.
 */
#include "portrait_facial_hair.h"

#include "portrait_strands.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace keld::assetgen::portrait {
namespace {

// ---- beards -----------------------------------------------------------------

// The shadow of a shaved beard, and its grain.
void paintStubble(QPainter& p, const Head& head, Noise& noise)
{
    const double fw = head.fw;
    const double fl = head.fl;
    const QRgb hair = head.facialHair;
    // Saving here lets restore undo the face clip, the narrower jaw clip added below, and the pen
    // and brush, so the caller's painter comes back unchanged.
    p.save();
    p.setClipPath(head.face);
    p.setPen(Qt::NoPen);
    // The jaw runs from beyond the cheek at 0.3 face lengths, in to just under the nose tip,
    // across, and out again. It then drops to y = 3, far below any chin, so the face clip alone
    // trims its sides and bottom.
    QPainterPath jaw;
    jaw.moveTo(-1.2 * fw, 0.3 * fl);
    jaw.quadTo(-0.55 * fw, 0.5 * fl, -0.3 * fw, head.noseTip + 0.02);
    jaw.lineTo(0.3 * fw, head.noseTip + 0.02);
    jaw.quadTo(0.55 * fw, 0.5 * fl, 1.2 * fw, 0.3 * fl);
    jaw.lineTo(1.2 * fw, 3);
    jaw.lineTo(-1.2 * fw, 3);
    jaw.closeSubpath();
    // The gradient is centred 0.2 below the mouth with radius 1.1. Alpha falls from 120 at the
    // centre to 100 at 0.75 of the radius and to 40 at the edge, so the shadow thins towards the
    // cheeks.
    QRadialGradient shadow(QPointF(head.shift, head.mouthY + 0.2), 1.1);
    shadow.setColorAt(0, rgb(hair, 120));
    shadow.setColorAt(0.75, rgb(hair, 100));
    shadow.setColorAt(1, rgb(hair, 40));
    p.setBrush(shadow);
    p.drawPath(jaw);
    // Intersecting with the jaw keeps each grain dot inside both the face and the shaved area.
    p.setClipPath(jaw, Qt::IntersectClip);
    // The dots span ±fw across and run from 0.3 face lengths down to the chin. Every fourth one (i
    // = 0, 4, 8 …, 225 of the 900) takes a fixed grey instead of the hair colour.
    for (int i = 0; i < 900; ++i) {
        const QPointF at(noise.range(-1.0, 1.0) * fw, noise.range(0.3 * fl, head.chinY));
        const bool grey = i % 4 == 0;
        p.setBrush(grey ? QColor(170, 166, 160, 170) : rgb(hair, 150));
        p.drawEllipse(at, 0.014, 0.014);
    }
    p.restore();
}

// A thin straggling beard hanging from the chin.
void paintWispyBeard(QPainter& p, const Head& head, Noise& noise)
{
    const double chinY = head.chinY;
    const double cx = head.shift;
    QPainterPath half;
    // The half starts 0.12 above the chin on the midline, swells to about 0.12–0.14 out, and
    // narrows to a tip 0.72 below the chin.
    half.moveTo(0, chinY - 0.12);
    half.quadTo(0.14, chinY - 0.1, 0.12, chinY + 0.1);
    half.quadTo(0.08, chinY + 0.45, 0.02, chinY + 0.7);
    half.lineTo(0, chinY + 0.72);
    QPainterPath area = symmetric(half);
    area.translate(cx, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(head.facialHair, 170));
    p.drawPath(area);
    strands(p, noise, area, head.facialHair, 0.0, 0.3, 40, 0.02);
    // A few hairs at the corners of the mouth as well.
    p.setPen(pen(rgb(head.facialHair, 150), 0.02));
    // There is one short stroke at each mouth corner, 0.24–0.26 from the head's centre, running
    // 0.28 down from just under the mouth.
    for (double sx : {-1.0, 1.0})
        p.drawLine(QPointF(cx + sx * 0.24, head.mouthY + 0.02), QPointF(cx + sx * 0.26, head.mouthY + 0.3));
}

QPainterPath goateeHalf(const Head& head)
{
    const double y = head.mouthY;
    QPainterPath half;
    half.moveTo(0, y + 0.08);
    half.quadTo(0.2, y + 0.06, 0.3, y + 0.12);
    half.cubicTo(0.32, head.chinY, 0.16, head.chinY + 0.22, 0, head.chinY + 0.26);
    return half;
}

// This is wider at the lip than the goatee (0.42 out) and ends lower, 0.42 below the chin, which
// gives the pointed tip.
QPainterPath pointedBeardHalf(const Head& head)
{
    const double y = head.mouthY;
    QPainterPath half;
    half.moveTo(0, y + 0.08);
    half.quadTo(0.3, y + 0.04, 0.42, y + 0.02);
    half.cubicTo(0.5, head.chinY - 0.1, 0.2, head.chinY + 0.25, 0, head.chinY + 0.42);
    return half;
}

QPainterPath fullBeardHalf(const Head& head)
{
    const double y = head.mouthY;
    const double fw = head.fw;
    QPainterPath half;
    half.moveTo(0, y + 0.07);
    half.quadTo(0.25, y + 0.02, 0.38, y - 0.06);
    half.quadTo(0.6 * fw, y - 0.05, 0.78 * fw, 0.3);
    half.lineTo(0.97 * fw, 0.25);
    half.cubicTo(1.0 * fw, 0.9, 0.7, head.chinY + 0.3, 0, head.chinY + 0.32);
    return half;
}

// A beard grown to a shape: goatee, pointed or full.
void paintShapedBeard(QPainter& p, const Head& head, Noise& noise, const QPainterPath& half)
{
    QPainterPath area = symmetric(half);
    area.translate(head.shift, 0);
    fillHair(p, noise, area, head.facialHair, 0.0, 0.1, 120, strandWidth);
}

void paintBeard(QPainter& p, const Head& head, Noise& noise)
{
    // For None, nothing is painted. Each other case returns the void call directly.
    switch (head.figure.beard) {
    case Beard::None:
        return;
    case Beard::Stubble:
        return paintStubble(p, head, noise);
    case Beard::Wispy:
        return paintWispyBeard(p, head, noise);
    case Beard::Goatee:
        return paintShapedBeard(p, head, noise, goateeHalf(head));
    case Beard::Pointed:
        return paintShapedBeard(p, head, noise, pointedBeardHalf(head));
    case Beard::Full:
        return paintShapedBeard(p, head, noise, fullBeardHalf(head));
    }
}

// ---- moustaches -------------------------------------------------------------
// Each is drawn as its right half, from just under the nose (top) to the lip
// (y).

QPainterPath toothbrushHalf(double top, double y)
{
    // This shape is near-rectangular, about 0.11–0.12 wide, hugging the midline from top to just
    // above the lip.
    QPainterPath half;
    half.moveTo(0, top - 0.01);
    half.lineTo(0.11, top);
    half.lineTo(0.12, y - 0.02);
    half.lineTo(0, y - 0.01);
    return half;
}

QPainterPath smallHalf(double top, double y)
{
    QPainterPath half;
    // Unlike the other halves, it starts 0.03 off the midline rather than on it.
    half.moveTo(0.03, top + 0.04);
    half.quadTo(0.16, top + 0.03, 0.26, y - 0.04);
    half.quadTo(0.14, y - 0.04, 0.03, y - 0.03);
    return half;
}

QPainterPath trimHalf(double top, double y)
{
    QPainterPath half;
    half.moveTo(0, top + 0.01);
    half.quadTo(0.2, top, 0.3, y + 0.02);
    half.quadTo(0.16, y - 0.02, 0, y - 0.01);
    return half;
}

QPainterPath droopingHalf(double top, double y)
{
    QPainterPath half;
    half.moveTo(0, top);
    // Its outer end hangs 0.16 below the lip line before curling back in along the lip.
    half.cubicTo(0.22, top - 0.02, 0.34, y - 0.05, 0.38, y + 0.16);
    half.quadTo(0.3, y + 0.05, 0.18, y + 0.01);
    half.lineTo(0, y);
    return half;
}

QPainterPath bushyHalf(double top, double y)
{
    QPainterPath half;
    half.moveTo(0, top - 0.02);
    half.cubicTo(0.25, top - 0.06, 0.42, y - 0.1, 0.46, y + 0.06);
    half.quadTo(0.3, y + 0.03, 0.15, y + 0.04);
    half.lineTo(0, y + 0.02);
    return half;
}

QPainterPath walrusHalf(double top, double y)
{
    QPainterPath half;
    half.moveTo(0, top - 0.03);
    // The widest and lowest half: it reaches 0.52 out and 0.3 below the lip, and returns along a
    // lower edge 0.1 under the lip.
    half.cubicTo(0.3, top - 0.08, 0.5, y - 0.12, 0.52, y + 0.3);
    half.quadTo(0.4, y + 0.22, 0.3, y + 0.14);
    half.quadTo(0.15, y + 0.1, 0, y + 0.1);
    return half;
}

QPainterPath moustacheHalf(Moustache kind, double top, double y)
{
    // None, and any value not listed, fall through to the empty path after the switch.
    switch (kind) {
    case Moustache::None:
        break;
    case Moustache::Toothbrush:
        return toothbrushHalf(top, y);
    case Moustache::Small:
        return smallHalf(top, y);
    case Moustache::Trim:
        return trimHalf(top, y);
    case Moustache::Drooping:
        return droopingHalf(top, y);
    case Moustache::Bushy:
        return bushyHalf(top, y);
    case Moustache::Walrus:
        return walrusHalf(top, y);
    }
    return {};
}

// Hairs of a large moustache fanning out from under the nose.
void paintFannedHairs(QPainter& p, const Head& head, Noise& noise, const QPainterPath& area)
{
    // The strands are placed about mouthX, not head.shift. The box comes from the already scaled
    // and placed area, so a bigger moustache fans wider.
    const double cx = head.mouthX;
    const QRectF box = area.boundingRect();
    combed(p, noise, area, head.facialHair, 26, 0.022, [&](double u, double j) {
        // Strands with u below 0.5 go to the left and the rest to the right. Example with box
        // width 0.8: an outer strand (a = 1) ends at cx ± 0.47 on the box bottom, while a centre
        // one (a = 0) ends at cx ± 0.08, 0.12 above the bottom.
        const double side = u < 0.5 ? -1.0 : 1.0;
        const double a = std::abs(u - 0.5) * 2;  // 0 centre .. 1 outer end
        QPainterPath strand;
        strand.moveTo(cx + side * (0.03 + 0.25 * a * box.width() / 2), box.top() + 0.02);
        strand.quadTo(cx + side * (0.1 + 0.7 * a * box.width() / 2), box.top() + 0.15 + j * 0.02,
                      cx + side * (0.08 + 0.98 * a * box.width() / 2), box.bottom() - (1 - a) * 0.12);
        return strand;
    });
}

void paintMoustache(QPainter& p, const Head& head, Noise& noise)
{
    const Figure& f = head.figure;
    if (f.moustache == Moustache::None)
        return;
    // The moustache starts 0.05 below the nose tip.
    const double top = head.noseTip + 0.05;
    QPainterPath area = symmetric(moustacheHalf(f.moustache, top, head.mouthY));
    // The transforms apply to points in reverse order: shift up by top, scale about the origin,
    // then shift back. The scaling therefore fixes the line y = top and x = 0. With size 1.5, a
    // point at (0.3, top + 0.1) goes to (0.45, top + 0.15). It is done before the move to mouthX,
    // so the scaling stays centred on the midline.
    area = QTransform::fromTranslate(0, top).scale(f.moustacheSize, f.moustacheSize).translate(0, -top).map(area);
    area.translate(head.mouthX, 0);
    // Its shadow on the lip keeps a pale moustache apart from pale skin.
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(f.skin, 0.45, 150));
    // The shadow is painted first and offset 0.015 right and 0.04 down, so the hair leaves only
    // its lower edge showing.
    p.drawPath(area.translated(0.015, 0.04));
    const bool droop = f.moustache == Moustache::Walrus || f.moustache == Moustache::Drooping;
    // The two hanging kinds get twice the dy of the others.
    fillHair(p, noise, area, head.facialHair, 0.0, droop ? 0.14 : 0.07, 90, strandWidth);
    // Fanned hairs are added only when the size exceeds 1.
    if (f.moustacheSize > 1.0)
        paintFannedHairs(p, head, noise, area);
}

}  // namespace

void paintFacialHair(QPainter& p, const Head& head, Noise& noise)
{
    // Beard first, then moustache, so the moustache is painted over any beard.
    paintBeard(p, head, noise);
    paintMoustache(p, head, noise);
}

}  // namespace keld::assetgen::portrait
