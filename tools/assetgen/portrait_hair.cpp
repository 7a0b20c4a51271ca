/*
 * Paints a portrait's scalp hair, from the shine of a bald crown to full manes, in head-relative
 * units where y grows downward and hair lies at negative y above the eyes. paintHair switches on
 * the figure's hair kind. Most kinds build a closed area from hairOuter (the skull outline
 * thickened by a volume-scaled t) and closedAtHairline (back along the hairline), sometimes
 * roughened first. The area is then filled with strands and topped with combed strokes, partings
 * or highlights. paintHairBehindNeck and paintSideHair are separate entry points that act only for
 * Bushy, and for Fringe or Wisps. Random choices come from the caller's Noise, except the
 * roughened outline, which builds its own.
 */
#include "portrait_hair.h"

#include "portrait_strands.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace keld::assetgen::portrait {
namespace {

constexpr double hairlineY = 0.98;  // above the eyes, in face lengths
constexpr double partingX = 0.42;   // from the midline, in face widths

double hairline(const Head& head)
{
    // The result is negative, so the hairline lies above the eyes. With fl = 1 it sits at y =
    // −0.98.
    return -hairlineY * head.fl;
}

// The outline of the skull grown by thickness t, from the left sideburn
// over the top to the right one.
QPainterPath hairOuter(const Head& head, double t, double top, double sideY)
{
    const double fw = head.fw;
    const double fl = head.fl;
    QPainterPath outer;
    // The sides sit half the thickness outside the skull's side. The path starts 0.1 inside that
    // and swells past it on the way up. The peaks at ±0.62 fw rise by 0.8 t, and the crest reaches
    // top on the midline. The path is left open at the right sideburn for closedAtHairline to
    // finish.
    const double sx = skullSideX * fw + t * 0.5;
    outer.moveTo(-sx + 0.1, sideY);
    outer.cubicTo(-sx - 0.02, -0.5 * fl, -sx - t * 0.3, -1.05 * fl, -0.62 * fw, -1.32 * fl - t * 0.8);
    outer.cubicTo(-0.4 * fw, top + 0.01, -0.1, top, 0, top);
    outer.cubicTo(0.1, top, 0.4 * fw, top + 0.01, 0.62 * fw, -1.32 * fl - t * 0.8);
    outer.cubicTo(sx + t * 0.3, -1.05 * fl, sx + 0.02, -0.5 * fl, sx - 0.1, sideY);
    return outer;
}

// The same outline, roughened: waves for a thick mane, small bumps for
// curls, stray locks for untidy hair.
QPainterPath roughened(const Head& head, const QPainterPath& outline, int bumps, double amplitude)
{
    // This Noise is built from the figure's slot rather than taken from the caller. Roughening
    // therefore takes no values from the shared stream.
    Noise n(head.figure.slot + "outline");
    const QPointF centre(0, -0.4);
    QList<QPointF> points;
    // It samples 2·bumps+1 points spread by percent along the outline. Odd samples are pushed away
    // from (0, −0.4) by 0.6–1.3 of the amplitude; even ones are pulled in by a fifth of it.
    // Example: bumps = 16 gives 33 points and 16 bumps.
    for (int i = 0; i <= bumps * 2; ++i) {
        const QPointF at = outline.pointAtPercent(static_cast<double>(i) / (bumps * 2));
        const QPointF d = at - centre;
        const double len = std::hypot(d.x(), d.y());
        const double out = i % 2 == 1 ? amplitude * n.range(0.6, 1.3) : -amplitude * 0.2;
        points.append(at + d / len * out);
    }
    QPainterPath path;
    path.moveTo(points.first());
    // Each odd point becomes a quad control and the next even point its end, so every bump is one
    // curve through pulled-in ends.
    for (int i = 1; i + 1 < points.size(); i += 2)
        path.quadTo(points[i], points[i + 1]);
    return path;
}

// Back along the hairline from the right sideburn to the left, closing the
// area of hair.
QPainterPath closedAtHairline(QPainterPath path, const Head& head, double line, double sideY, double temple)
{
    const double fw = head.fw;
    // The path continues from wherever the outline ended, out to the sideburn at 0.86 fw, then
    // curves up to the temple. The temple corners sit temple·0.6 below the central hairline; the
    // line itself runs across between ±0.3 fw.
    path.lineTo(0.86 * fw, sideY);
    path.cubicTo(0.84 * fw, -0.4, 0.8 * fw, line + temple, 0.55 * fw, line + temple * 0.6);
    path.cubicTo(0.3 * fw, line, -0.3 * fw, line, -0.55 * fw, line + temple * 0.6);
    path.cubicTo(-0.8 * fw, line + temple, -0.84 * fw, -0.4, -0.86 * fw, sideY);
    path.closeSubpath();
    // QPainterPath fills odd-even by default. Winding fill makes places where a roughened outline
    // crosses itself fill in instead of leaving holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Hair that hugs the skull, thickness t, its top raised to top.
QPainterPath cap(const Head& head, double t, double top, double line, double sideY, double temple)
{
    return closedAtHairline(hairOuter(head, t, top, sideY), head, line, sideY, temple);
}

void fillHeadHair(QPainter& p, const Head& head, Noise& noise, const QPainterPath& area, double dx, double dy,
                  int count)
{
    // Head hair always takes the figure's hairColour, unlike facial hair.
    fillHair(p, noise, area, head.figure.hairColour, dx, dy, count, strandWidth);
}

// ---- bald heads -------------------------------------------------------------

// The shine of a bald crown.
void paintDome(QPainter& p, const Head& head)
{
    p.save();
    p.setClipPath(head.face);
    // The shine sits up and to the left of the crown and is clipped to the face. The ellipse (0.6
    // by 0.45) reaches past the gradient's 0.55 radius horizontally, where the colour is already
    // fully transparent.
    QRadialGradient shine(QPointF(-0.3, -1.15 * head.fl), 0.55);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(-0.3, -1.15 * head.fl), 0.6, 0.45);
    p.restore();
}

void paintWisps(QPainter& p, const Head& head, Noise& noise)
{
    paintDome(p, head);
    const double skullTop = head.skullTop;
    p.setBrush(Qt::NoBrush);
    // Six open strokes start at x = −0.55, −0.43 … 0.05, each spanning about 0.5 across. They
    // begin 0.18–0.24 below the skull top and arch up through a control point just above it.
    for (int i = 0; i < 6; ++i) {
        p.setPen(pen(rgb(head.figure.hairColour, 170), 0.02));
        QPainterPath wisp;
        const double x0 = -0.55 + i * 0.12;
        wisp.moveTo(x0, skullTop + 0.18 + noise.range(0, 0.06));
        wisp.quadTo(x0 + 0.25, skullTop - 0.04, x0 + 0.5 + noise.range(0, 0.1), skullTop + 0.12 + noise.range(0, 0.05));
        p.drawPath(wisp);
    }
}

// Bare temples running up either side of what is left at the front. The
// line runs up from the sideburn into a rounded bay at each temple and comes
// forward again to a broad, blunt front: an M, never a point.
QPainterPath recedingArea(const Head& head)
{
    const double fw = head.fw;
    const double fl = head.fl;
    // The thickness is kept thin, 0.08 per unit of volume, and the sides stop higher (−0.15) than
    // the full caps.
    const double t = 0.08 * head.figure.hairVolume;
    const double sideY = -0.15;
    QPainterPath area = hairOuter(head, t, head.skullTop - t, sideY);
    area.lineTo(0.86 * fw, sideY);
    // From the right sideburn, the line climbs into a bay that peaks at −1.34 fl around 0.48 fw.
    // It then comes down to a blunt front between ±0.38 fw at about −1.18 to −1.25 fl, and mirrors
    // this on the left.
    area.cubicTo(0.85 * fw, -0.5, 0.8 * fw, -0.85 * fl, 0.68 * fw, -1.16 * fl);
    area.cubicTo(0.6 * fw, -1.3 * fl, 0.48 * fw, -1.34 * fl, 0.38 * fw, -1.25 * fl);
    area.cubicTo(0.22 * fw, -1.18 * fl, -0.22 * fw, -1.18 * fl, -0.38 * fw, -1.25 * fl);
    area.cubicTo(-0.48 * fw, -1.34 * fl, -0.6 * fw, -1.3 * fl, -0.68 * fw, -1.16 * fl);
    area.cubicTo(-0.8 * fw, -0.85 * fl, -0.85 * fw, -0.5, -0.86 * fw, sideY);
    area.closeSubpath();
    area.setFillRule(Qt::WindingFill);
    return area;
}

void paintReceding(QPainter& p, const Head& head, Noise& noise)
{
    paintDome(p, head);
    const QPainterPath area = recedingArea(head);
    // The negative dy and the upward combed strokes both run towards the crown.
    fillHair(p, noise, area, head.figure.hairColour, 0.0, -0.2, 120, strandWidth);
    combed(p, noise, area, head.figure.hairColour, 24, strandWidth, [&](double u, double j) {
        // The strands span ±fw across. Each starts at x0·0.9 on a curve that sits lower at the
        // sides: with fw = fl = 1 it starts at −1.15 on the midline and −0.85 at the edge. It ends
        // at x0·0.6, 0.2 above the skull top, so the strands converge over the crown.
        const double x0 = (u * 2 - 1) * 1.0 * head.fw;
        QPainterPath strand;
        strand.moveTo(x0 * 0.9 + j * 0.02, x0 * x0 * 0.3 - 1.15 * head.fl);
        strand.quadTo(x0 * 1.05, -1.35 * head.fl, x0 * 0.6, head.skullTop - 0.2);
        return strand;
    });
}

// ---- hair over the whole skull ----------------------------------------------

void paintShort(QPainter& p, const Head& head, Noise& noise)
{
    const double t = 0.1 * head.figure.hairVolume;
    // The top is raised by t above the skull. The sides come down to 0.02, and temple 0.12 gives
    // shallow corners.
    fillHeadHair(p, head, noise, cap(head, t, head.skullTop - t, hairline(head), 0.02, 0.12), 0.12, -0.1, 220);
}

void paintSweptBack(QPainter& p, const Head& head, Noise& noise)
{
    const double t = 0.16 * head.figure.hairVolume;
    // This is thicker than short hair. The top is raised 1.2 t, the hairline 0.1 higher and the
    // temple corners deeper (0.26). The strong negative dy sweeps the strands back.
    fillHeadHair(p, head, noise, cap(head, t, head.skullTop - t * 1.2, hairline(head) - 0.1, 0.0, 0.26), 0.04,
                 -0.35, 260);
}

QPainterPath partedCap(const Head& head)
{
    const double t = 0.14 * head.figure.hairVolume;
    return cap(head, t, head.skullTop - t, hairline(head), 0.02, 0.14);
}

QPainterPath liftedCap(const Head& head)
{
    const double t = 0.16 * head.figure.hairVolume;
    // It differs from partedCap in raising the top by 2.2 t, giving the lifted front, and in
    // setting the hairline 0.02 lower.
    return cap(head, t, head.skullTop - t * 2.2, hairline(head) + 0.02, 0.02, 0.16);
}

void paintParting(QPainter& p, const Head& head, double partX)
{
    const double line = hairline(head);
    p.setPen(pen(scaled(head.figure.hairColour, 0.45, 200), 0.03));
    QPainterPath part;
    // The part runs from 0.06 above the hairline up about 0.36 more, leaning slightly as it rises.
    part.moveTo(partX, line - 0.06);
    part.quadTo(partX * 1.05, line - 0.25, partX * 0.9, line - 0.42);
    p.setBrush(Qt::NoBrush);
    p.drawPath(part);
}

// The lifted front catches the light.
void paintLiftedFront(QPainter& p, const Head& head)
{
    const double line = hairline(head);
    // A broad, brighter, half-transparent stroke runs from left of the hairline up near the skull
    // top and back down on the right.
    p.setPen(pen(scaled(head.figure.hairColour, 1.5, 120), 0.05));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(-0.5 * head.fw, line - 0.1);
    wave.cubicTo(-0.2, head.skullTop - 0.25, 0.3, head.skullTop - 0.2, 0.6 * head.fw, line - 0.15);
    p.drawPath(wave);
}

// Combed flat from the parting across the crown, and down on the short side.
void paintSideParted(QPainter& p, const Head& head, Noise& noise)
{
    const QPainterPath area = partedCap(head);
    fillHeadHair(p, head, noise, area, 0.3, -0.04, 240);
    const double fw = head.fw;
    const double skullTop = head.skullTop;
    const double line = hairline(head);
    // The parting is on the left (negative x). The long side is combed right, and the short side
    // left.
    const double partX = -partingX * fw;
    combed(p, noise, area, head.figure.hairColour, 26, strandWidth, [&](double u, double j) {
        // Start heights spread with u from 0.25 above the skull top (u = 0) to 0.05 below the
        // hairline (u = 1). Each strand sweeps right to 1.1 fw and ends 0.75 lower.
        const double y0 = skullTop - 0.25 + u * (line - skullTop + 0.3);
        QPainterPath strand;
        strand.moveTo(partX + 0.04, y0);
        strand.cubicTo(0.1, y0 - 0.12 + j * 0.03, 0.7 * fw, y0 + 0.05, 1.1 * fw, y0 + 0.75);
        return strand;
    });
    combed(p, noise, area, head.figure.hairColour, 10, strandWidth, [&](double u, double j) {
        // The ten short-side strands start just left of the part and fall to −1.1 fw, 0.6 below
        // their start.
        const double y0 = skullTop - 0.1 + u * (line - skullTop + 0.2);
        QPainterPath strand;
        strand.moveTo(partX - 0.03, y0);
        strand.quadTo(-0.85 * fw, y0 - 0.02 + j * 0.02, -1.1 * fw, y0 + 0.6);
        return strand;
    });
    // The parting is drawn last so it lies over the strands on both sides.
    paintParting(p, head, -partingX * fw);
}

// Parted on the right, a lock falling across the forehead to the left.
void paintForelockLeft(QPainter& p, const Head& head, Noise& noise)
{
    fillHeadHair(p, head, noise, partedCap(head), 0.3, -0.04, 240);
    const double fw = head.fw;
    const double line = hairline(head);
    // This parting is on the right, the mirror of the side-parted style.
    paintParting(p, head, partingX * fw);
    QPainterPath lock;
    // The lock is a closed loop leaving the parting, reaching out to (−0.45 fw, −0.45) and
    // returning a little lower. It is filled with fewer, finer strands drawn with a leftward dx.
    lock.moveTo(partingX * fw, line - 0.12);
    lock.cubicTo(0.1, line - 0.05, -0.3, line + 0.1, -0.45 * fw, -0.45);
    lock.cubicTo(-0.3, line + 0.25, 0.05, line + 0.12, 0.35 * fw, line + 0.04);
    lock.closeSubpath();
    fillHair(p, noise, lock, head.figure.hairColour, -0.2, 0.12, 60, 0.02);
}

void paintQuiff(QPainter& p, const Head& head, Noise& noise)
{
    fillHeadHair(p, head, noise, liftedCap(head), 0.3, -0.2, 300);
    paintParting(p, head, -partingX * head.fw);
    paintLiftedFront(p, head);
}

void paintPompadour(QPainter& p, const Head& head, Noise& noise)
{
    // This is the quiff without the parting, and with a smaller dx.
    fillHeadHair(p, head, noise, liftedCap(head), 0.1, -0.2, 300);
    paintLiftedFront(p, head);
}

// ---- roughened manes --------------------------------------------------------

struct Mane {
    // This is multiplied by hairVolume before use.
    double thickness;
    // The y where the sides of the mane stop; a larger value reaches lower down the face.
    double sideY;
    // The number of bumps and their size, passed to roughened.
    int bumps;
    double amplitude;
    double dx;
    double dy;
    double curl;  // the size of the drawn curls, 0 for none
};

void paintCurls(QPainter& p, const Head& head, Noise& noise, const QPainterPath& area, double curl)
{
    p.save();
    p.setClipPath(area);
    p.setBrush(Qt::NoBrush);
    const QRectF box = area.boundingRect();
    // The 120 arcs are placed anywhere in the bounding box. The clip drops those that fall outside
    // the shape. Each arc covers 200° of a curl·1.2 by curl box from a random start; Qt takes
    // angles in sixteenths of a degree.
    for (int i = 0; i < 120; ++i) {
        const QPointF at(noise.range(box.left(), box.right()), noise.range(box.top(), box.bottom()));
        p.setPen(pen(scaled(head.figure.hairColour, noise.range(0.6, 1.6), 150), 0.025));
        p.drawArc(QRectF(at.x(), at.y(), curl * 1.2, curl), static_cast<int>(noise.range(0, 360)) * 16, 200 * 16);
    }
    p.restore();
}

void paintMane(QPainter& p, const Head& head, Noise& noise, const Mane& mane)
{
    // The outline is roughened before being closed. The hairline part stays smooth, and the temple
    // is fixed at 0.16 for every mane.
    const double t = mane.thickness * head.figure.hairVolume;
    const QPainterPath outline =
        roughened(head, hairOuter(head, t, head.skullTop - t, mane.sideY), mane.bumps, mane.amplitude);
    const QPainterPath area = closedAtHairline(outline, head, hairline(head), mane.sideY, 0.16);
    fillHeadHair(p, head, noise, area, mane.dx, mane.dy, 380);
    if (mane.curl > 0)
        paintCurls(p, head, noise, area, mane.curl);
}

void paintCurly(QPainter& p, const Head& head, Noise& noise)
{
    // Small, dense bumps with small curls.
    paintMane(p, head, noise, {.thickness = 0.16, .sideY = 0.05, .bumps = 16, .amplitude = 0.07, .dx = 0.1,
                               .dy = 0.1, .curl = 0.1});
}

void paintBushy(QPainter& p, const Head& head, Noise& noise)
{
    // This is the thickest mane, with sides reaching down to 0.25, fewer and larger bumps, and
    // larger curls. paintHairBehindNeck adds a mass behind it.
    paintMane(p, head, noise, {.thickness = 0.3, .sideY = 0.25, .bumps = 9, .amplitude = 0.16, .dx = 0.1,
                               .dy = 0.1, .curl = 0.2});
}

void paintUntidy(QPainter& p, const Head& head, Noise& noise)
{
    // Large, irregular bumps and no curls; the fill is skewed with dx 0.2 and dy −0.15.
    paintMane(p, head, noise, {.thickness = 0.18, .sideY = 0.05, .bumps = 11, .amplitude = 0.12, .dx = 0.2,
                               .dy = -0.15, .curl = 0.0});
}

// ---- brushed back -----------------------------------------------------------

// A broad, high mass rather than a cap fitted to the skull: nearly a half
// ellipse over the widest point, so the top reads as a rounded mass and not a
// flat brush.
QPainterPath brushedBackArea(const Head& head)
{
    const double fw = head.fw;
    const double fl = head.fl;
    // The crown rises 0.26 per unit of volume above the skull top.
    const double crown = head.skullTop - 0.26 * head.figure.hairVolume;
    const double sx = skullSideX * fw + 0.06;
    const double a = sx + 0.08;
    const double waist = -0.85 * fl;
    // The two upper cubics run from the waist at half-width a to the crown. Their control points
    // sit 0.6 of the way along each leg, a little above the 0.55 that traces a quarter ellipse
    // closely, so the shoulders are slightly fuller than an ellipse.
    const double k = 0.6;
    QPainterPath outer;
    outer.moveTo(-0.9 * fw, -0.3);
    outer.cubicTo(-sx - 0.02, -0.5 * fl, -a, -0.65 * fl, -a, waist);
    outer.cubicTo(-a, waist - k * (waist - crown), -k * a, crown, 0, crown);
    outer.cubicTo(k * a, crown, a, waist - k * (waist - crown), a, waist);
    outer.cubicTo(a, -0.65 * fl, sx + 0.02, -0.5 * fl, 0.9 * fw, -0.3);
    // The outline gets only light roughening: 13 bumps of 0.04. The area is closed at a hairline
    // 0.02 higher, with the sides ending at −0.3 and deep temples of 0.24.
    return closedAtHairline(roughened(head, outer, 13, 0.04), head, hairline(head) - 0.02, -0.3, 0.24);
}

// One strand combed up from the hairline, at x0 across the head, bent with
// its lock.
void paintLockStrand(QPainter& p, const Head& head, Noise& noise, double x0, double lockBend, double top)
{
    const QRgb colour = head.figure.hairColour;
    // Lighter hair gets a smaller swing. For a grey level of 128 (0.5), contrast is 0.6: ridges
    // scale by 1.42 and shadows by 0.67. For 50 (0.2), contrast is 1: they scale by 1.7 and 0.45.
    const double contrast = qGray(colour) / 255.0 > 0.3 ? 0.6 : 1.0;
    const double line = hairline(head);
    const double j = noise.range(-1, 1);
    const double edge = std::abs(x0) / head.fw;  // the sides sweep back more steeply
    const double reach = noise.range(0.55, 1.0);
    // Strands start 0.12 below the hairline, up to 0.4 lower at the sides, plus jitter. They end
    // between 55% and 100% of the way up to 0.05 below the area's top.
    const double startY = line + 0.12 + edge * 0.4 + noise.range(-0.05, 0.12);
    const double endY = startY + (top - 0.05 - startY) * reach;
    QPainterPath strand;
    strand.moveTo(x0 + j * 0.03, startY);
    strand.cubicTo(x0 * 1.1 + lockBend * 0.5, line - 0.3, x0 * (0.98 - 0.1 * edge) + lockBend,
                   (startY + endY) / 2 - 0.1 + j * 0.1, x0 * (0.8 - 0.15 * edge) + lockBend + j * 0.08, endY);
    // A strand is a light ridge when noise.next() is below 0.35; otherwise it is a darker line,
    // with its own alpha range.
    const bool ridge = noise.next() < 0.35;
    const double width = noise.range(0.014, 0.036);
    p.setPen(pen(ridge ? scaled(colour, 1.0 + 0.7 * contrast, static_cast<int>(noise.range(90, 170)))
                       : scaled(colour, 1.0 - 0.55 * contrast, static_cast<int>(noise.range(120, 200))),
                 width));
    p.drawPath(strand);
}

// Combed straight up and back from the forehead: the strands rise from the
// hairline and converge towards the crown. Real hair falls into locks:
// strands bunch, differ in weight and length, and some stop short or stray.
void paintLocks(QPainter& p, const Head& head, Noise& noise, const QPainterPath& area)
{
    const double top = area.boundingRect().top();
    p.save();
    p.setClipPath(area);
    p.setBrush(Qt::NoBrush);
    // u walks across the head, and x0 = (2u − 1)·1.1 fw maps it to ±1.1 fw. Strands within a lock
    // share one bend and sit 0.006–0.02 apart, with a wider 0.02–0.05 gap after each lock. Every
    // lock has at least two strands unless u reaches 1 first.
    double u = noise.range(0.0, 0.03);
    while (u < 1.0) {
        const int inLock = 2 + static_cast<int>(noise.range(0, 4));
        const double lockBend = noise.range(-0.12, 0.12);
        for (int s = 0; s < inLock && u < 1.0; ++s) {
            paintLockStrand(p, head, noise, (u * 2 - 1) * 1.1 * head.fw, lockBend, top);
            u += noise.range(0.006, 0.02);
        }
        u += noise.range(0.02, 0.05);  // the gap between two locks
    }
    p.restore();
}

// Greying at the temples, and light catching the left of the lifted mass.
void paintTemplesAndSheen(QPainter& p, const Head& head, const QPainterPath& area)
{
    const double fw = head.fw;
    p.save();
    p.setClipPath(area);
    p.setPen(Qt::NoPen);
    for (double side : {-1.0, 1.0}) {
        // Grey patches at ±0.95 fw, clipped to the hair, give the greying temples. The sheen that
        // follows is a brightened hair colour on the upper left.
        QRadialGradient temple(QPointF(side * 0.95 * fw, -0.55 * head.fl), 0.45);
        temple.setColorAt(0, QColor(190, 188, 184, 150));
        temple.setColorAt(1, QColor(190, 188, 184, 0));
        p.setBrush(temple);
        p.drawEllipse(QPointF(side * 0.95 * fw, -0.55 * head.fl), 0.45, 0.45);
    }
    p.restore();
    const double line = hairline(head);
    p.save();
    p.setClipPath(area);
    p.setPen(Qt::NoPen);
    QRadialGradient sheen(QPointF(-0.45 * fw, line - 0.4), 0.55);
    sheen.setColorAt(0, scaled(head.figure.hairColour, 2.2, 80));
    sheen.setColorAt(1, scaled(head.figure.hairColour, 2.2, 0));
    p.setBrush(sheen);
    p.drawEllipse(QPointF(-0.45 * fw, line - 0.4), 0.55, 0.55);
    p.restore();
}

void paintBrushedBack(QPainter& p, const Head& head, Noise& noise)
{
    const QPainterPath area = brushedBackArea(head);
    // Order matters: fill, then the locks over it, then the temple grey and sheen over both.
    fillHeadHair(p, head, noise, area, 0.0, -0.3, 160);
    paintLocks(p, head, noise, area);
    paintTemplesAndSheen(p, head, area);
}

}  // namespace

