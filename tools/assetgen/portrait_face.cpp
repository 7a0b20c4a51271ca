/*
 * Paints a head's face in layers and, separately, any glasses. The coordinates are relative to the
 * head, with the eye line near y = 0 and y growing downwards. paintFace draws the ears first so
 * the face covers their inner edge. Next comes the skin: it is filled, and then shaded, hollowed
 * and creased under a clip to head.face. The birthmark and age lines are also clipped to the face.
 * After that come the eyes, brows, nose and mouth. Feature positions come from Head (fw, shift,
 * eyeCentreX, noseX, noseTip, mouthX, mouthY, chinY), and Figure's ears, nose, brows, jowls and
 * age factors scale sizes or opacity.
 */
#include "portrait_face.h"

#include "portrait_kit.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace keld::assetgen::portrait {
namespace {

void paintEars(QPainter& p, const Head& head)
{
    const QRgb skin = head.figure.skin;
    p.setPen(Qt::NoPen);
    for (double sx : {-1.0, 1.0}) {
        const double e = head.figure.ears;
        // For example, with fw = 1 and ears = 1 the ear centres land at x = ±1.02, y = 0.22. The
        // right ear is painted darker than the left. Its inner ellipse sits 0.02 towards the face.
        const QPointF c(sx * (0.96 * head.fw + 0.06 * e), 0.22);
        QPainterPath ear;
        ear.addEllipse(c, 0.15 * e, 0.34 * e);
        p.setBrush(sx > 0 ? scaled(skin, 0.8) : scaled(skin, 0.95));
        p.drawPath(ear);
        p.setBrush(scaled(skin, 0.62, 180));
        p.drawEllipse(QPointF(c.x() - sx * 0.02, c.y()), 0.07 * e, 0.2 * e);
    }
}

// Lit from the upper left, the face falls into shade at the far side and
// under the jaw.
void paintModelling(QPainter& p, const Head& head)
{
    const QRgb skin = head.figure.skin;
    // The 6 × 6 rectangles would cover the whole picture, so this function depends on paintSkin's
    // clip to head.face. The radial light is fully transparent at 0.45 of its radius and grows
    // darker and more opaque towards its rim.
    QRadialGradient light(QPointF(-0.35, -0.35), 2.3);
    light.setColorAt(0, scaled(skin, 1.12, 120));
    light.setColorAt(0.45, scaled(skin, 1.0, 0));
    light.setColorAt(0.8, scaled(skin, 0.7, 90));
    light.setColorAt(1, scaled(skin, 0.55, 200));
    p.setBrush(light);
    p.drawRect(QRectF(-3, -3, 6, 6));
    // The side shade ramps up from transparent at x = 0.15 to its full strength at 1.05 × fw.
    // Beyond that point Qt's default pad spread holds the last colour.
    QLinearGradient side(QPointF(0.15, 0), QPointF(1.05 * head.fw, 0));
    side.setColorAt(0, scaled(skin, 0.6, 0));
    side.setColorAt(1, scaled(skin, 0.6, 150));
    p.setBrush(side);
    p.drawRect(QRectF(-3, -3, 6, 6));
}

// The cheekbones' shadow, the soft shade of the eye sockets and the shade
// under the lower lip.
void paintHollows(QPainter& p, const Head& head)
{
    const QRgb skin = head.figure.skin;
    for (double sx : {-1.0, 1.0}) {
        // The cheek hollows sit at ±0.66 × fw, moved by head.shift, and halfway down fl. The right
        // one is stronger, with alpha 70 against 40.
        const QPointF at(sx * 0.66 * head.fw + head.shift, 0.5 * head.fl);
        QRadialGradient hollow(at, 0.4);
        hollow.setColorAt(0, scaled(skin, 0.72, sx > 0 ? 70 : 40));
        hollow.setColorAt(1, scaled(skin, 0.72, 0));
        p.setBrush(hollow);
        p.drawEllipse(at, 0.4, 0.4);
    }
    for (double sx : {-1.0, 1.0}) {
        QRadialGradient socket(QPointF(head.eyeCentreX(sx), -0.04), 0.3);
        socket.setColorAt(0, scaled(skin, 0.62, 110));
        socket.setColorAt(1, scaled(skin, 0.62, 0));
        p.setBrush(socket);
        p.drawEllipse(QPointF(head.eyeCentreX(sx), -0.04), 0.34, 0.3);
    }
    // The shade under the lip is centred 0.22 below the mouth, in an ellipse wider than its
    // gradient's 0.25 radius.
    QRadialGradient chin(QPointF(head.shift, head.mouthY + 0.22), 0.25);
    chin.setColorAt(0, scaled(skin, 0.7, 90));
    chin.setColorAt(1, scaled(skin, 0.7, 0));
    p.setBrush(chin);
    p.drawEllipse(QPointF(head.shift, head.mouthY + 0.22), 0.3, 0.2);
}

void paintJowls(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    // A jowls value of zero or less draws nothing. Otherwise the fold's opacity is 140 × jowls;
    // for example, 0.5 gives 70.
    if (f.jowls <= 0)
        return;
    p.setPen(pen(scaled(f.skin, 0.6, static_cast<int>(140 * f.jowls)), 0.05));
    p.setBrush(Qt::NoBrush);
    for (double sx : {-1.0, 1.0}) {
        QPainterPath fold;
        fold.moveTo(sx * 0.45 * head.fw + head.shift, head.mouthY - 0.05);
        fold.quadTo(sx * 0.55 * head.fw + head.shift, head.mouthY + 0.3, sx * 0.4 * head.fw + head.shift,
                    head.chinY - 0.05);
        p.drawPath(fold);
    }
    p.setPen(Qt::NoPen);
}

void paintSkin(QPainter& p, const Head& head)
{
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(head.figure.skin));
    p.drawPath(head.face);
    // The clip is set before the modelling calls because they fill oversized rectangles. restore
    // lifts it again, so the eyes and mouth are drawn unclipped.
    p.save();
    p.setClipPath(head.face);
    paintModelling(p, head);
    paintHollows(p, head);
    paintJowls(p, head);
    p.restore();
}

