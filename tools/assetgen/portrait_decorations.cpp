/*
 * Draws what a figure wears over its dress. It reads on/off flags from head.figure and calls one
 * painter for each enabled item in a fixed order, with the gloves last so they lie over everything
 * drawn before. All coordinates are in the head's own units: x is centred on 0 and y is measured
 * from head.shoulderY. A loop over sx = -1 and +1 mirrors one design onto both sides. Each helper
 * sets its own pen and brush, and the ones that transform the painter wrap that in save and
 * restore, so nothing carries over into the next helper.
 */
#include "portrait_decorations.h"

#include "portrait_kit.h"

#include <QPainter>

#include <cmath>

namespace keld::assetgen::portrait {
namespace {

// Ribbon bars in rows, then hanging medals, and a breast star.
void paintMedals(QPainter& p, const Head& head)
{
    const double y = head.shoulderY + 0.7;
    const QColor ribbons[] = {QColor(180, 40, 40), QColor(40, 90, 160), QColor(200, 170, 60),
                              QColor(40, 120, 70), QColor(230, 230, 230), QColor(150, 40, 100)};
    p.setPen(pen(QColor(0, 0, 0, 120), 0.015));
    int k = 0;
    // There are three rows of bars, the last holding three, so 11 bars in all, and each row shifts
    // 0.05 to the right. The colour index (k * 5 + row) % 6 gives 0, 5, 4 and 3 for the first row.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - (row == 2 ? 1 : 0); ++i) {
            p.setBrush(ribbons[(k++ * 5 + row) % 6]);
            p.drawRect(QRectF(-1.55 + i * 0.26 + row * 0.05, y + row * 0.15, 0.24, 0.12));
        }
    // Three hanging medals sit on the right. Each disc is centred under its ribbon at 1.0 + 0.3i +
    // 0.09 and takes ribbons[2] to ribbons[4].
    for (int i = 0; i < 3; ++i) {
        p.setBrush(ribbons[i + 2]);
        p.drawRect(QRectF(1.0 + i * 0.3, y + 0.05, 0.18, 0.25));
        p.setBrush(rgb(braidGold));
        p.drawEllipse(QPointF(1.09 + i * 0.3, y + 0.42), 0.1, 0.1);
    }
    p.setBrush(QColor(220, 220, 225));
    drawStar(p, QPointF(1.35, y + 0.95), 0.22);
}

// One striped service ribbon.
void paintRibbon(QPainter& p, const QRectF& r, int k, int row)
{
    // The base colour cycles through seven by (k * 3 + row) % 7 and the stripe through three by (k
    // + row) % 3. Even k gets one centre stripe and odd k gets two stripes inset from the edges.
    // The outline is drawn last with no brush, so it sits over the stripes.
    const QColor base[] = {QColor(170, 30, 40), QColor(30, 70, 150), QColor(210, 180, 60), QColor(30, 110, 60),
                           QColor(120, 30, 90), QColor(200, 120, 40), QColor(235, 235, 230)};
    const QColor stripe[] = {QColor(235, 235, 230), QColor(200, 40, 40), QColor(30, 60, 140)};
    p.setPen(Qt::NoPen);
    p.setBrush(base[(k * 3 + row) % 7]);
    p.drawRect(r);
    p.setBrush(stripe[(k + row) % 3]);
    if (k % 2 == 0) {
        p.drawRect(QRectF(r.center().x() - 0.03, r.top(), 0.06, r.height()));
    } else {
        p.drawRect(QRectF(r.left() + 0.04, r.top(), 0.04, r.height()));
        p.drawRect(QRectF(r.right() - 0.08, r.top(), 0.04, r.height()));
    }
    p.setPen(pen(QColor(0, 0, 0, 110), 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Rows of service ribbons over the left breast pocket, the pocket flap below
// them, and the collar insignia.
void paintRibbonRows(QPainter& p, const Head& head)
{
    const double y = head.shoulderY + 0.3;
    const double w = 0.3;
    const double h = 0.13;
    int k = 0;
    // The first row holds three ribbons and the rest four, 19 in all. x0 centres each row on x =
    // 1.3, so a four-ribbon row spans 0.7 to 1.9. k keeps counting across rows, so each row's
    // colours differ from the row above.
    for (int row = 0; row < 5; ++row) {
        const int n = row == 0 ? 3 : 4;
        const double x0 = 1.3 - n * w / 2;
        for (int i = 0; i < n; ++i, ++k)
            paintRibbon(p, QRectF(x0 + i * w, y + row * h, w, h), k, row);
    }
    p.setPen(pen(scaled(head.figure.dressColour, 0.5, 200), 0.03));
    p.setBrush(Qt::NoBrush);
    // The pocket flap line sits 0.12 below the bottom of the fifth row and spans the same width as
    // the ribbons.
    p.drawLine(QPointF(0.7, y + 5 * h + 0.12), QPointF(1.95, y + 5 * h + 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(braidGold));
    // The collar insignia sit just outside the neck on both sides.
    for (double sx : {-1.0, 1.0})
        p.drawEllipse(QPointF(sx * (head.neckHalf + 0.5), head.shoulderY + 0.1), 0.09, 0.09);
}

void paintEpaulettes(QPainter& p, const Head& head)
{
    const QColor gold = rgb(braidGold);
    for (double sx : {-1.0, 1.0}) {
        // Each epaulette tilts 18 degrees with its shoulder. save and restore keep the first
        // side's translation and rotation from carrying into the second.
        const QPointF c(sx * 1.9, head.shoulderY + 0.28);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.save();
        p.translate(c);
        p.rotate(sx * 18);
        p.drawRoundedRect(QRectF(-0.55, -0.14, 1.1, 0.28), 0.12, 0.12);
        p.setPen(pen(gold.darker(140), 0.03));
        // The fringe hangs below the bar as a line every 0.08 units of its width.
        for (double x = -0.5; x <= 0.5; x += 0.08)
            p.drawLine(QPointF(x, 0.14), QPointF(x, 0.42));
        p.restore();
    }
}

// A ring of five stars on each shoulder.
void paintFiveStars(QPainter& p, const Head& head)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 226, 210));
    for (double sx : {-1.0, 1.0}) {
        const QPointF c(sx * 1.7, head.shoulderY + 0.5);
        for (int i = 0; i < 5; ++i) {
            // Starting at -π/2 puts the first star at the top of the ring, because y grows
            // downward. The others follow every 72 degrees at radius 0.2.
            const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
            drawStar(p, QPointF(c.x() + 0.2 * std::cos(angle), c.y() + 0.2 * std::sin(angle)), 0.09);
        }
    }
}

void paintLapelBadge(QPainter& p, const Head& head)
{
    p.setPen(pen(QColor(200, 170, 60), 0.03));
    p.setBrush(QColor(240, 236, 220));
    // A pale oval with a gold rim sits on the left lapel, with a smaller blue oval in its centre.
    p.drawEllipse(QPointF(-0.95, head.shoulderY + 0.75), 0.11, 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 150));
    p.drawEllipse(QPointF(-0.95, head.shoulderY + 0.75), 0.05, 0.08);
}

// Back of the hand, then four fingers lying across towards the other hand,
// and the thumb along the top; drawn for the hand on side sx.
void paintGlovedHand(QPainter& p, double sx)
{
    const QRgb glove = 0x6E6A66;
    QLinearGradient leather(QPointF(0, -0.4), QPointF(0, 0.4));
    leather.setColorAt(0, scaled(glove, 1.2));
    leather.setColorAt(1, scaled(glove, 0.72));
    p.setPen(pen(scaled(glove, 0.35, 240), 0.03));
    p.setBrush(leather);
    // The fingers are painted from the bottom (i = 3) up, so each finger overlaps the one below
    // it. The fingers at i = 3 and i = 0 are shorter, with reaches of 0.52 and 0.58 against 0.62.
    // For sx > 0 the rectangle extends to the left, and for sx < 0 to the right, so the fingers
    // always point toward the other hand.
    for (int i = 3; i >= 0; --i) {
        const double fy = -0.22 + i * 0.15;
        const double reach = 0.62 - (i == 3 ? 0.1 : 0.0) - (i == 0 ? 0.04 : 0.0);
        QPainterPath finger;
        finger.addRoundedRect(QRectF(-sx * 0.05 - (sx > 0 ? reach : 0), fy - 0.075, reach, 0.15), 0.07, 0.07);
        p.drawPath(finger);
    }
    QPainterPath back;
    // The back of the hand is painted after the fingers so that it covers their roots. Its span
    // mirrors with sx: -0.12 to 0.58 on the right and -0.58 to 0.12 on the left.
    back.addRoundedRect(QRectF(sx > 0 ? -0.12 : -0.58, -0.3, 0.7, 0.62), 0.18, 0.18);
    p.drawPath(back);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-0.22, -0.44, 0.44, 0.16), 0.08, 0.08);
    p.save();
    // The thumb's tilt and offset mirror with sx. save and restore confine them to the thumb.
    p.rotate(-sx * 12);
    p.translate(-sx * 0.1, 0);
    p.drawPath(thumb);
    p.restore();
    // The three stitched seams on the back of a glove.
    p.setPen(pen(scaled(glove, 0.6, 170), 0.018));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(sx * 0.4, -0.12 + i * 0.1), QPointF(-sx * 0.02, -0.15 + i * 0.13));
}

