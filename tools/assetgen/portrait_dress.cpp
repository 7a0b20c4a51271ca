/*
 * Draws a figure's neck, shoulders and clothing below the head, in head-relative units where y
 * grows downwards and x = 0 is the midline. paintDress paints in a fixed order: the neck, then the
 * shoulders over the neck's foot, then one garment, then the decorations. Each layer hides parts
 * of the ones before it. paintGarment chooses the garment from the figure's dress and, for some
 * dresses, its neckwear. Most garment pieces are built as right-hand shapes and mirrored with a
 * side factor sx of -1 or +1, and the left copy is painted in the lit colour. Several helpers
 * leave the painter's pen set, so callers reset it to Qt::NoPen afterwards.
 */
#include "portrait_dress.h"

#include "portrait_decorations.h"
#include "portrait_kit.h"

#include <QPainter>

#include <initializer_list>

namespace keld::assetgen::portrait {
namespace {

// The shirt colour shirtUnderJacket falls back to when the neckwear is not a white tie and the
// dress is neither Uniform nor ArmyJacket.
constexpr QRgb whiteShirt = 0xF2F0EA;

// A flat panel of cloth given by its corners on the right-hand side, placed
// on side sx.
QPainterPath sidePanel(double sx, std::initializer_list<QPointF> corners)
{
    // Only x is multiplied by sx, so sx = -1 mirrors the panel across the midline. For example,
    // the corner (0.3, 5) becomes (-0.3, 5). corners must not be empty, because its first element
    // is dereferenced.
    QPainterPath panel;
    panel.moveTo(sx * corners.begin()->x(), corners.begin()->y());
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner)
        panel.lineTo(sx * corner->x(), corner->y());
    panel.closeSubpath();
    return panel;
}

// A shape symmetric about the midline with a straight top and bottom.
QPainterPath trapezium(double top, double topHalfWidth, double bottom, double bottomHalfWidth)
{
    // The corners are traced top-left, top-right, bottom-right, bottom-left. With top above bottom
    // and a narrower bottom, as in trapezium(y - 0.2, neckHalf + 0.1, y + 1.7, 0.12), the result
    // is the shirt's V.
    QPainterPath shape;
    shape.moveTo(-topHalfWidth, top);
    shape.lineTo(topHalfWidth, top);
    shape.lineTo(bottomHalfWidth, bottom);
    shape.lineTo(-bottomHalfWidth, bottom);
    shape.closeSubpath();
    return shape;
}

// A mirrored pair of outlined panels, collar points or lapels: panel(sx)
// gives the one on side sx; the left one catches the light.
template <class Panel>
void paintPanelPair(QPainter& p, Panel panel, const QPen& outline, const QColor& lit, const QColor& shaded)
{
    // The left panel is painted first, so where the two panels overlap at the midline the right
    // one lies on top. The painter is left with the outline pen and the shaded brush.
    for (double sx : {-1.0, 1.0}) {
        const QPainterPath path = panel(sx);
        p.setPen(outline);
        p.setBrush(sx < 0 ? lit : shaded);
        p.drawPath(path);
    }
}

void paintNeck(QPainter& p, const Head& head)
{
    const double neckHalf = head.neckHalf;
    QPainterPath neck;
    // The rectangle's top is 0.6 and its height is shoulderY + 0.6, so its bottom reaches
    // shoulderY + 1.2. That is below the shoulder line, and paintShoulders covers it next.
    neck.addRect(QRectF(-neckHalf, 0.6, 2 * neckHalf, head.shoulderY + 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(litFromLeft(-neckHalf, neckHalf, head.figure.skin, {{0, 0.85}, {1, 0.55}}));
    p.drawPath(neck);
    // Shadow under the chin.
    p.setBrush(scaled(head.figure.skin, 0.45, 120));
    p.drawEllipse(QPointF(0.05, head.chinY + 0.05), neckHalf, 0.18);
}

void paintShoulders(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    QPainterPath body;
    // The outline starts 0.05 outside the neck and 0.15 above the shoulder line. It curves out to
    // x = ±2.85 and then runs down to a fixed bottom at y = 12. The right half repeats the left
    // half's numbers with the signs flipped.
    body.moveTo(-neckHalf - 0.05, y - 0.15);
    body.cubicTo(-1.2, y + 0.05, -2.4, y + 0.25, -2.85, y + 1.0);
    body.lineTo(-3.3, 12);
    body.lineTo(3.3, 12);
    body.lineTo(2.85, y + 1.0);
    body.cubicTo(2.4, y + 0.25, 1.2, y + 0.05, neckHalf + 0.05, y - 0.15);
    body.closeSubpath();
    const QRgb cloth = head.figure.dressColour;
    // The gradient runs diagonally from upper left to lower right, so the left shoulder gets the
    // brightest stop.
    QLinearGradient shade(QPointF(-2.5, y), QPointF(2.5, y + 1.5));
    shade.setColorAt(0, scaled(cloth, 1.35));
    shade.setColorAt(0.5, scaled(cloth, 1.0));
    shade.setColorAt(1, scaled(cloth, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);
}

// ---- ties -------------------------------------------------------------------

// Light dots over a tie or bow tie.
void paintDots(QPainter& p, const QPainterPath& area, double step, double r)
{
    // save and restore keep the clip to the tie's shape from affecting anything drawn afterwards.
    p.save();
    p.setClipPath(area);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 234, 226));
    const QRectF box = area.boundingRect();
    int row = 0;
    // Odd rows start half a step further right, which staggers the dots. With step 0.1, row 0
    // starts at the box's left edge and row 1 starts 0.05 in. Dots fill the bounding box and the
    // clip trims them to the area. step must be positive, or the loops never end.
    for (double y = box.top(); y < box.bottom(); y += step, ++row)
        for (double x = box.left() + (row % 2) * step / 2; x < box.right(); x += step)
            p.drawEllipse(QPointF(x, y), r, r);
    p.restore();
}

bool wearsBowTie(const Figure& f)
{
    // paintOpenJacket uses this test to draw a bow instead of a long tie and to put the bow on top
    // of the collar points.
    return f.neckwear == Neckwear::BowTie || f.neckwear == Neckwear::DottedBowTie;
}

void paintBowTie(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    const double y = head.shoulderY;
    // A plain bow tie is drawn 1.3 times the size of a dotted one. For example, its wing tips
    // reach x = ±0.42 × 1.3 = ±0.546.
    const double b = f.neckwear == Neckwear::BowTie ? 1.3 : 1.0;
    QPainterPath bow;
    // The two wings are triangles that meet at (0, y - 0.12), each with a quadratic bulge on its
    // outer edge. Both sit in one path so a single fill, and a single clip for the dots, covers
    // the pair.
    bow.moveTo(0, y - 0.12);
    bow.lineTo(-0.42 * b, y - 0.12 - 0.22 * b);
    bow.quadTo(-0.5 * b, y - 0.12, -0.42 * b, y - 0.12 + 0.22 * b);
    bow.closeSubpath();
    bow.moveTo(0, y - 0.12);
    bow.lineTo(0.42 * b, y - 0.12 - 0.22 * b);
    bow.quadTo(0.5 * b, y - 0.12, 0.42 * b, y - 0.12 + 0.22 * b);
    bow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(f.tieColour));
    p.drawPath(bow);
    p.setBrush(scaled(f.tieColour, 0.7));
    p.drawEllipse(QPointF(0, y - 0.12), 0.07, 0.08);
    if (f.neckwear == Neckwear::DottedBowTie)
        paintDots(p, bow, 0.1, 0.035);
}

void paintLongTie(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    const double y = head.shoulderY;
    QPainterPath blade;
    // With a wing collar the knot sits 0.3 above the shoulder line instead of 0.18.
    const double knot = f.neckwear == Neckwear::WingCollar ? y - 0.3 : y - 0.18;
    blade.moveTo(-0.09, knot);
    blade.lineTo(0.09, knot);
    // The blade widens from 0.18 across at the knot to 0.34 at y + 1.5, then comes to a point at y
    // + 1.7. That point matches the 1.7-deep V in paintOpenJacket.
    blade.lineTo(0.17, y + 1.5);
    blade.lineTo(0, y + 1.7);
    blade.lineTo(-0.17, y + 1.5);
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(litFromLeft(-0.17, 0.17, f.tieColour, {{0, 1.2}, {1, 0.75}}));
    p.drawPath(blade);
    // The knot is 0.26 wide at the top and 0.16 at the bottom. It runs from 0.1 above to 0.14
    // below the knot line and is painted over the top of the blade.
    const QPainterPath knotPath = trapezium(knot - 0.1, 0.13, knot + 0.14, 0.08);
    p.setBrush(scaled(f.tieColour, 0.9));
    p.drawPath(knotPath);
    if (f.neckwear == Neckwear::DottedTie)
        paintDots(p, blade, 0.12, 0.03);
    // Only a WhiteTie gets a thin grey outline drawn round both the blade and the knot.
    if (f.neckwear == Neckwear::WhiteTie) {
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(120, 120, 130, 160), 0.02));
        p.drawPath(blade);
        p.drawPath(knotPath);
    }
}