void paintBirthmark(QPainter& p, const Head& head)
{
    if (!head.figure.birthmark)
        return;
    p.save();
    p.setClipPath(head.face);
    p.setPen(Qt::NoPen);
    QPainterPath mark;
    // The mark uses fixed coordinates around y = -0.9 to -1.4. They are not moved by head.shift or
    // scaled by fw. Two loose spots are drawn beside it.
    mark.moveTo(0.0, -1.25);
    mark.cubicTo(0.25, -1.42, 0.62, -1.3, 0.58, -1.1);
    mark.cubicTo(0.55, -0.95, 0.35, -1.0, 0.2, -0.92);
    mark.cubicTo(0.05, -0.85, -0.2, -0.98, -0.12, -1.08);
    mark.quadTo(-0.2, -1.2, 0.0, -1.25);
    p.setBrush(QColor(150, 62, 56, 170));
    p.drawPath(mark);
    p.setBrush(QColor(150, 62, 56, 120));
    p.drawEllipse(QPointF(0.7, -0.95), 0.08, 0.06);
    p.drawEllipse(QPointF(-0.25, -1.2), 0.06, 0.05);
    p.restore();
}

void paintAgeLines(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    // Up to age 0.1 no lines are drawn. The opacity is 110 × age; for example, age 0.5 gives 55
    // for the folds. Forehead lines and eye bags appear only above age 0.35, at 20 less, which is
    // 35 in that example.
    if (f.age <= 0.1)
        return;
    const int a = static_cast<int>(110 * f.age);
    const double shift = head.shift;
    p.save();
    p.setClipPath(head.face);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(scaled(f.skin, 0.62, a), 0.035));
    // Nose-to-mouth folds.
    for (double sx : {-1.0, 1.0}) {
        QPainterPath fold;
        fold.moveTo(sx * 0.2 + shift, head.noseTip - 0.02);
        fold.quadTo(sx * 0.42 + shift, head.mouthY - 0.1, sx * 0.36 + shift, head.mouthY + 0.18);
        p.drawPath(fold);
    }
    if (f.age > 0.35) {
        p.setPen(pen(scaled(f.skin, 0.7, a - 20), 0.03));
        for (int i = 0; i < 3; ++i) {
            // The three forehead creases sit at y = -0.58, -0.70 and -0.82.
            const double y = -0.58 - i * 0.12;
            p.drawArc(QRectF(-0.45 + shift, y, 0.9, 0.16), 20 * 16, 140 * 16);
        }
        // Bags under the eyes.
        for (double sx : {-1.0, 1.0})
            p.drawArc(QRectF(sx * eyeX * head.fw - 0.14 + shift, 0.02, 0.28, 0.14), 200 * 16, 140 * 16);
    }
    p.restore();
}