void paintHairBehindNeck(QPainter& p, const Head& head, Noise& noise)
{
    const Figure& f = head.figure;
    // This acts only for bushy hair.
    if (f.hair != Hair::Bushy)
        return;
    QPainterPath back;
    // The ellipse is centred at (0, −0.55). Its half-width grows with face width and volume: with
    // fw = 1 and volume 1 it is 1.08; its half-height is fixed at 1.2.
    back.addEllipse(QPointF(0, -0.55), 1.35 * head.fw * f.hairVolume * 0.8, 1.2);
    fillHair(p, noise, back, f.hairColour, 0.1, 0.1, 120, 0.03);
}

// Hair left at the sides and back of a bald head.
void paintSideHair(QPainter& p, const Head& head, Noise& noise)
{
    const Figure& f = head.figure;
    // This acts only for the bald kinds that keep hair at the sides.
    if (f.hair != Hair::Fringe && f.hair != Hair::Wisps)
        return;
    const double thickness = (f.hair == Hair::Wisps ? 0.09 : 0.13) * f.hairVolume;
    // More volume raises the top: volume 1 gives −0.75 fl, and volume 1.4 gives 0.1 higher.
    const double top = -0.75 * head.fl - 0.25 * (f.hairVolume - 1);
    for (double sx : {-1.0, 1.0}) {
        QPainterPath side;
        const double x = sx * (0.97 * head.fw);
        // For each side, sx mirrors every x offset. The shape runs from inside the skull edge at
        // the top, bulges outward by up to 1.6 thickness, reaches y = 0.5, and comes back up just
        // inside the edge.
        side.moveTo(x - sx * 0.1, top);
        side.cubicTo(x + sx * thickness * 1.6, -0.7 * head.fl, x + sx * thickness * 1.4, 0.1, x + sx * 0.03, 0.5);
        side.lineTo(x - sx * 0.08, 0.42);
        side.cubicTo(x - sx * 0.04, 0.0, x - sx * 0.06, -0.5 * head.fl, x - sx * 0.1, top);
        fillHair(p, noise, side, f.hairColour, sx * 0.02, 0.15, 50, strandWidth);
        // Combed strands are added only for volumes above 1.
        if (f.hairVolume > 1.0)
            combed(p, noise, side, f.hairColour, 10, 0.022, [&](double u, double j) {
                QPainterPath strand;
                const double y0 = top + u * (0.5 - top);
                strand.moveTo(x - sx * 0.12, y0 - 0.1);
                strand.quadTo(x + sx * thickness * (1.2 + 0.2 * j), y0 + 0.05, x + sx * 0.02, y0 + 0.3);
                return strand;
            });
    }
}

void paintHair(QPainter& p, const Head& head, Noise& noise)
{
    switch (head.figure.hair) {
    // Fringe paints only the dome here; its hair comes from paintSideHair. Values not listed paint
    // nothing.
    case Hair::None:
    case Hair::Fringe:
        return paintDome(p, head);
    case Hair::Wisps:
        return paintWisps(p, head, noise);
    case Hair::Receding:
        return paintReceding(p, head, noise);
    case Hair::Short:
        return paintShort(p, head, noise);
    case Hair::SweptBack:
        return paintSweptBack(p, head, noise);
    case Hair::SideParted:
        return paintSideParted(p, head, noise);
    case Hair::ForelockLeft:
        return paintForelockLeft(p, head, noise);
    case Hair::Quiff:
        return paintQuiff(p, head, noise);
    case Hair::Pompadour:
        return paintPompadour(p, head, noise);
    case Hair::Curly:
        return paintCurly(p, head, noise);
    case Hair::Bushy:
        return paintBushy(p, head, noise);
    case Hair::Untidy:
        return paintUntidy(p, head, noise);
    case Hair::BrushedBack:
        return paintBrushedBack(p, head, noise);
    }
}

}  // namespace keld::assetgen::portrait