void paintShirtCollar(QPainter& p, const Head& head, QRgb shirt)
{
    const Neckwear neckwear = head.figure.neckwear;
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    // A wing collar and a high collar have their own point shapes. Any other neckwear gets the
    // default points, which reach down to y + 0.3.
    const auto collarPointOn = [&](double sx) {
        if (neckwear == Neckwear::WingCollar)
            return sidePanel(sx, {{neckHalf + 0.02, y - 0.55}, {0.12, y - 0.45}, {0.2, y - 0.3}, {0.08, y - 0.2},
                                  {neckHalf + 0.1, y - 0.15}});
        if (neckwear == Neckwear::HighCollar)
            return sidePanel(sx,
                             {{neckHalf + 0.02, y - 0.6}, {0.1, y - 0.5}, {0.1, y - 0.1}, {neckHalf + 0.1, y - 0.12}});
        return sidePanel(sx,
                         {{neckHalf + 0.02, y - 0.42}, {0.1, y - 0.18}, {0.3, y + 0.3}, {neckHalf + 0.12, y - 0.1}});
    };
    paintPanelPair(p, collarPointOn, pen(scaled(shirt, 0.6, 200), 0.02), rgb(shirt), scaled(shirt, 0.85));
    // paintPanelPair leaves the outline pen set, so it is cleared here for the caller.
    p.setPen(Qt::NoPen);
}