// ---- eyes -------------------------------------------------------------------

struct EyeShape {
    // The defaults are the Normal eye. height sets how far the lids bulge: the upper control
    // points sit at about -1.5 × height and the lower ones at about 1.1 to 1.2 × height.
    double height = 0.065;
    double outerLift = 0.0;  // how far the outer corner rises above the inner
    bool folded = false;     // a fold of skin over the lid
};

EyeShape eyeShape(Eyes kind)
{
    // Stern and HeavyLidded share a shape. The final return covers a value outside the listed
    // ones.
    switch (kind) {
    case Eyes::Normal:
        return {};
    case Eyes::Smiling:
        return {.height = 0.04};
    case Eyes::Narrow:
        return {.height = 0.03, .folded = true};
    case Eyes::Slanted:
        return {.height = 0.045, .outerLift = 0.04};
    case Eyes::HeavyLidded:
    case Eyes::Stern:
        return {.height = 0.05, .folded = true};
    }
    return {};
}

// Every eye is 0.3 wide, whatever its kind.
constexpr double eyeHalfWidth = 0.15;

// The upper lid's curve from the inner corner to the outer one.
void upperLid(QPainterPath& path, double sx, double cx, const EyeShape& eye, QPointF outerEnd)
{
    const double w = eyeHalfWidth;
    const double h = eye.height;
    // The caller must already have moved the path to the inner corner. For a Normal eye (h =
    // 0.065) the control points sit at y = -0.0975 and -0.091, and Slanted eyes lift the second
    // one by outerLift.
    path.cubicTo(cx - sx * w * 0.4, -h * 1.5, cx + sx * w * 0.5, -h * 1.4 - eye.outerLift, outerEnd.x(), outerEnd.y());
}

void paintEyeball(QPainter& p, const Head& head, const QPainterPath& almond, double cx, double h)
{
    p.save();
    p.setClipPath(almond);
    // The iris, pupil and highlight move sideways by turn × 0.03 and are clipped to the almond.
    // The lid's shadow is a band from y = -0.2 down to -0.6 × h, which is -0.039 for a Normal eye.
    const double look = head.figure.turn * 0.03;
    p.setBrush(QColor(70, 52, 40));
    p.drawEllipse(QPointF(cx + look, -0.01), 0.065, 0.065);
    p.setBrush(QColor(12, 10, 10));
    p.drawEllipse(QPointF(cx + look, -0.01), 0.03, 0.03);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(cx + look - 0.022, -0.03), 0.014, 0.014);
    // The upper lid's shadow on the eyeball.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(cx - 0.2, -0.2, 0.4, 0.2 - h * 0.6));
    p.restore();
}