// Grey gloved hands, one laid over the other, the coat sleeves coming in
// from both sides. A mid-dark grey, larger than life and raised into the
// frame: pale or small gloves vanish into the shirt once toned as an old print.
void paintGloves(QPainter& p, const Head& head)
{
    const double y = head.shoulderY + 0.62;
    const QRgb cloth = head.figure.dressColour;
    for (double sx : {-1.0, 1.0}) {
        p.save();
        // The left hand sits lower and tilts the other way. The right hand is painted second, so
        // it lies over the left. The 1.3 scale enlarges both the sleeve and the hand.
        p.translate(sx * 0.62, y + (sx < 0 ? 0.3 : 0.12));
        p.rotate(sx < 0 ? -8 : 10);
        p.scale(1.3, 1.3);
        QPainterPath sleeve;
        // The sleeve runs from the outer edge at 2.4 in to the wrist at 0.5 and is painted before
        // the hand, so the glove covers the cuff.
        sleeve.moveTo(sx * 0.5, -0.42);
        sleeve.lineTo(sx * 2.4, -0.6);
        sleeve.lineTo(sx * 2.4, 0.75);
        sleeve.lineTo(sx * 0.5, 0.42);
        sleeve.closeSubpath();
        QLinearGradient sleeveShade(QPointF(0, -0.5), QPointF(0, 0.6));
        sleeveShade.setColorAt(0, scaled(cloth, 1.4));
        sleeveShade.setColorAt(1, scaled(cloth, 0.7));
        p.setPen(pen(scaled(cloth, 0.45, 220), 0.03));
        p.setBrush(sleeveShade);
        p.drawPath(sleeve);
        paintGlovedHand(p, sx);
        p.restore();
    }
}

}  // namespace

void paintDecorations(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    if (f.medals)
        paintMedals(p, head);
    if (f.ribbonRows)
        paintRibbonRows(p, head);
    if (f.epaulettes)
        paintEpaulettes(p, head);
    if (f.fiveStars)
        paintFiveStars(p, head);
    if (f.lapelBadge)
        paintLapelBadge(p, head);
    if (f.gloves)
        paintGloves(p, head);
}

}  // namespace keld::assetgen::portrait