// ---- open jackets -----------------------------------------------------------

// Open neck: skin in the collar's V.
void paintOpenNeck(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    QPainterPath skin;
    // The skin triangle spans 0.9 of the neck's width at y - 0.2 and narrows to a point at y +
    // 0.55, inside the shirt V.
    skin.moveTo(-head.neckHalf * 0.9, y - 0.2);
    skin.lineTo(head.neckHalf * 0.9, y - 0.2);
    skin.lineTo(0, y + 0.55);
    skin.closeSubpath();
    p.setBrush(scaled(head.figure.skin, 0.7));
    p.drawPath(skin);
}

// The waistcoat closes high, leaving only a short V of shirt and tie, and
// shows its buttons and a watch chain.
void paintWaistcoat(QPainter& p, const Head& head, const QPainterPath& opening)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    const QRgb cloth = head.figure.dressColour;
    QPainterPath waistcoat;
    // The waistcoat is a block 4 units wide from y - 0.2 to y + 4, with a notch cut from the neck
    // down to (0, y + 0.55). Intersecting it with the V keeps only the cloth inside the opening,
    // apart from the notch where the shirt and tie still show.
    waistcoat.moveTo(-2, y - 0.2);
    waistcoat.lineTo(-neckHalf + 0.02, y - 0.2);
    waistcoat.lineTo(0, y + 0.55);
    waistcoat.lineTo(neckHalf - 0.02, y - 0.2);
    waistcoat.lineTo(2, y - 0.2);
    waistcoat.lineTo(2, y + 4);
    waistcoat.lineTo(-2, y + 4);
    waistcoat.closeSubpath();
    p.setBrush(litFromLeft(-0.5, 0.5, cloth, {{0, 1.7}, {1, 1.1}}));
    p.drawPath(waistcoat.intersected(opening));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(scaled(cloth, 0.5, 220), 0.03));
    // These edge and front lines are not clipped to the opening; the lapels painted afterwards
    // cover the parts outside it.
    p.drawLine(QPointF(-neckHalf + 0.02, y - 0.2), QPointF(0, y + 0.55));
    p.drawLine(QPointF(neckHalf - 0.02, y - 0.2), QPointF(0, y + 0.55));
    p.drawLine(QPointF(0, y + 0.55), QPointF(0, y + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(cloth, 0.4));
    // Four buttons sit down the midline 0.26 apart, at y + 0.7, 0.96, 1.22 and 1.48.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(0.0, y + 0.7 + i * 0.26), 0.06, 0.06);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(214, 186, 96, 230), 0.035));
    // Qt measures arc angles in sixteenths of a degree. This arc starts at the box's left edge and
    // sweeps 110° anticlockwise, down round its bottom.
    p.drawArc(QRectF(-0.02, y + 0.7, 0.55, 0.5), 180 * 16, 110 * 16);
    p.setPen(Qt::NoPen);
}