void paintEye(QPainter& p, const Head& head, double sx, const EyeShape& eye)
{
    const Figure& f = head.figure;
    const double cx = head.eyeCentreX(sx);
    const double w = eyeHalfWidth;
    const double h = eye.height;
    const double outerLift = eye.outerLift;
    // inner is the corner nearer the midline for either side. For the left eye (sx = -1) it is cx
    // + w.
    const double inner = cx - sx * w;
    const double outer = cx + sx * w;
    QPainterPath almond;
    almond.moveTo(inner, 0);
    upperLid(almond, sx, cx, eye, QPointF(outer, -outerLift));
    // The lower lid returns from the outer corner, raised by outerLift, to the inner one. That
    // raised end is what tilts Slanted eyes.
    almond.cubicTo(cx + sx * w * 0.4, h * 1.1 - outerLift, cx - sx * w * 0.4, h * 1.2, inner, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 226, 218));
    p.drawPath(almond);
    paintEyeball(p, head, almond, cx, h);
    // Upper lid line, heavier towards the outer corner.
    QPainterPath lid;
    lid.moveTo(inner, 0);
    // The lid line overshoots the outer corner by 0.02 and ends 0.01 lower, giving a small flick.
    upperLid(lid, sx, cx, eye, QPointF(outer + sx * 0.02, -outerLift + 0.01));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(30, 20, 16, 230), 0.035));
    p.drawPath(lid);
    // Eyes with folded lids, and every figure older than 0.5, get a crease at fy = -1.6 × h -
    // 0.05. That is -0.154 for a Normal eye.
    if (eye.folded || f.age > 0.5) {
        QPainterPath fold;
        const double fy = -h * 1.6 - 0.05;
        fold.moveTo(inner + sx * 0.02, fy + 0.04);
        fold.quadTo(cx, fy - 0.06, outer + sx * 0.05, fy + 0.07 - outerLift);
        p.setPen(pen(scaled(f.skin, 0.55, 170), 0.03));
        p.drawPath(fold);
    }
    if (f.eyes == Eyes::Smiling) {
        p.setPen(pen(scaled(f.skin, 0.6, 150), 0.025));
        for (int i = 0; i < 2; ++i)
            p.drawLine(QPointF(outer + sx * 0.04, 0.0 + i * 0.06), QPointF(outer + sx * 0.13, -0.03 + i * 0.12));
    }
    p.setPen(pen(scaled(f.skin, 0.6, 120), 0.02));
    // The 200° to 340° arc traces the lower part of a box from -h to 1.4 × h, giving a soft line
    // under the eye.
    p.drawArc(QRectF(cx - w, -h, 2 * w, 2.4 * h), 200 * 16, 140 * 16);
}

void paintEyes(QPainter& p, const Head& head)
{
    const EyeShape eye = eyeShape(head.figure.eyes);
    for (double sx : {-1.0, 1.0})
        paintEye(p, head, sx, eye);
}

// ---- brows ------------------------------------------------------------------

struct BrowShape {
    // The y values are negative, so they lie above the eye line. peakY is offset by a further 0.03
    // when used as the control point.
    double innerY = -0.2;
    double peakY = -0.29;
    double outerY = -0.22;
};

BrowShape browShape(Eyes eyes)
{
    switch (eyes) {
    case Eyes::Stern:
        // Stern brows start lower at the inner end (-0.15) and finish higher at the outer end
        // (-0.25), so they slope down towards the nose.
        return {.innerY = -0.15, .peakY = -0.24, .outerY = -0.25};
    case Eyes::Slanted:
        return {.peakY = -0.3, .outerY = -0.3};
    case Eyes::HeavyLidded:
        return {.outerY = -0.18};
    case Eyes::Normal:
    case Eyes::Narrow:
    case Eyes::Smiling:
        break;
    }
    return {};
}

void paintBrows(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    // For example, brows 1.5 gives a stroke 0.09 wide. Because that is above 1.3, a second stroke
    // 0.063 wide is added just above it.
    const double weight = 0.06 * f.brows;
    const BrowShape brow = browShape(f.eyes);
    for (double sx : {-1.0, 1.0}) {
        const double cx = head.eyeCentreX(sx);
        QPainterPath line;
        line.moveTo(cx - sx * 0.2, brow.innerY);
        line.quadTo(cx + sx * 0.02, brow.peakY - 0.03, cx + sx * 0.24, brow.outerY);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(rgb(head.browColour, 235), weight, Qt::RoundCap));
        p.drawPath(line);
        if (f.brows > 1.3) {
            p.setPen(pen(rgb(head.browColour, 200), weight * 0.7));
            QPainterPath upper;
            upper.moveTo(cx - sx * 0.18, brow.innerY - weight * 0.3);
            upper.quadTo(cx + sx * 0.02, brow.peakY - 0.03 - weight * 0.45, cx + sx * 0.2,
                         brow.outerY - weight * 0.3);
            p.drawPath(upper);
        }
    }
}

// ---- nose -------------------------------------------------------------------

