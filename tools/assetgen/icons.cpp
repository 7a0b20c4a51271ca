/*
 * Draws eight icons at any requested size and pairs each with its file name. Most drawing
 * functions paint a design on a 32-unit grid through drawIcon, scaled to the size. Two of them
 * instead return a hand-laid 16-pixel grid from fromPixels when asked for size 16. The named
 * colours equal entries of the sixteen-colour icon palette and antialiasing is off, so fills carry
 * no blended shades for toIconImage to round. Pen widths are clamped by the size so lines stay at
 * least a pixel wide.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace keld::assetgen {
namespace {

// Each constant equals one entry of iconPalette, so solid fills come through the palette mapping
// unchanged.
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor green(0, 128, 0);
const QColor lime(0, 255, 0);
const QColor red(255, 0, 0);
const QColor maroon(128, 0, 0);
const QColor cyan(0, 255, 255);
const QColor teal(0, 128, 128);
const QColor blue(0, 0, 255);
const QColor navy(0, 0, 128);
const QColor grey(128, 128, 128);
const QColor silver(192, 192, 192);
const QColor olive(128, 128, 0);

// Icons are drawn on a 32-unit grid; the 16-pixel image is the same drawing
// at half scale, with lines kept at least a pixel wide.
template <class Draw>
QImage drawIcon(int size, Draw draw)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Hard edges: every pixel lands on one of the sixteen colours cleanly.
    p.setRenderHint(QPainter::Antialiasing, false);
    // One unit is size / 32 pixels: at 16 a unit is half a pixel, at 48 one and a half; the
    // callback also gets the size so it can clamp widths.
    p.scale(size / 32.0, size / 32.0);
    draw(p, size);
    return image;
}

QPen outline(int size, double width32 = 1.0)
{
    // At size 16 the minimum is 2 units, so a 1.5-unit outline widens to one pixel; at 32 it stays
    // 1.5.
    const double minimum = 32.0 / size;  // one pixel at this size
    QPen pen(black, std::max(width32, minimum));
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPainterPath questionMark(QPointF centre, double scale)
{
    QPainterPath path;
    const double r = 5.0 * scale;
    const QPointF arcCentre(centre.x(), centre.y() - 4.5 * scale);
    // Qt measures angles counterclockwise from three o'clock: the hook starts at 165 degrees,
    // upper left, and sweeps 245 degrees clockwise to -80, just right of the circle's bottom,
    // where the stem drops straight.
    path.arcMoveTo(QRectF(arcCentre.x() - r, arcCentre.y() - r, 2 * r, 2 * r), 165);
    path.arcTo(QRectF(arcCentre.x() - r, arcCentre.y() - r, 2 * r, 2 * r), 165, -245);
    path.lineTo(centre.x(), centre.y() + 3.2 * scale);
    return path;
}

void drawQuestionMark(QPainter& p, QPointF centre, double scale, const QColor& colour, int size)
{
    // The stroke is at least two pixels (64 / size units) and the dot radius at least one, so the
    // mark holds at 16. Flat caps end the stem exactly at its endpoint: with scale 1.15 and centre
    // y 15 the stem stops at 18.68 and the dot, radius 2.53, begins at 21.21.
    QPen pen(colour, std::max(3.6 * scale, 64.0 / size));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(questionMark(centre, scale));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double dot = std::max(2.2 * scale, 32.0 / size);
    p.drawEllipse(QPointF(centre.x(), centre.y() + 7.6 * scale), dot, dot);
}

QImage quiz(int size)
{
    return drawIcon(size, [](QPainter& p, int s) {
        p.setPen(outline(s, 1.5));
        p.setBrush(green);
        p.drawEllipse(QRectF(1, 1, 29.5, 29.5));
        drawQuestionMark(p, QPointF(16, 15), 1.15, white, s);
    });
}

QImage nextPage(int size)
{
    return drawIcon(size, [](QPainter& p, int s) {
        p.setPen(outline(s));
        // Cuff, then the hand over its edge: back of the hand, pointing finger,
        // curled fingers below it, thumb along the top.
        p.setBrush(cyan);
        // The cuff spans x 1.5 to 7.5 and is drawn first, so the hand starting at 7.5 covers its
        // right edge.
        p.drawRect(QRectF(1.5, 9.5, 6, 15));
        p.setBrush(white);
        QPainterPath hand;
        hand.moveTo(7.5, 11);
        hand.lineTo(14, 9.5);
        hand.lineTo(19, 11);
        hand.lineTo(29, 11);
        hand.quadTo(31, 13, 29, 15);
        hand.lineTo(20, 15);
        hand.lineTo(20, 24);
        hand.lineTo(7.5, 23.5);
        hand.closeSubpath();
        p.drawPath(hand);
        // Three curled fingers, each a little shorter than the one above, stacked under the
        // pointing finger whose lower edge is y 15.
        p.drawRoundedRect(QRectF(16, 15, 6.5, 3), 1.5, 1.5);
        p.drawRoundedRect(QRectF(16, 18, 6, 3), 1.5, 1.5);
        p.drawRoundedRect(QRectF(15.5, 21, 5.5, 3), 1.5, 1.5);
        p.drawLine(QPointF(11, 11), QPointF(17, 13.5));
    });
}

// A 16-pixel icon laid out pixel by pixel: at that size a scaled drawing
// smudges. One character a pixel, '.' transparent.
QImage fromPixels(std::initializer_list<const char*> rows)
{
    // Any letter not listed, including '.', gives transparent; 'E' stands for green because 'G' is
    // grey.
    const auto colour = [](char c) {
        switch (c) {
        case 'K': return black;
        case 'W': return white;
        case 'Y': return yellow;
        case 'G': return grey;
        case 'S': return silver;
        case 'R': return red;
        case 'M': return maroon;
        case 'N': return navy;
        case 'B': return blue;
        case 'O': return olive;
        case 'E': return green;
        default: return QColor(Qt::transparent);
        }
    };
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    for (const char* row : rows) {
        // A short row stops at its terminator, and rows after the last one given stay transparent.
        for (int x = 0; x < 16 && row[x]; ++x)
            image.setPixelColor(x, y, colour(row[x]));
        ++y;
    }
    return image;
}

QImage handshake(int size)
{
    if (size == 16)
        return fromPixels({
            "................",
            "................",
            "......KKKKKK....",
            ".....KWWWWWWK...",
            "....KWKKKKKKYK..",
            "...KWKYYYYYYYK..",
            "..KSKKKKKKKKYK..",
            ".KSSKYYYYYYYKSK.",
            "KNKSSKKKKKKKSSKK",
            "NNNKSSKYYYYKSKMM",
            "NNNNKSSKKKKSKMMM",
            "NNNNNKSSKKSKMMMM",
            "NNNNNNKSKKKMMMMM",
            "NNNNNNNKK.KMMMMM",
            "NNNNNNK....KMMMM",
            "NNNNNK......KMMM",
        });
    return drawIcon(size, [](QPainter& p, int) {
        // Two forearms rise from the lower corners in sleeves of different
        // cloth; the yellow hand's fingers close over the back of the white
        // one, whose thumb lies across the top of the grip. Drawn small,
        // then enlarged about the grip so the hands fill the square.
        p.translate(16, 11);
        p.scale(1.3, 1.3);
        p.translate(-16, -10);
        p.setPen(QPen(black, 0));  // one pixel, whatever the scale
        p.setBrush(navy);
        // Sleeves first, then the silver cuffs over their inner ends, so the hands drawn
        // afterwards cover both.
        p.drawPolygon(QPolygonF({{-1, 23}, {6.5, 15.5}, {14, 22.5}, {6, 31}, {-1, 33}}));
        p.setBrush(white);
        p.setBrush(silver);
        p.drawPolygon(QPolygonF({{6.5, 15.5}, {8.5, 13.5}, {16, 20.5}, {14, 22.5}}));
        p.setBrush(maroon);
        p.drawPolygon(QPolygonF({{33, 23}, {25.5, 15.5}, {18, 22.5}, {26, 31}, {33, 33}}));
        p.setBrush(silver);
        p.drawPolygon(QPolygonF({{25.5, 15.5}, {23.5, 13.5}, {16, 20.5}, {18, 22.5}}));
        // White hand: back and knuckles, reaching up to the right.
        p.setBrush(white);
        p.drawPolygon(QPolygonF({{8.5, 13.5}, {12, 9.5}, {18, 8}, {22.5, 10}, {20, 16}, {16, 20.5}}));
        // Yellow hand: back, then four fingers wrapped over the white hand.
        p.setBrush(yellow);
        p.drawPolygon(QPolygonF({{23.5, 13.5}, {22.5, 9}, {18.5, 8.5}, {16, 20.5}}));
        // The bottom finger (i = 3) is drawn first and is shorter at 6 units, and each higher
        // finger is painted over the one below. Each is a rounded bar reaching left from its
        // knuckle, stepped 0.6 left and 2.7 down per finger and turned 22 degrees.
        for (int i = 3; i >= 0; --i) {
            // save and restore keep one finger's translate and rotate from adding onto the next.
            p.save();
            p.translate(19.5 - i * 0.6, 10.5 + i * 2.7);
            p.rotate(22);
            const double length = i == 3 ? 6.0 : 8.0;
            p.drawRoundedRect(QRectF(-length, -1.5, length + 1.5, 3.0), 1.5, 1.5);
            p.restore();
        }
        // The white thumb over the top.
        QPainterPath thumb;
        thumb.moveTo(11, 11);
        thumb.quadTo(16, 6.5, 22, 6.2);
        thumb.quadTo(24, 7.5, 22.3, 9);
        thumb.quadTo(17, 9.5, 13.5, 12.5);
        thumb.closeSubpath();
        p.setBrush(white);
        // Painted last so the thumb lies over the yellow fingers.
        p.drawPath(thumb);
    });
}

QImage eye(int size)
{
    return drawIcon(size, [](QPainter& p, int s) {
        QPainterPath almond;
        almond.moveTo(1, 16);
        almond.cubicTo(8, 5, 24, 5, 31, 16);
        almond.cubicTo(24, 27, 8, 27, 1, 16);
        p.setPen(outline(s, 1.5));
        p.setBrush(white);
        p.drawPath(almond);
        // Clipping to the almond keeps the iris, pupil and highlight inside the lids; it is
        // switched off again before the lashes, which lie outside the outline.
        p.setClipPath(almond);
        p.setPen(outline(s));
        p.setBrush(blue);
        p.drawEllipse(QPointF(16, 16), 7, 7);
        p.setBrush(black);
        p.drawEllipse(QPointF(16, 16), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRect(QRectF(18, 12, 2, 2));
        p.setClipping(false);
        // Upper lashes.
        p.setPen(outline(s, 1.2));
        for (int i = 0; i < 5; ++i) {
            const double x = 8 + i * 4;
            // Lashes stand at x 8, 12, 16, 20 and 24. The outer two start 1.5 lower, at y 11,
            // where the lid curve has dropped. Each tip leans away from the middle by (i - 2)
            // units, so -2 to 2, and all end at y 5.5.
            p.drawLine(QPointF(x, 9.5 - (i == 0 || i == 4 ? -1.5 : 0)), QPointF(x + (i - 2) * 1.0, 5.5));
        }
    });
}

QImage trafficLight(int size)
{
    if (size == 16)
        return fromPixels({
            "R....KKKKKK....R",
            ".R..KGGRRGGK..R.",
            "....KGRWRRGK....",
            "RR..KGRRRRGK..RR",
            "....KGGRRGGK....",
            ".R..KGGGGGGK..R.",
            "....KGGOOGGK....",
            "....KGOOOOGK....",
            "....KGOOOOGK....",
            "....KGGOOGGK....",
            "....KGGGGGGK....",
            "....KGGEEGGK....",
            "....KGEEEEGK....",
            "....KGEEEEGK....",
            "....KGGEEGGK....",
            ".....KKKKKK.....",
        });
    return drawIcon(size, [](QPainter& p, int s) {
        p.setPen(outline(s));
        p.setBrush(grey);
        p.drawRoundedRect(QRectF(9, 0.5, 14, 31), 3, 3);
        p.setBrush(red);
        p.drawEllipse(QPointF(16, 6.5), 4.5, 4.5);
        p.setBrush(olive);
        // The two unlit lamps take the darker olive and green; only the red lamp gets the glow
        // lines and the highlight.
        p.drawEllipse(QPointF(16, 16), 4, 4);
        p.setBrush(green);
        p.drawEllipse(QPointF(16, 25.5), 4, 4);
        // The lit lamp glows past the housing.
        p.setPen(QPen(red, std::max(1.0, 32.0 / s)));
        p.drawLine(QPointF(3, 6.5), QPointF(7, 6.5));
        p.drawLine(QPointF(25, 6.5), QPointF(29, 6.5));
        p.drawLine(QPointF(4, 1.5), QPointF(7.5, 3.5));
        p.drawLine(QPointF(28, 1.5), QPointF(24.5, 3.5));
        p.drawLine(QPointF(4, 11.5), QPointF(7.5, 9.5));
        p.drawLine(QPointF(28, 11.5), QPointF(24.5, 9.5));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(14.5, 5), 1.2, 1.2);
    });
}

QImage trefoil(int size)
{
    return drawIcon(size, [](QPainter& p, int s) {
        p.setPen(outline(s, 2));
        p.setBrush(yellow);
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        const QPointF c(16, 16);
        p.drawEllipse(c, 2.6, 2.6);
        const double inner = 4.4;
        const double outer = 12.0;
        // Blades are centred at 30, 150 and 270 degrees and each spans 60, so blade and gap
        // alternate every 60 degrees; 270 points straight down because Qt's y axis runs downward.
        for (double angle : {30.0, 150.0, 270.0}) {
            QPainterPath blade;
            const QRectF outerRect(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
            const QRectF innerRect(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
            blade.arcMoveTo(outerRect, angle - 30);
            // The outer arc runs counterclockwise from angle - 30 to angle + 30. arcTo then draws
            // the side line in to the inner arc, which runs back clockwise, and closeSubpath adds
            // the other side. The 30-degree blade covers 0 to 60 degrees.
            blade.arcTo(outerRect, angle - 30, 60);
            blade.arcTo(innerRect, angle + 30, -60);
            blade.closeSubpath();
            p.drawPath(blade);
        }
    });
}

// Shared by both faces: the disc and two upright oval eyes. Callers add the mouth and set their
// own pen for it.
void drawFaceDisc(QPainter& p, int s)
{
    p.setPen(outline(s, 1.5));
    p.setBrush(yellow);
    p.drawEllipse(QRectF(1, 1, 29.5, 29.5));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawEllipse(QPointF(11, 12), 2, 3);
    p.drawEllipse(QPointF(21, 12), 2, 3);
}

QImage faceNeutral(int size)
{
    return drawIcon(size, [](QPainter& p, int s) {
        drawFaceDisc(p, s);
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        // The mouth bar is 2 units tall or one pixel, whichever is larger, which is 2 units at
        // both 16 and 32.
        p.drawRect(QRectF(9, 21, 14, std::max(2.0, 32.0 / s)));
    });
}

QImage faceSmiling(int size)
{
    return drawIcon(size, [](QPainter& p, int s) {
        drawFaceDisc(p, s);
        QPen pen(black, std::max(2.0, 32.0 / s));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree: it starts at -20 degrees and sweeps 140 clockwise
        // to -160. That traces the lower part of the ellipse centred at (16, 17), a smile whose
        // lowest point is y 24.
        p.drawArc(QRectF(8, 10, 16, 14), -20 * 16, -140 * 16);
    });
}

}  // namespace

QList<IconDrawing> iconDrawings()
{
    // Each file name is paired with the function that draws that icon at a given size.
    return {
        {"quiz.ico", quiz},
        {"next_page.ico", nextPage},
        {"handshake.ico", handshake},
        {"eye.ico", eye},
        {"traffic_light.ico", trafficLight},
        {"trefoil.ico", trefoil},
        {"face_neutral.ico", faceNeutral},
        {"face_smiling.ico", faceSmiling},
    };
}

}  // namespace keld::assetgen