void paintLapels(QPainter& p, const Head& head, double depth)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    const QRgb cloth = head.figure.dressColour;
    for (double sx : {-1.0, 1.0}) {
        // Each lapel's inner edge runs down to y + depth near the midline, so it follows the V
        // painted in paintOpenJacket. The notch between the collar and the lapel comes from the
        // corners at y + 0.48 and y + 0.55. Each lapel is filled first and then outlined.
        const QPainterPath lapel =
            sidePanel(sx, {{neckHalf + 0.1, y - 0.2}, {neckHalf + 0.42, y + 0.35}, {neckHalf + 0.22, y + 0.48},
                           {0.12, y + depth}, {0.2, y + depth}, {neckHalf + 0.3, y + 0.55}, {neckHalf + 0.65, y + 0.3},
                           {neckHalf + 0.25, y - 0.25}});
        p.setBrush(scaled(cloth, sx < 0 ? 1.3 : 0.8));
        p.drawPath(lapel);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(scaled(cloth, 0.45, 200), 0.025));
        p.drawPath(lapel);
        p.setPen(Qt::NoPen);
    }
}

QRgb shirtUnderJacket(const Figure& f)
{
    // A white tie is worn over a grey shirt. Uniforms and army jackets get a shirt tinted from
    // their own cloth colour, converted back to QRgb.
    if (f.neckwear == Neckwear::WhiteTie)
        return 0x9AA0AC;
    if (f.dress == Dress::Uniform || f.dress == Dress::ArmyJacket)
        return QColor(scaled(f.dressColour, 1.25)).rgb();
    return whiteShirt;
}

void paintOpenJacket(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    const bool noTie = f.neckwear == Neckwear::None;
    const QRgb shirt = shirtUnderJacket(f);
    // Without a tie the V is 0.9 deep. With a tie it is 1.7 deep, so the whole blade shows.
    const double depth = noTie ? 0.9 : 1.7;
    // The V of shirt between the lapels.
    const QPainterPath v = trapezium(head.shoulderY - 0.2, head.neckHalf + 0.1, head.shoulderY + depth, 0.12);
    // The layers build up in this order: shirt, then skin or tie, then waistcoat, then collar
    // points, then bow, then lapels. Each layer covers the edges of the ones before it.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(shirt));
    p.drawPath(v);
    if (noTie)
        paintOpenNeck(p, head);
    const bool bow = wearsBowTie(f);
    if (!noTie && !bow)
        paintLongTie(p, head);
    if (f.dress == Dress::ThreePiece)
        paintWaistcoat(p, head, v);
    paintShirtCollar(p, head, shirt);
    if (bow)
        paintBowTie(p, head);  // the bow sits on the collar points
    paintLapels(p, head, depth);
}