// A big nose: the lit ridge, a rounded tip and heavy wings.
void paintBigNose(QPainter& p, const Head& head)
{
    const QRgb skin = head.figure.skin;
    const double n = head.figure.nose;
    const double tip = head.noseTip;
    const double cx = head.noseX;
    // The opacity grows with nose size and is capped. For example, n = 1.4 gives 0.4 × 160 = 64,
    // and any n from 1.55 up gives 160. paintNose calls this only when n > 1.3, so the opacity is
    // always above zero.
    const int a = static_cast<int>(std::min(1.0, (n - 1.3) * 4) * 160);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(scaled(skin, 1.2, a), 0.05));
    QPainterPath ridge;
    ridge.moveTo(cx - 0.02, 0.0);
    ridge.cubicTo(cx - 0.01, tip * 0.4, cx + 0.0, tip * 0.75, cx - 0.01, tip - 0.12);
    p.drawPath(ridge);
    p.setPen(pen(scaled(skin, 0.5, a), 0.035));
    QPainterPath side;
    side.moveTo(cx - 0.1, 0.05);
    side.cubicTo(cx - 0.12, tip * 0.5, cx - 0.16 * n, tip * 0.8, cx - 0.12 * n, tip - 0.06);
    p.drawPath(side);
    p.drawArc(QRectF(cx - 0.1 * n, tip - 0.15, 0.2 * n, 0.2), 200 * 16, 140 * 16);
    p.setPen(pen(scaled(skin, 0.45, a), 0.04));
    // The two wing arcs are half ellipses: 90° to 270° draws the left half and 270° to 450° the
    // right half.
    p.drawArc(QRectF(cx - 0.22 * n, tip - 0.12, 0.14 * n, 0.16), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 0.08 * n, tip - 0.12, 0.14 * n, 0.16), 270 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
}

void paintNose(QPainter& p, const Head& head)
{
    const QRgb skin = head.figure.skin;
    const double n = head.figure.nose;
    const double tip = head.noseTip;
    const double cx = head.noseX;
    p.setBrush(Qt::NoBrush);
    // Shaded side of the bridge.
    QPainterPath bridge;
    // The bridge shade falls on the right side of the nose, away from the upper-left light that
    // paintModelling uses.
    bridge.moveTo(cx + 0.07, -0.02);
    bridge.cubicTo(cx + 0.1, tip * 0.4, cx + 0.1 * n, tip * 0.75, cx + 0.13 * n, tip - 0.02);
    p.setPen(pen(scaled(skin, 0.62, 130), 0.06));
    p.drawPath(bridge);
    // Tip and wings.
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(skin, 1.1, 90));
    p.drawEllipse(QPointF(cx - 0.02, tip - 0.04), 0.06 * n, 0.05 * n);
    p.setBrush(scaled(skin, 0.6, 120));
    QPainterPath under;
    under.moveTo(cx - 0.14 * n, tip);
    under.quadTo(cx, tip + 0.09, cx + 0.14 * n, tip);
    under.quadTo(cx, tip + 0.04, cx - 0.14 * n, tip);
    p.drawPath(under);
    p.setBrush(QColor(40, 24, 20, 170));
    // The nostrils are spread ±0.075 × n from the nose's centre line.
    p.drawEllipse(QPointF(cx - 0.075 * n, tip + 0.02), 0.035 * n, 0.02);
    p.drawEllipse(QPointF(cx + 0.075 * n, tip + 0.02), 0.035 * n, 0.02);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(scaled(skin, 0.55, 150), 0.025));
    p.drawArc(QRectF(cx - 0.19 * n, tip - 0.1, 0.12 * n, 0.13), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 0.07 * n, tip - 0.1, 0.12 * n, 0.13), 270 * 16, 180 * 16);
    // Shadow the nose casts to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(skin, 0.6, 60));
    p.drawEllipse(QPointF(cx + 0.2 * n, tip - 0.05), 0.08, 0.12);
    if (n > 1.3)
        paintBigNose(p, head);
}

// ---- mouth ------------------------------------------------------------------

const QColor mouthLine(50, 22, 20, 230);

QColor lipColour(const Head& head)
{
    // Lips are the skin colour blended 35% with a fixed red-brown.
    return mixed(head.figure.skin, 0x8A4040, 0.35);
}

