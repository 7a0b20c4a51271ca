/*
 * Paints each kind of headgear in head units, chosen by figure.headgear. Hats are built back to
 * front by paintHeadgear: the underside of a brim, the crown shaded by a gradient, details clipped
 * to the crown, the front of the brim, and last castBrimShadow darkening the face below. The
 * keffiyeh is split instead: paintHeadgearBehind paints its back before the body,
 * paintHeadgearOver paints its front and cord after everything else, and paintHeadgear draws
 * nothing for it. Hats tilted by hatTilt restore the painter before casting the shadow, so the
 * shadow is never tilted.
 */
#include "portrait_headgear.h"

#include "portrait_kit.h"

#include <QPainter>
#include <QRadialGradient>

namespace keld::assetgen::portrait {
namespace {

// ---- what every brim or peak shares -----------------------------------------

// The shadow a brim or peak casts on the face: dark at fadeFrom, gone by
// fadeTo, painted over the band from top down depth.
void castBrimShadow(QPainter& p, const Head& head, double fadeFrom, double fadeTo, int alpha, double top,
                    double depth)
{
    // The face clip is set between save and restore, so it ends with the shadow and the painter's
    // clip is left as it was.
    p.save();
    p.setClipPath(head.face);
    // Qt's default pad spread holds the end colours, so the band is at full alpha above fadeFrom
    // and clear below fadeTo. On a kepi the band runs from bottom + 0.25 to bottom + 0.65 and has
    // faded out by bottom + 0.6.
    QLinearGradient shadow(QPointF(0, fadeFrom), QPointF(0, fadeTo));
    shadow.setColorAt(0, QColor(0, 0, 0, alpha));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawRect(QRectF(-2, top, 4, depth));
    p.restore();
}

// The underside of a brim, seen behind the crown.
void paintBrimUnderside(QPainter& p, const QPainterPath& under, QRgb felt, double shade)
{
    // The pen set here stays on the painter after the call, and paintHat relies on it to draw its
    // crown and brim without outlines.
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(felt, shade));
    p.drawPath(under);
}

// The front of a brim, over the crown, lit from the left across its width.
void paintBrimFront(QPainter& p, const QPainterPath& brim, double halfWidth, QRgb felt, double lit)
{
    // Draws with whatever pen is current: none in paintHat, and a dark outline that paintSoftCap
    // sets just before. Brightness falls from lit at the left edge to 0.7 at the right.
    p.setBrush(litFromLeft(-halfWidth, halfWidth, felt, {{0, lit}, {1, 0.7}}));
    p.drawPath(brim);
}

// ---- kepis ------------------------------------------------------------------

// The band embroidered with oak leaves: two rows on a marshal's kepi.
void paintOakLeaves(QPainter& p, const Head& head, double bottom, double halfWidth, int rows)
{
    // A seed of its own, slot plus "leaves", gives each portrait the same leaves on every run and
    // leaves the figure's shared noise untouched. Each leaf takes four values in turn: x jitter, y
    // jitter, angle and brightness.
    const QColor gold = rgb(braidGold);
    Noise leaves(head.figure.slot + "leaves");
    for (int r = 0; r < rows; ++r) {
        // Rows climb in steps of 0.2 from 0.14 above the bottom. A marshal's two rows sit at
        // bottom - 0.14 and bottom - 0.34, both inside his band, which reaches up to bottom - 0.5.
        const double y = bottom - 0.14 - r * 0.2;
        for (double x = -halfWidth; x <= halfWidth; x += 0.11) {
            p.save();
            p.translate(x + leaves.range(-0.02, 0.02), y + leaves.range(-0.03, 0.03));
            p.rotate(leaves.range(-60, 60));
            p.setBrush(gold.lighter(static_cast<int>(leaves.range(85, 125))));
            p.drawEllipse(QPointF(0, 0), 0.07, 0.035);
            p.restore();
        }
    }
}

void paintKepiBand(QPainter& p, const Head& head, double bottom, double bandTop, double top, double halfWidth,
                   bool marshal)
{
    // The dark rect reaches 2 units below bandTop, and paintKepi's clip ends it at the kepi's
    // lower edge.
    p.setBrush(QColor(22, 22, 26));
    p.drawRect(QRectF(-2, bandTop, 4, 2));
    paintOakLeaves(p, head, bottom, halfWidth, marshal ? 2 : 1);
    p.setPen(pen(rgb(braidGold), 0.035));
    p.drawLine(QPointF(-2, bandTop), QPointF(2, bandTop));
    // Soutache braid up the crown.
    p.setPen(pen(rgb(braidGold, marshal ? 200 : 120), 0.025));
    for (double x : {-0.5, 0.0, 0.5})
        p.drawLine(QPointF(x, bandTop), QPointF(x * 0.85, top));
    if (marshal) {
        p.setPen(pen(rgb(braidGold), 0.03));
        for (int i = 1; i <= 2; ++i)
            p.drawLine(QPointF(-2, bandTop - i * 0.1), QPointF(2, bandTop - i * 0.1));
    }
}

// The peak, a dark crescent seen from the front.
void paintKepiPeak(QPainter& p, double bottom, double halfWidth)
{
    const double bw = halfWidth;
    QPainterPath peak;
    // The upper edge sags to bottom + 0.07 at the midline, half its control offset of 0.14, while
    // the lower edge reaches bottom + 0.34. Together they make a crescent between tips at 0.92 of
    // the half width.
    peak.moveTo(-bw * 0.92, bottom);
    peak.quadTo(0, bottom + 0.14, bw * 0.92, bottom);
    peak.quadTo(bw * 0.55, bottom + 0.32, 0, bottom + 0.34);
    peak.quadTo(-bw * 0.55, bottom + 0.32, -bw * 0.92, bottom);
    QLinearGradient peakShade(QPointF(0, bottom), QPointF(0, bottom + 0.34));
    peakShade.setColorAt(0, QColor(90, 90, 96));
    peakShade.setColorAt(0.4, QColor(24, 24, 28));
    peakShade.setColorAt(1, QColor(8, 8, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(peakShade);
    p.drawPath(peak);
    p.setPen(pen(rgb(braidGold), 0.03));
    p.drawLine(QPointF(-bw * 0.95, bottom - 0.03), QPointF(bw * 0.95, bottom - 0.03));
}

void paintKepi(QPainter& p, const Head& head, bool marshal)
{
    // The crown stands one unit above a bottom edge that lies 0.74 face lengths above the eyes. It
    // tapers from fw to 0.8 fw, so with fw 1 it narrows from x ±1 to ±0.8.
    const double bottom = -0.74 * head.fl;
    const double top = bottom - 1.0;
    const double bw = 1.0 * head.fw;
    const double tw = 0.8 * head.fw;
    QPainterPath body;
    body.moveTo(-bw, bottom);
    body.lineTo(-tw, top);
    body.quadTo(0, top - 0.08, tw, top);
    body.lineTo(bw, bottom);
    // The lower edge bows down to bottom + 0.07 at the midline, the same as the peak's upper edge,
    // so no gap opens between them.
    body.quadTo(0, bottom + 0.14, -bw, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(litFromLeft(-bw, bw, head.figure.hatColour, {{0, 1.6}, {0.35, 1.2}, {1, 0.65}}));
    p.drawPath(body);
    const double bandTop = bottom - (marshal ? 0.5 : 0.32);
    p.save();
    // The band and braid are drawn as wide rects and lines, and this clip keeps them inside the
    // crown.
    p.setClipPath(body);
    paintKepiBand(p, head, bottom, bandTop, top, bw, marshal);
    p.restore();
    if (!marshal) {
        // A general's stars above the band.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 228, 206));
        for (double x : {-0.2, 0.2})
            drawStar(p, QPointF(x, bandTop - 0.24), 0.12);
    }
    // The peak is drawn after the band, so it covers the band's lower edge.
    paintKepiPeak(p, bottom, bw);
    castBrimShadow(p, head, bottom + 0.25, bottom + 0.6, 90, bottom + 0.25, 0.4);
}

// ---- brimmed hats -----------------------------------------------------------

// A fedora, its brim dipping over the eyes, or a wide-brimmed hat.
void paintHat(QPainter& p, const Head& head, bool wide)
{
    const QRgb felt = head.figure.hatColour;
    p.save();
    // QPainter::rotate takes degrees and turns about the origin between the eyes.
    p.rotate(head.figure.hatTilt);
    const double brimY = -0.9 * head.fl;
    const double crownTop = brimY - (wide ? 1.05 : 1.15);
    const double cw = wide ? 0.98 : 0.95;
    const double brimW = wide ? 1.95 : 1.6;
    QPainterPath brimBack;
    brimBack.addEllipse(QPointF(0, brimY), brimW, wide ? 0.26 : 0.22);
    paintBrimUnderside(p, brimBack, felt, 0.7);
    QPainterPath crown;
    crown.moveTo(-cw, brimY);
    crown.cubicTo(-cw * 1.02, crownTop + 0.4, -cw * 0.8, crownTop, -0.3, crownTop + (wide ? 0 : 0.06));
    // The fedora's quad sags to crownTop + 0.14 at the midline, 0.08 below its ends. The wide
    // hat's top instead bulges 0.025 above crownTop.
    if (wide) {
        crown.quadTo(0, crownTop - 0.05, 0.3, crownTop);
    } else {
        // The fedora's pinched front.
        crown.quadTo(0, crownTop + 0.22, 0.3, crownTop + 0.06);
    }
    crown.cubicTo(cw * 0.8, crownTop, cw * 1.02, crownTop + 0.4, cw, brimY);
    crown.closeSubpath();
    p.setBrush(litFromLeft(-cw, cw, felt, {{0, 1.6}, {0.35, 1.2}, {1, 0.6}}));
    p.drawPath(crown);
    // Ribbon.
    p.save();
    p.setClipPath(crown);
    p.setBrush(scaled(felt, 0.45));
    p.drawRect(QRectF(-2, brimY - 0.28, 4, 0.24));
    p.restore();
    QPainterPath brim;
    brim.moveTo(-brimW, brimY);
    // With both controls at the same depth, the lower edge dips by 0.75 of that depth at the
    // midline: 0.315 for the fedora and 0.26 for the wide hat. The upper edge dips only 0.09,
    // which leaves a crescent.
    brim.cubicTo(-brimW * 0.6, brimY + (wide ? 0.35 : 0.42), brimW * 0.6, brimY + (wide ? 0.35 : 0.42), brimW, brimY);
    brim.cubicTo(brimW * 0.5, brimY + 0.12, -brimW * 0.5, brimY + 0.12, -brimW, brimY);
    paintBrimFront(p, brim, brimW, felt, 1.5);
    p.restore();
    // Cast after restore, so the shadow lies level even under a tilted hat.
    castBrimShadow(p, head, brimY + 0.2, brimY + 0.75, 120, brimY, 0.8);
}

// The creases of a soft crown, a lit dent, and its band.
void paintSoftCrownDetail(QPainter& p, const QPainterPath& crown, QRgb felt, double top, double bottom)
{
    p.save();
    p.setClipPath(crown);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(scaled(felt, 0.5, 190), 0.045));
    QPainterPath crease;
    // The middle crease starts at (-0.05, top + 0.16), the low point of the dent that softCrown
    // traces.
    crease.moveTo(-0.05, top + 0.16);
    crease.cubicTo(-0.02, top + 0.4, 0.1, top + 0.5, 0.05, bottom - 0.3);
    p.drawPath(crease);
    crease = QPainterPath();
    crease.moveTo(-0.7, top + 0.2);
    crease.quadTo(-0.55, top + 0.45, -0.7, bottom - 0.3);
    p.drawPath(crease);
    crease = QPainterPath();
    crease.moveTo(0.55, top + 0.12);
    crease.quadTo(0.45, top + 0.4, 0.62, bottom - 0.35);
    p.drawPath(crease);
    p.setPen(pen(scaled(felt, 1.5, 110), 0.04));
    // drawArc takes sixteenths of a degree. This arc starts at 90 degrees, the top of the ellipse,
    // and sweeps 70 degrees anticlockwise over the dent's upper left edge, where the light from
    // the left falls.
    p.drawArc(QRectF(-0.85, top + 0.1, 0.7, 0.6), 90 * 16, 70 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(felt, 0.45));
    QPainterPath band;
    // The band reaches bottom + 0.1, below the crown's edge at bottom + 0.05, so the crown clip
    // gives the band its lower outline.
    band.moveTo(-1.2, bottom - 0.28);
    band.quadTo(0, bottom - 0.2, 1.2, bottom - 0.3);
    band.lineTo(1.2, bottom + 0.1);
    band.lineTo(-1.2, bottom + 0.1);
    band.closeSubpath();
    p.drawPath(band);
    p.restore();
}

QPainterPath softCrown(const Head& head, double top, double bottom)
{
    const double fw = head.fw;
    QPainterPath crown;
    crown.moveTo(-1.0 * fw, bottom + 0.05);
    crown.cubicTo(-1.08 * fw, bottom - 0.4, -0.98 * fw, top + 0.12, -0.55, top + 0.02);
    crown.quadTo(-0.25, top - 0.06, -0.05, top + 0.16);  // the dent in the top
    crown.quadTo(0.2, top - 0.02, 0.5, top + 0.06);
    // The right side swells further out and ends at 1.02 fw against the left's 1.0 fw, which makes
    // the crown lopsided.
    crown.cubicTo(0.95 * fw, top + 0.14, 1.1 * fw, bottom - 0.45, 1.02 * fw, bottom + 0.05);
    crown.closeSubpath();
    return crown;
}

// A battered soft felt hat: a dented, lopsided crown and a brim that droops
// all round, worn pulled down to the brows.
void paintSoftCap(QPainter& p, const Head& head)
{
    const double fw = head.fw;
    const QRgb felt = head.figure.hatColour;
    p.save();
    p.rotate(head.figure.hatTilt);
    const double bottom = -0.86 * head.fl;
    const double top = bottom - 0.95;
    QPainterPath under;
    // The droop is uneven: the left tip hangs to bottom + 0.3 at 1.5 fw, the right tip to bottom +
    // 0.36 at 1.55 fw.
    under.moveTo(-1.5 * fw, bottom + 0.3);
    under.quadTo(-1.2 * fw, bottom - 0.2, 0, bottom - 0.2);
    under.quadTo(1.2 * fw, bottom - 0.2, 1.55 * fw, bottom + 0.36);
    under.quadTo(0, bottom + 0.2, -1.5 * fw, bottom + 0.3);
    paintBrimUnderside(p, under, felt, 0.55);
    const QPainterPath crown = softCrown(head, top, bottom);
    // Centred at the crown's upper left, the gradient runs from 1.55 times the felt there down to
    // 0.6 at 1.6 units away.
    QRadialGradient shade(QPointF(-0.45, top + 0.3), 1.6);
    shade.setColorAt(0, scaled(felt, 1.55));
    shade.setColorAt(0.6, scaled(felt, 1.0));
    shade.setColorAt(1, scaled(felt, 0.6));
    p.setBrush(shade);
    p.drawPath(crown);
    paintSoftCrownDetail(p, crown, felt, top, bottom);
    // The front of the brim turns down over the forehead and the ears.
    QPainterPath brim;
    brim.moveTo(-1.5 * fw, bottom + 0.3);
    brim.cubicTo(-1.1 * fw, bottom - 0.05, -0.6, bottom - 0.02, 0, bottom + 0.02);
    brim.cubicTo(0.6, bottom - 0.02, 1.15 * fw, bottom - 0.05, 1.55 * fw, bottom + 0.36);
    brim.cubicTo(1.3 * fw, bottom + 0.32, 0.9, bottom + 0.26, 0, bottom + 0.3);
    brim.cubicTo(-0.9, bottom + 0.28, -1.25 * fw, bottom + 0.26, -1.5 * fw, bottom + 0.3);
    // paintBrimFront draws with the current pen, so this darker, half-transparent pen outlines the
    // brim.
    p.setPen(pen(scaled(felt, 0.45, 200), 0.03));
    paintBrimFront(p, brim, 1.5, felt, 1.35);
    p.restore();
    castBrimShadow(p, head, bottom + 0.2, bottom + 0.65, 110, bottom, 0.7);
}

// ---- brimless caps ----------------------------------------------------------

void paintPeci(QPainter& p, const Head& head)
{
    const double bottom = -0.92 * head.fl;
    const double top = bottom - 0.78;
    const double bw = 1.0 * head.fw;
    QPainterPath cap;
    cap.moveTo(-bw, bottom);
    cap.lineTo(-bw * 0.94, top + 0.08);
    cap.quadTo(0, top - 0.06, bw * 0.94, top + 0.08);
    cap.lineTo(bw, bottom);
    cap.quadTo(0, bottom + 0.16, -bw, bottom);
    p.setPen(Qt::NoPen);
    // scaled clamps each channel at 255, so these strong stops lift a dark felt most: a channel of
    // 60 becomes 180 at 3.0, while one of 100 stops at 255.
    p.setBrush(litFromLeft(-bw, bw, head.figure.hatColour, {{0, 3.0}, {0.3, 2.0}, {1, 0.8}}));
    p.drawPath(cap);
    // Velvet sheen along the top edge.
    p.setPen(pen(QColor(255, 255, 255, 50), 0.05));
    p.drawLine(QPointF(-bw * 0.85, top + 0.12), QPointF(bw * 0.4, top + 0.08));
}

// ---- the keffiyeh -----------------------------------------------------------

// White cloth under a black net pattern, shaded to the right.
void paintCheck(QPainter& p, const QPainterPath& area)
{
    p.save();
    p.setClipPath(area);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 234, 228));
    p.drawPath(area);
    p.setPen(pen(QColor(20, 20, 20, 220), 0.04, Qt::FlatCap));
    for (double d = -12; d < 12; d += 0.2) {
        p.drawLine(QPointF(d, -6), QPointF(d + 12, 6));
        p.drawLine(QPointF(d, 6), QPointF(d + 12, -6));
    }
    // The gradient is clear at x -2 and reaches alpha 90 at x 2 and beyond, which puts the
    // right-hand side in shade.
    QLinearGradient shade(QPointF(-2, 0), QPointF(2, 0));
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(area);
    p.restore();
}

// The cloth from over the head down behind both shoulders.
QPainterPath keffiyehBack(const Head& head)
{
    const double fw = head.fw;
    const double shoulderY = head.shoulderY;
    QPainterPath cloth;
    const double top = head.skullTop - 0.22;
    cloth.moveTo(0, top - 0.1);
    cloth.cubicTo(0.9 * fw, top, 1.3 * fw, -0.9, 1.25 * fw, 0.2);
    cloth.cubicTo(1.3 * fw, 1.0, 1.8, shoulderY, 2.6, shoulderY + 1.2);
    cloth.lineTo(2.4, 12);
    cloth.lineTo(-2.4, 12);
    cloth.lineTo(-2.6, shoulderY + 1.2);
    cloth.cubicTo(-1.8, shoulderY, -1.3 * fw, 1.0, -1.25 * fw, 0.2);
    cloth.cubicTo(-1.3 * fw, -0.9, -0.9 * fw, top, 0, top - 0.1);
    cloth.closeSubpath();
    return cloth;
}

// The cloth coming forward over the forehead and down both sides of the face.
QPainterPath keffiyehFront(const Head& head)
{
    const double fw = head.fw;
    const double fl = head.fl;
    const double brow = -0.62 * fl;
    QPainterPath front;
    // One closed outline with the face cut out. The outer edge runs up the left side, over the
    // head to -1.72 fl - 0.2 and down the right to y 1.6. The inner edge then climbs the right
    // cheek at 0.82 fw, crosses the brow at -0.62 fl and runs down the left side.
    front.moveTo(-1.22 * fw, 0.3);
    front.cubicTo(-1.25 * fw, -1.5, -0.6, -1.7 * fl - 0.2, 0, -1.72 * fl - 0.2);
    front.cubicTo(0.6, -1.7 * fl - 0.2, 1.25 * fw, -1.5, 1.22 * fw, 0.3);
    front.lineTo(1.3 * fw, 1.6);
    front.lineTo(0.82 * fw, 0.9);
    front.cubicTo(0.88 * fw, 0.2, 0.85 * fw, brow + 0.1, 0.6, brow);
    front.quadTo(0, brow - 0.12, -0.6, brow);
    front.cubicTo(-0.85 * fw, brow + 0.1, -0.88 * fw, 0.2, -0.82 * fw, 0.9);
    front.lineTo(-1.3 * fw, 1.6);
    front.closeSubpath();
    return front;
}

// The black cord that holds the headcloth.
void paintAgal(QPainter& p, const Head& head)
{
    const double y = -1.15 * head.fl;
    p.setPen(pen(QColor(14, 14, 14), 0.12));
    p.setBrush(Qt::NoBrush);
    // A start of 180 degrees and a span of 180 draw the lower half of each ellipse. The first cord
    // bottoms out at y + 0.25 and the second, thinner one at y + 0.4.
    p.drawArc(QRectF(-1.18 * head.fw, y - 0.25, 2.36 * head.fw, 0.5), 180 * 16, 180 * 16);
    p.setPen(pen(QColor(14, 14, 14), 0.09));
    p.drawArc(QRectF(-1.18 * head.fw, y - 0.1, 2.36 * head.fw, 0.5), 180 * 16, 180 * 16);
}

}  // namespace

void paintHeadgearBehind(QPainter& p, const Head& head)
{
    if (head.figure.headgear == Headgear::Keffiyeh)
        paintCheck(p, keffiyehBack(head));
}

void paintHeadgear(QPainter& p, const Head& head)
{
    switch (head.figure.headgear) {
    case Headgear::None:
    case Headgear::Keffiyeh:  // drawn behind the body and over the face instead
        return;
    case Headgear::MarshalKepi:
        return paintKepi(p, head, true);
    case Headgear::GeneralKepi:
        return paintKepi(p, head, false);
    case Headgear::Fedora:
        return paintHat(p, head, false);
    case Headgear::WideHat:
        return paintHat(p, head, true);
    case Headgear::Peci:
        return paintPeci(p, head);
    case Headgear::SoftCap:
        return paintSoftCap(p, head);
    }
}

void paintHeadgearOver(QPainter& p, const Head& head)
{
    // The front cloth is painted before the cord, so the cord lies over it.
    if (head.figure.headgear != Headgear::Keffiyeh)
        return;
    paintCheck(p, keffiyehFront(head));
    paintAgal(p, head);
}

}  // namespace keld::assetgen::portrait