// ---- closed collars ---------------------------------------------------------

// Turned-down collar of a service tunic, its points meeting at the throat.
void paintTunicCollar(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    const QRgb cloth = head.figure.dressColour;
    const auto flapOn = [&](double sx) {
        return sidePanel(sx, {{0.03, y - 0.25}, {head.neckHalf + 0.08, y - 0.62}, {head.neckHalf + 0.3, y - 0.25},
                              {0.22, y + 0.25}});
    };
    // The pen is reset after the pair, because paintPanelPair leaves its outline pen set.
    paintPanelPair(p, flapOn, pen(scaled(cloth, 0.4, 230), 0.035), scaled(cloth, 1.08), scaled(cloth, 0.8));
    p.setPen(Qt::NoPen);
}

// Breast pockets with flaps.
void paintBreastPockets(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    p.setPen(pen(scaled(head.figure.dressColour, 0.55, 200), 0.03));
    p.setBrush(Qt::NoBrush);
    for (double sx : {-1.0, 1.0}) {
        // Each pocket is centred at x = ±1.05, is 0.6 wide and runs from y + 0.75 to y + 1.45. Its
        // flap line sticks out 0.02 further on each side.
        p.drawRect(QRectF(sx * 1.05 - 0.3, y + 0.75, 0.6, 0.7));
        p.drawLine(QPointF(sx * 1.05 - 0.32, y + 0.75), QPointF(sx * 1.05 + 0.32, y + 0.75));
    }
}