// Neutral, thin or turned down at the corners.
void paintClosedMouth(QPainter& p, const Head& head)
{
    const Mouth kind = head.figure.mouth;
    const double cx = head.mouthX;
    const double y = head.mouthY;
    // A Thin mouth is narrower and has no lower lip. A Frown drops both corners 0.06; for example,
    // with w = 0.24 its ends sit at (cx ± 0.24, y + 0.06).
    const double w = kind == Mouth::Thin ? 0.2 : 0.24;
    const double corner = kind == Mouth::Frown ? 0.06 : 0.0;
    if (kind != Mouth::Thin) {
        p.setPen(Qt::NoPen);
        p.setBrush(lipColour(head));
        QPainterPath lower;
        lower.moveTo(cx - w * 0.8, y + 0.01);
        lower.quadTo(cx, y + 0.13, cx + w * 0.8, y + 0.01);
        p.drawPath(lower);
        p.setBrush(Qt::NoBrush);
    }
    QPainterPath mouth;
    mouth.moveTo(cx - w, y + corner);
    mouth.cubicTo(cx - w * 0.4, y - 0.02, cx + w * 0.4, y - 0.02, cx + w, y + corner);
    p.setPen(pen(mouthLine, kind == Mouth::Thin ? 0.035 : 0.04));
    p.drawPath(mouth);
    if (kind == Mouth::Frown) {
        p.setPen(pen(scaled(head.figure.skin, 0.6, 130), 0.03));
        // The frown creases run from just outside each corner down to y + 0.2.
        p.drawLine(QPointF(cx - w - 0.03, y + corner + 0.02), QPointF(cx - w - 0.06, y + 0.2));
        p.drawLine(QPointF(cx + w + 0.03, y + corner + 0.02), QPointF(cx + w + 0.06, y + 0.2));
    }
}

void paintSmile(QPainter& p, const Head& head)
{
    const double cx = head.mouthX;
    const double y = head.mouthY;
    const double w = 0.28;
    p.setPen(Qt::NoPen);
    p.setBrush(lipColour(head));
    QPainterPath lower;
    lower.moveTo(cx - w * 0.8, y);
    lower.quadTo(cx, y + 0.14, cx + w * 0.8, y);
    p.drawPath(lower);
    QPainterPath mouth;
    mouth.moveTo(cx - w, y - 0.06);
    mouth.cubicTo(cx - w * 0.5, y + 0.05, cx + w * 0.5, y + 0.05, cx + w, y - 0.06);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(mouthLine, 0.04));
    p.drawPath(mouth);
    p.setPen(pen(scaled(head.figure.skin, 0.6, 140), 0.035));
    // These are the cheek creases either side of the smile. The right arc is the left one turned,
    // starting at -40°.
    p.drawArc(QRectF(cx - w - 0.1, y - 0.22, 0.12, 0.3), 100 * 16, 120 * 16);
    p.drawArc(QRectF(cx + w - 0.02, y - 0.22, 0.12, 0.3), -40 * 16, 120 * 16);
}

void paintTeeth(QPainter& p, const Head& head, const QPainterPath& open, double w)
{
    const double cx = head.mouthX;
    const double y = head.mouthY;
    p.save();
    p.setClipPath(open);
    p.setBrush(QColor(236, 232, 220));
    // The tooth band spans the full width and is clipped to the open mouth. Seven dividers sit
    // 0.075 apart, from -0.225 to +0.225 around cx.
    p.drawRect(QRectF(cx - w, y - 0.1, 2 * w, 0.14));
    p.setPen(pen(QColor(150, 140, 130, 160), 0.012));
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(cx + i * 0.075, y - 0.06), QPointF(cx + i * 0.075, y + 0.04));
    if (head.figure.mouth == Mouth::GapGrin) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 14, 14));
        // The gap is a dark strip 0.05 wide at the centre. It covers the middle divider.
        p.drawRect(QRectF(cx - 0.025, y - 0.06, 0.05, 0.12));
    }
    p.restore();
}

// Open, the teeth showing; a gap between the front teeth for GapGrin.
void paintGrin(QPainter& p, const Head& head)
{
    const double cx = head.mouthX;
    const double y = head.mouthY;
    const double w = 0.32;
    QPainterPath open;
    // The upper edge sags slightly between the corners at y - 0.07, while the lower edge's
    // controls reach y + 0.2 to open the mouth.
    open.moveTo(cx - w, y - 0.07);
    open.cubicTo(cx - w * 0.4, y - 0.03, cx + w * 0.4, y - 0.03, cx + w, y - 0.07);
    open.cubicTo(cx + w * 0.6, y + 0.2, cx - w * 0.6, y + 0.2, cx - w, y - 0.07);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 20, 20));
    p.drawPath(open);
    paintTeeth(p, head, open, w);
    p.setBrush(Qt::NoBrush);
    // The outline is drawn after the teeth so it crisps the clipped edge of the tooth band.
    p.setPen(pen(lipColour(head).darker(130), 0.035));
    p.drawPath(open);
    p.setPen(pen(scaled(head.figure.skin, 0.6, 150), 0.035));
    p.drawArc(QRectF(cx - w - 0.12, y - 0.28, 0.14, 0.36), 100 * 16, 130 * 16);
    p.drawArc(QRectF(cx + w - 0.02, y - 0.28, 0.14, 0.36), -50 * 16, 130 * 16);
}

void paintMouth(QPainter& p, const Head& head)
{
    p.setBrush(Qt::NoBrush);
    // Every listed case returns. A value not listed draws no mouth.
    switch (head.figure.mouth) {
    case Mouth::Neutral:
    case Mouth::Thin:
    case Mouth::Frown:
        return paintClosedMouth(p, head);
    case Mouth::Smile:
        return paintSmile(p, head);
    case Mouth::Grin:
    case Mouth::GapGrin:
        return paintGrin(p, head);
    }
}

}  // namespace

void paintFace(QPainter& p, const Head& head)
{
    // The ears are painted first so the face covers their inner edge. Each later feature is drawn
    // over the skin.
    paintEars(p, head);
    paintSkin(p, head);
    paintBirthmark(p, head);
    paintAgeLines(p, head);
    paintEyes(p, head);
    paintBrows(p, head);
    paintNose(p, head);
    paintMouth(p, head);
}

void paintGlasses(QPainter& p, const Head& head)
{
    const Figure& f = head.figure;
    if (f.glasses == Glasses::None)
        return;
    // A pince-nez has smaller, flatter lenses, a thinner frame and no side arms, a higher bridge
    // arc and a cord.
    const bool pinceNez = f.glasses == Glasses::PinceNez;
    const double rx = pinceNez ? 0.17 : 0.2;
    const double ry = pinceNez ? 0.14 : 0.19;
    const double fw = head.fw;
    const double shift = head.shift;
    const QColor frame(30, 26, 24, 235);
    p.setPen(pen(frame, pinceNez ? 0.025 : 0.035));
    for (double sx : {-1.0, 1.0}) {
        const QPointF c(head.eyeCentreX(sx), 0.0);
        // Dark lenses are almost opaque. Any other kind gets only a faint white tint.
        p.setBrush(f.glasses == Glasses::Dark ? QBrush(QColor(20, 20, 24, 230)) : QBrush(QColor(255, 255, 255, 30)));
        p.drawEllipse(c, rx, ry);
        // The side arm runs from the lens's outer edge to ±0.97 × fw. Its end is not moved by
        // head.shift.
        if (!pinceNez)
            p.drawLine(QPointF(c.x() + sx * rx, c.y() - 0.02), QPointF(sx * 0.97 * fw, -0.02));
        // Reflection on the glass.
        p.save();
        p.setPen(pen(QColor(255, 255, 255, 110), 0.02));
        p.drawArc(QRectF(c.x() - rx * 0.7, c.y() - ry * 0.7, rx * 1.4, ry * 1.4), 100 * 16, 60 * 16);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    QPainterPath bridge;
    // The bridge joins the lenses' inner edges, placing the eye centres at eyeX × fw + shift on
    // each side.
    bridge.moveTo(-eyeX * fw + rx + shift, -0.02);
    bridge.quadTo(shift, pinceNez ? -0.1 : -0.08, eyeX * fw - rx + shift, -0.02);
    p.drawPath(bridge);
    if (pinceNez) {
        // The cord hanging from one lens.
        QPainterPath cord;
        cord.moveTo(eyeX * fw + rx + shift, 0.02);
        // The cord hangs from the right lens's outer edge down to 0.6 below the chin.
        cord.cubicTo(0.9 * fw, 0.6, 0.9 * fw, 1.2, 0.75 * fw, head.chinY + 0.6);
        p.setPen(pen(QColor(20, 20, 20, 200), 0.02));
        p.drawPath(cord);
    }
}

}  // namespace keld::assetgen::portrait