// A jacket buttoned to the neck; a dress uniform's collar is embroidered.
void paintClosedCollar(QPainter& p, const Head& head, bool military)
{
    const Figure& f = head.figure;
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    const QRgb cloth = f.dressColour;
    QPainterPath collar;
    // The collar is a band from y - 0.62 to y - 0.05. Its top edge curves down towards the midline
    // and its bottom edge curves down to y + 0.12.
    collar.moveTo(-neckHalf - 0.1, y - 0.62);
    collar.quadTo(0, y - 0.42, neckHalf + 0.1, y - 0.62);
    collar.lineTo(neckHalf + 0.2, y - 0.05);
    collar.quadTo(0, y + 0.12, -neckHalf - 0.2, y - 0.05);
    collar.closeSubpath();
    p.setPen(pen(scaled(cloth, 0.5, 200), 0.025));
    p.setBrush(litFromLeft(-neckHalf, neckHalf, cloth, {{0, 1.3}, {1, 0.75}}));
    p.drawPath(collar);
    if (military) {
        p.setPen(pen(rgb(braidGold, 220), 0.04));
        p.drawLine(QPointF(-neckHalf - 0.12, y - 0.5), QPointF(-neckHalf - 0.18, y - 0.12));
        p.drawLine(QPointF(neckHalf + 0.12, y - 0.5), QPointF(neckHalf + 0.18, y - 0.12));
    }
    // Front opening and buttons.
    p.setPen(pen(scaled(cloth, 0.5, 200), 0.03));
    p.drawLine(QPointF(0, y + 0.05), QPointF(0, y + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(military ? rgb(braidGold) : scaled(cloth, 0.6));
    // Five buttons run from y + 0.3 to y + 2.5 at a spacing of 0.55. They sit 0.08 right of the
    // opening line.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(0.08, y + 0.3 + i * 0.55), 0.05, 0.05);
    // Only a non-military Tunic gets the turned-down flaps, and only with HighCollar. It gets
    // breast pockets in either case. A WhiteJacket gets neither.
    if (!military && f.dress == Dress::Tunic && f.neckwear == Neckwear::HighCollar)
        paintTunicCollar(p, head);
    if (!military && f.dress == Dress::Tunic)
        paintBreastPockets(p, head);
}

// ---- the other garments -----------------------------------------------------

void paintBlackShirt(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    p.setPen(Qt::NoPen);
    // The collar points are painted in a dark grey. A near-black narrow tie follows, then a single
    // seam line on the left.
    paintShirtCollar(p, head, 0x2A2A2A);
    p.setBrush(QColor(8, 8, 8));
    p.drawPath(trapezium(y - 0.18, 0.08, y + 1.5, 0.14));
    p.setPen(pen(QColor(60, 60, 60), 0.03));
    p.drawLine(QPointF(-0.55, y + 0.2), QPointF(-0.65, y + 3));
}

// Bare chest in the opening of a white cloth worn over both shoulders.
void paintShawlChest(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    QPainterPath chest;
    // The chest's bottom edge runs from x = -0.2 to 0.7, right of centre, to match the drape's
    // opening, which ends between 0.1 and 0.6.
    chest.moveTo(-head.neckHalf, y - 0.3);
    chest.lineTo(head.neckHalf, y - 0.3);
    chest.lineTo(0.7, y + 1.5);
    chest.lineTo(-0.2, y + 1.5);
    chest.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(head.figure.skin, 0.78));
    p.drawPath(chest);
    p.setPen(pen(scaled(head.figure.skin, 0.55, 120), 0.03));
    p.drawArc(QRectF(-0.5, y - 0.2, 1.0, 0.5), 200 * 16, 140 * 16);
}

void paintShawl(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    const QRgb cloth = head.figure.dressColour;
    paintShawlChest(p, head);
    QPainterPath drape;
    // The outline runs from the right side of the neck round both shoulders to y = 12 and back to
    // the left side of the neck. It then cuts down to (0.1, y + 3), across to 0.6 and back up.
    // That notch lies outside the filled area, so the chest painted first shows through it.
    drape.moveTo(neckHalf - 0.05, y - 0.35);
    drape.cubicTo(0.9, y - 0.1, 2.2, y + 0.1, 3.0, y + 0.9);
    drape.lineTo(3.3, 12);
    drape.lineTo(-3.3, 12);
    drape.lineTo(-2.9, y + 0.9);
    drape.cubicTo(-2.3, y + 0.1, -0.9, y - 0.1, -neckHalf + 0.05, y - 0.35);
    drape.cubicTo(-0.55, y + 0.4, -0.3, y + 1.2, 0.1, y + 3.0);
    drape.lineTo(0.6, y + 3.0);
    drape.cubicTo(0.5, y + 1.0, 0.6, y + 0.2, neckHalf - 0.05, y - 0.35);
    drape.closeSubpath();
    QLinearGradient shade(QPointF(-2.5, y), QPointF(2.5, y + 1.5));
    shade.setColorAt(0, scaled(cloth, 1.05));
    shade.setColorAt(1, scaled(cloth, 0.72));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(drape);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(scaled(cloth, 0.7, 160), 0.04));
    // There are five mirrored pairs of folds. Each pair starts 0.35 further out and 0.12 lower
    // than the one before.
    for (int i = 0; i < 5; ++i) {
        QPainterPath fold;
        fold.moveTo(-1.0 - i * 0.35, y + 0.15 + i * 0.12);
        fold.cubicTo(-0.9 - i * 0.3, y + 0.8, -1.2 - i * 0.2, y + 1.5, -1.1 - i * 0.25, y + 2.5);
        p.drawPath(fold);
        QPainterPath fold2;
        fold2.moveTo(1.0 + i * 0.35, y + 0.15 + i * 0.12);
        fold2.cubicTo(0.9 + i * 0.3, y + 0.8, 1.2 + i * 0.2, y + 1.5, 1.1 + i * 0.25, y + 2.5);
        p.drawPath(fold2);
    }
}

// A scarf wound round the neck, its end hanging down the front.
void paintScarf(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    QPainterPath scarf;
    // The band wraps the neck from y - 0.85 down to about y + 0.05. The hanging end is painted
    // first so that the band covers its top.
    scarf.moveTo(-neckHalf - 0.12, y - 0.85);
    scarf.quadTo(0, y - 0.6, neckHalf + 0.12, y - 0.85);
    scarf.lineTo(neckHalf + 0.2, y + 0.05);
    scarf.quadTo(0, y + 0.3, -neckHalf - 0.2, y + 0.05);
    scarf.closeSubpath();
    QPainterPath end;
    end.moveTo(-0.25, y);
    end.lineTo(0.25, y);
    end.lineTo(0.35, y + 2.2);
    end.lineTo(-0.2, y + 2.2);
    end.closeSubpath();
    const QRgb wool = head.figure.tieColour;
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(wool, 0.85));
    p.drawPath(end);
    p.setBrush(rgb(wool));
    p.drawPath(scarf);
    p.setPen(pen(scaled(wool, 0.6, 180), 0.035));
    // Four stripes lie 0.22 apart. Each rises 0.12 from left to right across the band.
    for (int i = 0; i < 4; ++i) {
        const double t = y - 0.7 + i * 0.22;
        p.drawLine(QPointF(-neckHalf - 0.1, t), QPointF(neckHalf + 0.15, t + 0.12));
    }
    p.drawLine(QPointF(0, y + 0.2), QPointF(0.05, y + 2.2));
}

// Collar turned up behind a scarf.
void paintCoatOverScarf(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    const QRgb cloth = head.figure.dressColour;
    const auto collarOn = [&](double sx) {
        return sidePanel(sx, {{neckHalf + 0.05, y - 0.95}, {neckHalf + 0.55, y - 0.75}, {neckHalf + 0.8, y + 0.2},
                              {0.3, y + 1.4}, {0.1, y + 0.2}});
    };
    // The upturned collar is painted before the scarf, so the scarf lies over it.
    paintPanelPair(p, collarOn, pen(scaled(cloth, 0.5), 0.03), scaled(cloth, 1.35), scaled(cloth, 0.85));
    paintScarf(p, head);
}

// A coat worn open over a suit.
void paintOpenCoat(QPainter& p, const Head& head)
{
    const double y = head.shoulderY;
    const double neckHalf = head.neckHalf;
    const QRgb cloth = head.figure.dressColour;
    // The full open jacket is drawn first. The coat's large lapels then cover its sides, from 0.5
    // outside the neck down to y + 2.6.
    paintOpenJacket(p, head);
    const auto lapelOn = [&](double sx) {
        return sidePanel(sx, {{neckHalf + 0.5, y - 0.1}, {neckHalf + 1.1, y + 0.4}, {0.7, y + 2.6}, {0.45, y + 2.6}});
    };
    paintPanelPair(p, lapelOn, pen(scaled(cloth, 0.4), 0.03), scaled(cloth, 1.4), scaled(cloth, 0.9));
}

void paintGarment(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    // Every listed case returns. A dress value not listed draws no garment. A Uniform with a high
    // collar gets the braided, buttoned collar; any other Uniform is drawn open.
    switch (f.dress) {
    case Dress::Suit:
    case Dress::ThreePiece:
    case Dress::ArmyJacket:
        return paintOpenJacket(p, head);
    case Dress::Uniform:
        if (f.neckwear == Neckwear::HighCollar)
            return paintClosedCollar(p, head, true);
        return paintOpenJacket(p, head);
    case Dress::Tunic:
    case Dress::WhiteJacket:
        return paintClosedCollar(p, head, false);
    case Dress::BlackShirt:
        return paintBlackShirt(p, head);
    case Dress::Shawl:
        return paintShawl(p, head);
    case Dress::Overcoat:
        if (f.neckwear == Neckwear::Scarf)
            return paintCoatOverScarf(p, head);
        return paintOpenCoat(p, head);
    }
}

}  // namespace

void paintDress(QPainter& p, const Head& head)
{
    // Decorations come last, so they lie on top of the garment.
    paintNeck(p, head);
    paintShoulders(p, head);
    paintGarment(p, head);
    paintDecorations(p, head);
}

}  // namespace keld::assetgen::portrait
