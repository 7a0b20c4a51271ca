#include "portrait_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

// All drawing is done in head units: the origin lies between the eyes, one
// unit is half the width of an average head, y grows downwards. Light falls
// from the upper left, so the right-hand side of every form is in shade.

namespace keld::assetgen {
namespace {

constexpr int supersample = 4;

QColor rgb(QRgb c, int alpha = 255)
{
    QColor colour = QColor::fromRgb(c);
    colour.setAlpha(alpha);
    return colour;
}

QColor scaled(QRgb c, double factor, int alpha = 255)
{
    const auto channel = [factor](int v) { return std::clamp(static_cast<int>(v * factor), 0, 255); };
    return QColor(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)), alpha);
}

QColor mixed(QRgb a, QRgb b, double t, int alpha = 255)
{
    const auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t); };
    return QColor(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)), alpha);
}

// Small deterministic noise, so that strands and grain differ per portrait
// but never between runs.
class Noise {
public:
    explicit Noise(const QString& seed)
    {
        for (QChar ch : seed)
            state_ = state_ * 131u + ch.unicode();
    }
    double next()  // 0 .. 1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_ = 2166136261u;
};

QPen pen(const QColor& colour, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPen p(colour, width);
    p.setCapStyle(cap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QPainterPath mirrored(const QPainterPath& path)
{
    return QTransform::fromScale(-1, 1).map(path);
}

class Portrait {
public:
    Portrait(const Figure& f, QPainter& p) : f_(f), p_(p), noise_(f.slot)
    {
        fw_ = f.faceWidth;
        fl_ = f.faceLength;
        shift_ = f.turn * 0.12;
        hairColour_ = f.hairColour;
        browColour_ = f.browColour ? f.browColour : QRgb(scaled(f.hairColour, 0.8).rgb());
        facialHair_ = f.facialHair ? f.facialHair : f.hairColour;
        noseTip_ = 0.46 * f.nose * std::sqrt(fl_);
        mouthY_ = std::max(0.8 * fl_, noseTip_ + 0.3);
        chinY_ = 1.32 * fl_;
        neckHalf_ = 0.5 * fw_ * std::max(1.0, f.jaw * 0.92);
        shoulderY_ = chinY_ + 0.5;
    }

    void paint()
    {
        paintBody();
        if (f_.hair == Hair::Fringe || f_.hair == Hair::Wisps)
            paintSideHair();
        paintEars();
        paintFace();
        if (f_.birthmark)
            paintBirthmark();
        paintAgeLines();
        paintEyes();
        paintBrows();
        paintNose();
        paintMouth();
        paintBeard();
        paintMoustache();
        paintHair();
        paintGlasses();
        paintHeadgear();
        paintProp();
    }

private:
    // ---- face -------------------------------------------------------------
    QPainterPath facePath() const
    {
        const double top = -1.45 * fl_;
        const double jawX = 0.8 * fw_ * f_.jaw;
        const double jowl = 0.1 * f_.jowls;
        QPainterPath half;
        half.moveTo(0, top);
        half.cubicTo(0.56 * fw_, top, 0.9 * fw_, -1.2 * fl_, 0.94 * fw_, -0.7 * fl_);
        half.cubicTo(0.98 * fw_, -0.4 * fl_, 1.0 * fw_, -0.15, 0.98 * fw_, 0.1);
        half.cubicTo(0.97 * fw_ + jowl, 0.45 * fl_, jawX + 0.08 + jowl, 0.62 * fl_, jawX + jowl * 0.5, 0.9 * fl_);
        half.cubicTo(jawX * 0.82, 1.15 * fl_, 0.42 * f_.chin, chinY_, 0, chinY_);
        QPainterPath left = mirrored(half).toReversed();
        QPainterPath face = half;
        face.connectPath(left);
        face.closeSubpath();
        return face;
    }

    void paintFace()
    {
        const QPainterPath face = facePath();
        p_.setPen(Qt::NoPen);
        p_.setBrush(rgb(f_.skin));
        p_.drawPath(face);
        p_.save();
        p_.setClipPath(face);
        // Modelling: lit from the upper left, falling into shade at the far
        // side and under the jaw.
        QRadialGradient light(QPointF(-0.35, -0.35), 2.3);
        light.setColorAt(0, scaled(f_.skin, 1.12, 120));
        light.setColorAt(0.45, scaled(f_.skin, 1.0, 0));
        light.setColorAt(0.8, scaled(f_.skin, 0.7, 90));
        light.setColorAt(1, scaled(f_.skin, 0.55, 200));
        p_.setBrush(light);
        p_.drawRect(QRectF(-3, -3, 6, 6));
        QLinearGradient side(QPointF(0.15, 0), QPointF(1.05 * fw_, 0));
        side.setColorAt(0, scaled(f_.skin, 0.6, 0));
        side.setColorAt(1, scaled(f_.skin, 0.6, 150));
        p_.setBrush(side);
        p_.drawRect(QRectF(-3, -3, 6, 6));
        // Cheekbone shadow and the soft shade of the eye sockets.
        for (double sx : {-1.0, 1.0}) {
            const QPointF at(sx * 0.66 * fw_ + shift_, 0.5 * fl_);
            QRadialGradient hollow(at, 0.4);
            hollow.setColorAt(0, scaled(f_.skin, 0.72, sx > 0 ? 70 : 40));
            hollow.setColorAt(1, scaled(f_.skin, 0.72, 0));
            p_.setBrush(hollow);
            p_.drawEllipse(at, 0.4, 0.4);
        }
        for (double sx : {-1.0, 1.0}) {
            QRadialGradient socket(QPointF(sx * 0.38 * fw_ + shift_, -0.04), 0.3);
            socket.setColorAt(0, scaled(f_.skin, 0.62, 110));
            socket.setColorAt(1, scaled(f_.skin, 0.62, 0));
            p_.setBrush(socket);
            p_.drawEllipse(QPointF(sx * 0.38 * fw_ + shift_, -0.04), 0.34, 0.3);
        }
        // Shade under the lower lip and along the jaw.
        QRadialGradient chin(QPointF(shift_, mouthY_ + 0.22), 0.25);
        chin.setColorAt(0, scaled(f_.skin, 0.7, 90));
        chin.setColorAt(1, scaled(f_.skin, 0.7, 0));
        p_.setBrush(chin);
        p_.drawEllipse(QPointF(shift_, mouthY_ + 0.22), 0.3, 0.2);
        if (f_.jowls > 0) {
            p_.setPen(pen(scaled(f_.skin, 0.6, static_cast<int>(140 * f_.jowls)), 0.05));
            p_.setBrush(Qt::NoBrush);
            for (double sx : {-1.0, 1.0}) {
                QPainterPath fold;
                fold.moveTo(sx * 0.45 * fw_ + shift_, mouthY_ - 0.05);
                fold.quadTo(sx * 0.55 * fw_ + shift_, mouthY_ + 0.3, sx * 0.4 * fw_ + shift_, chinY_ - 0.05);
                p_.drawPath(fold);
            }
            p_.setPen(Qt::NoPen);
        }
        p_.restore();
    }

    void paintEars()
    {
        p_.setPen(Qt::NoPen);
        for (double sx : {-1.0, 1.0}) {
            const double e = f_.ears;
            const QPointF c(sx * (0.96 * fw_ + 0.06 * e), 0.22);
            QPainterPath ear;
            ear.addEllipse(c, 0.15 * e, 0.34 * e);
            p_.setBrush(sx > 0 ? scaled(f_.skin, 0.8) : scaled(f_.skin, 0.95));
            p_.drawPath(ear);
            p_.setBrush(scaled(f_.skin, 0.62, 180));
            p_.drawEllipse(QPointF(c.x() - sx * 0.02, c.y()), 0.07 * e, 0.2 * e);
        }
    }

    void paintBirthmark()
    {
        p_.save();
        p_.setClipPath(facePath());
        p_.setPen(Qt::NoPen);
        QPainterPath mark;
        mark.moveTo(0.0, -1.25);
        mark.cubicTo(0.25, -1.42, 0.62, -1.3, 0.58, -1.1);
        mark.cubicTo(0.55, -0.95, 0.35, -1.0, 0.2, -0.92);
        mark.cubicTo(0.05, -0.85, -0.2, -0.98, -0.12, -1.08);
        mark.quadTo(-0.2, -1.2, 0.0, -1.25);
        p_.setBrush(QColor(150, 62, 56, 170));
        p_.drawPath(mark);
        p_.setBrush(QColor(150, 62, 56, 120));
        p_.drawEllipse(QPointF(0.7, -0.95), 0.08, 0.06);
        p_.drawEllipse(QPointF(-0.25, -1.2), 0.06, 0.05);
        p_.restore();
    }

    void paintAgeLines()
    {
        if (f_.age <= 0.1)
            return;
        const int a = static_cast<int>(110 * f_.age);
        p_.save();
        p_.setClipPath(facePath());
        p_.setBrush(Qt::NoBrush);
        p_.setPen(pen(scaled(f_.skin, 0.62, a), 0.035));
        // Nose-to-mouth folds.
        for (double sx : {-1.0, 1.0}) {
            QPainterPath fold;
            fold.moveTo(sx * 0.2 + shift_, noseTip_ - 0.02);
            fold.quadTo(sx * 0.42 + shift_, mouthY_ - 0.1, sx * 0.36 + shift_, mouthY_ + 0.18);
            p_.drawPath(fold);
        }
        if (f_.age > 0.35) {
            p_.setPen(pen(scaled(f_.skin, 0.7, a - 20), 0.03));
            for (int i = 0; i < 3; ++i) {
                const double y = -0.58 - i * 0.12;
                p_.drawArc(QRectF(-0.45 + shift_, y, 0.9, 0.16), 20 * 16, 140 * 16);
            }
            // Bags under the eyes.
            for (double sx : {-1.0, 1.0})
                p_.drawArc(QRectF(sx * 0.38 * fw_ - 0.14 + shift_, 0.02, 0.28, 0.14), 200 * 16, 140 * 16);
        }
        p_.restore();
    }

    // ---- eyes, brows, nose, mouth -----------------------------------------
    void paintEyes()
    {
        const Eyes kind = f_.eyes;
        for (double sx : {-1.0, 1.0}) {
            const double cx = sx * 0.38 * fw_ + shift_;
            const double w = 0.15;
            double h = 0.065;
            double outerLift = 0.0;
            if (kind == Eyes::Smiling)
                h = 0.04;
            if (kind == Eyes::Narrow)
                h = 0.03;
            if (kind == Eyes::Slanted) {
                h = 0.045;
                outerLift = 0.04;
            }
            if (kind == Eyes::HeavyLidded || kind == Eyes::Stern)
                h = 0.05;
            const double inner = cx - sx * w;
            const double outer = cx + sx * w;
            QPainterPath almond;
            almond.moveTo(inner, 0);
            almond.cubicTo(cx - sx * w * 0.4, -h * 1.5, cx + sx * w * 0.5, -h * 1.4 - outerLift, outer, -outerLift);
            almond.cubicTo(cx + sx * w * 0.4, h * 1.1 - outerLift, cx - sx * w * 0.4, h * 1.2, inner, 0);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(232, 226, 218));
            p_.drawPath(almond);
            p_.save();
            p_.setClipPath(almond);
            const double look = f_.turn * 0.03;
            p_.setBrush(QColor(70, 52, 40));
            p_.drawEllipse(QPointF(cx + look, -0.01), 0.065, 0.065);
            p_.setBrush(QColor(12, 10, 10));
            p_.drawEllipse(QPointF(cx + look, -0.01), 0.03, 0.03);
            p_.setBrush(QColor(255, 255, 255, 200));
            p_.drawEllipse(QPointF(cx + look - 0.022, -0.03), 0.014, 0.014);
            // The upper lid's shadow on the eyeball.
            p_.setBrush(QColor(0, 0, 0, 60));
            p_.drawRect(QRectF(cx - 0.2, -0.2, 0.4, 0.2 - h * 0.6));
            p_.restore();
            // Upper lid line, heavier towards the outer corner.
            QPainterPath lid;
            lid.moveTo(inner, 0);
            lid.cubicTo(cx - sx * w * 0.4, -h * 1.5, cx + sx * w * 0.5, -h * 1.4 - outerLift, outer + sx * 0.02,
                        -outerLift + 0.01);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(QColor(30, 20, 16, 230), 0.035));
            p_.drawPath(lid);
            if (kind == Eyes::HeavyLidded || kind == Eyes::Stern || kind == Eyes::Narrow || f_.age > 0.5) {
                // A fold of skin over the lid.
                QPainterPath fold;
                const double fy = -h * 1.6 - 0.05;
                fold.moveTo(inner + sx * 0.02, fy + 0.04);
                fold.quadTo(cx, fy - 0.06, outer + sx * 0.05, fy + 0.07 - outerLift);
                p_.setPen(pen(scaled(f_.skin, 0.55, 170), 0.03));
                p_.drawPath(fold);
            }
            if (kind == Eyes::Smiling) {
                p_.setPen(pen(scaled(f_.skin, 0.6, 150), 0.025));
                for (int i = 0; i < 2; ++i)
                    p_.drawLine(QPointF(outer + sx * 0.04, 0.0 + i * 0.06),
                                QPointF(outer + sx * 0.13, -0.03 + i * 0.12));
            }
            p_.setPen(pen(scaled(f_.skin, 0.6, 120), 0.02));
            p_.drawArc(QRectF(cx - w, -h, 2 * w, 2.4 * h), 200 * 16, 140 * 16);
        }
    }

    void paintBrows()
    {
        const double weight = 0.06 * f_.brows;
        for (double sx : {-1.0, 1.0}) {
            const double cx = sx * 0.38 * fw_ + shift_;
            double innerY = -0.2;
            double peakY = -0.29;
            double outerY = -0.22;
            if (f_.eyes == Eyes::Stern) {
                innerY = -0.15;
                peakY = -0.24;
                outerY = -0.25;
            }
            if (f_.eyes == Eyes::Slanted) {
                outerY = -0.3;
                peakY = -0.3;
            }
            if (f_.eyes == Eyes::HeavyLidded)
                outerY = -0.18;
            QPainterPath brow;
            brow.moveTo(cx - sx * 0.2, innerY);
            brow.quadTo(cx + sx * 0.02, peakY - 0.03, cx + sx * 0.24, outerY);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(rgb(browColour_, 235), weight, Qt::RoundCap));
            p_.drawPath(brow);
            if (f_.brows > 1.3) {
                p_.setPen(pen(rgb(browColour_, 200), weight * 0.7));
                QPainterPath upper;
                upper.moveTo(cx - sx * 0.18, innerY - weight * 0.3);
                upper.quadTo(cx + sx * 0.02, peakY - 0.03 - weight * 0.45, cx + sx * 0.2, outerY - weight * 0.3);
                p_.drawPath(upper);
            }
        }
    }

    void paintNose()
    {
        const double n = f_.nose;
        const double tip = noseTip_;
        const double cx = shift_ * 1.3;
        p_.setBrush(Qt::NoBrush);
        // Shaded side of the bridge.
        QPainterPath bridge;
        bridge.moveTo(cx + 0.07, -0.02);
        bridge.cubicTo(cx + 0.1, tip * 0.4, cx + 0.1 * n, tip * 0.75, cx + 0.13 * n, tip - 0.02);
        p_.setPen(pen(scaled(f_.skin, 0.62, 130), 0.06));
        p_.drawPath(bridge);
        // Tip and wings.
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(f_.skin, 1.1, 90));
        p_.drawEllipse(QPointF(cx - 0.02, tip - 0.04), 0.06 * n, 0.05 * n);
        p_.setBrush(scaled(f_.skin, 0.6, 120));
        QPainterPath under;
        under.moveTo(cx - 0.14 * n, tip);
        under.quadTo(cx, tip + 0.09, cx + 0.14 * n, tip);
        under.quadTo(cx, tip + 0.04, cx - 0.14 * n, tip);
        p_.drawPath(under);
        p_.setBrush(QColor(40, 24, 20, 170));
        p_.drawEllipse(QPointF(cx - 0.075 * n, tip + 0.02), 0.035 * n, 0.02);
        p_.drawEllipse(QPointF(cx + 0.075 * n, tip + 0.02), 0.035 * n, 0.02);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(pen(scaled(f_.skin, 0.55, 150), 0.025));
        p_.drawArc(QRectF(cx - 0.19 * n, tip - 0.1, 0.12 * n, 0.13), 90 * 16, 180 * 16);
        p_.drawArc(QRectF(cx + 0.07 * n, tip - 0.1, 0.12 * n, 0.13), 270 * 16, 180 * 16);
        // Shadow the nose casts to the right.
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(f_.skin, 0.6, 60));
        p_.drawEllipse(QPointF(cx + 0.2 * n, tip - 0.05), 0.08, 0.12);
        if (n > 1.3) {
            // A big nose: the lit ridge, a rounded tip and heavy wings.
            const int a = static_cast<int>(std::min(1.0, (n - 1.3) * 4) * 160);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(scaled(f_.skin, 1.2, a), 0.05));
            QPainterPath ridge;
            ridge.moveTo(cx - 0.02, 0.0);
            ridge.cubicTo(cx - 0.01, tip * 0.4, cx + 0.0, tip * 0.75, cx - 0.01, tip - 0.12);
            p_.drawPath(ridge);
            p_.setPen(pen(scaled(f_.skin, 0.5, a), 0.035));
            QPainterPath side;
            side.moveTo(cx - 0.1, 0.05);
            side.cubicTo(cx - 0.12, tip * 0.5, cx - 0.16 * n, tip * 0.8, cx - 0.12 * n, tip - 0.06);
            p_.drawPath(side);
            p_.drawArc(QRectF(cx - 0.1 * n, tip - 0.15, 0.2 * n, 0.2), 200 * 16, 140 * 16);
            p_.setPen(pen(scaled(f_.skin, 0.45, a), 0.04));
            p_.drawArc(QRectF(cx - 0.22 * n, tip - 0.12, 0.14 * n, 0.16), 90 * 16, 180 * 16);
            p_.drawArc(QRectF(cx + 0.08 * n, tip - 0.12, 0.14 * n, 0.16), 270 * 16, 180 * 16);
            p_.setPen(Qt::NoPen);
        }
    }

    void paintMouth()
    {
        const double cx = shift_ * 1.2;
        const double y = mouthY_;
        const QColor lip = mixed(f_.skin, 0x8A4040, 0.35);
        const QColor line(50, 22, 20, 230);
        p_.setBrush(Qt::NoBrush);
        switch (f_.mouth) {
        case Mouth::Neutral:
        case Mouth::Thin:
        case Mouth::Frown: {
            const double w = f_.mouth == Mouth::Thin ? 0.2 : 0.24;
            const double corner = f_.mouth == Mouth::Frown ? 0.06 : 0.0;
            if (f_.mouth != Mouth::Thin) {
                p_.setPen(Qt::NoPen);
                p_.setBrush(lip);
                QPainterPath lower;
                lower.moveTo(cx - w * 0.8, y + 0.01);
                lower.quadTo(cx, y + 0.13, cx + w * 0.8, y + 0.01);
                p_.drawPath(lower);
                p_.setBrush(Qt::NoBrush);
            }
            QPainterPath mouth;
            mouth.moveTo(cx - w, y + corner);
            mouth.cubicTo(cx - w * 0.4, y - 0.02, cx + w * 0.4, y - 0.02, cx + w, y + corner);
            p_.setPen(pen(line, f_.mouth == Mouth::Thin ? 0.035 : 0.04));
            p_.drawPath(mouth);
            if (f_.mouth == Mouth::Frown) {
                p_.setPen(pen(scaled(f_.skin, 0.6, 130), 0.03));
                p_.drawLine(QPointF(cx - w - 0.03, y + corner + 0.02), QPointF(cx - w - 0.06, y + 0.2));
                p_.drawLine(QPointF(cx + w + 0.03, y + corner + 0.02), QPointF(cx + w + 0.06, y + 0.2));
            }
            break;
        }
        case Mouth::Smile: {
            const double w = 0.28;
            p_.setPen(Qt::NoPen);
            p_.setBrush(lip);
            QPainterPath lower;
            lower.moveTo(cx - w * 0.8, y);
            lower.quadTo(cx, y + 0.14, cx + w * 0.8, y);
            p_.drawPath(lower);
            QPainterPath mouth;
            mouth.moveTo(cx - w, y - 0.06);
            mouth.cubicTo(cx - w * 0.5, y + 0.05, cx + w * 0.5, y + 0.05, cx + w, y - 0.06);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(line, 0.04));
            p_.drawPath(mouth);
            p_.setPen(pen(scaled(f_.skin, 0.6, 140), 0.035));
            p_.drawArc(QRectF(cx - w - 0.1, y - 0.22, 0.12, 0.3), 100 * 16, 120 * 16);
            p_.drawArc(QRectF(cx + w - 0.02, y - 0.22, 0.12, 0.3), -40 * 16, 120 * 16);
            break;
        }
        case Mouth::Grin:
        case Mouth::GapGrin: {
            const double w = 0.32;
            QPainterPath open;
            open.moveTo(cx - w, y - 0.07);
            open.cubicTo(cx - w * 0.4, y - 0.03, cx + w * 0.4, y - 0.03, cx + w, y - 0.07);
            open.cubicTo(cx + w * 0.6, y + 0.2, cx - w * 0.6, y + 0.2, cx - w, y - 0.07);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(60, 20, 20));
            p_.drawPath(open);
            p_.save();
            p_.setClipPath(open);
            p_.setBrush(QColor(236, 232, 220));
            p_.drawRect(QRectF(cx - w, y - 0.1, 2 * w, 0.14));
            p_.setPen(pen(QColor(150, 140, 130, 160), 0.012));
            for (int i = -3; i <= 3; ++i)
                p_.drawLine(QPointF(cx + i * 0.075, y - 0.06), QPointF(cx + i * 0.075, y + 0.04));
            if (f_.mouth == Mouth::GapGrin) {
                p_.setPen(Qt::NoPen);
                p_.setBrush(QColor(40, 14, 14));
                p_.drawRect(QRectF(cx - 0.025, y - 0.06, 0.05, 0.12));
            }
            p_.restore();
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(lip.darker(130), 0.035));
            p_.drawPath(open);
            p_.setPen(pen(scaled(f_.skin, 0.6, 150), 0.035));
            p_.drawArc(QRectF(cx - w - 0.12, y - 0.28, 0.14, 0.36), 100 * 16, 130 * 16);
            p_.drawArc(QRectF(cx + w - 0.02, y - 0.28, 0.14, 0.36), -50 * 16, 130 * 16);
            break;
        }
        }
    }

    // ---- facial hair --------------------------------------------------------
    void strands(const QPainterPath& area, QRgb colour, double dx, double dy, int count, double width)
    {
        p_.save();
        p_.setClipPath(area);
        const QRectF box = area.boundingRect();
        for (int i = 0; i < count; ++i) {
            const double x = noise_.range(box.left(), box.right());
            const double y = noise_.range(box.top(), box.bottom());
            const double light = noise_.range(0.65, 1.35);
            p_.setPen(pen(scaled(colour, light, 120), width));
            p_.drawLine(QPointF(x, y), QPointF(x + dx * noise_.range(0.7, 1.3), y + dy * noise_.range(0.7, 1.3)));
        }
        p_.restore();
    }

    void fillHair(const QPainterPath& area, QRgb colour, double dx, double dy, int count, double width)
    {
        p_.setPen(Qt::NoPen);
        const QRectF box = area.boundingRect();
        QLinearGradient shade(box.topLeft(), box.bottomRight());
        shade.setColorAt(0, scaled(colour, 1.15));
        shade.setColorAt(1, scaled(colour, 0.75));
        p_.setBrush(shade);
        p_.drawPath(area);
        strands(area, colour, dx, dy, count, width);
    }

    // Strands that follow the comb: make(u, jitter) gives the path of the
    // strand at u (0 .. 1 across the lock); they alternate dark grooves and
    // lit ridges so the texture reads at portrait size.
    template <class Make>
    void combed(const QPainterPath& area, QRgb colour, int count, double width, Make make)
    {
        // Grey and white hair shows its strands more softly than dark hair.
        const double grey = qGray(colour) / 255.0;
        const double contrast = grey > 0.55 ? 0.35 : grey > 0.3 ? 0.6 : 1.0;
        const QColor groove = scaled(colour, 1.0 - 0.5 * contrast, 170);
        const QColor lit = scaled(colour, 1.0 + 0.6 * contrast, 150);
        p_.save();
        p_.setClipPath(area);
        p_.setBrush(Qt::NoBrush);
        for (int i = 0; i < count; ++i) {
            const double u = (i + noise_.range(0.1, 0.9)) / count;
            const bool ridge = i % 3 == 1;
            p_.setPen(pen(ridge ? lit : groove, ridge ? width * 0.8 : width));
            p_.drawPath(make(u, noise_.range(-1, 1)));
        }
        p_.restore();
    }

    void paintMoustache()
    {
        if (f_.moustache == Moustache::None)
            return;
        const double cx = shift_ * 1.2;
        const double top = noseTip_ + 0.05;
        const double y = mouthY_;
        QPainterPath half;
        switch (f_.moustache) {
        case Moustache::Toothbrush:
            half.moveTo(0, top - 0.01);
            half.lineTo(0.11, top);
            half.lineTo(0.12, y - 0.02);
            half.lineTo(0, y - 0.01);
            break;
        case Moustache::Small:
            half.moveTo(0.03, top + 0.04);
            half.quadTo(0.16, top + 0.03, 0.26, y - 0.04);
            half.quadTo(0.14, y - 0.04, 0.03, y - 0.03);
            break;
        case Moustache::Trim:
            half.moveTo(0, top + 0.01);
            half.quadTo(0.2, top, 0.3, y + 0.02);
            half.quadTo(0.16, y - 0.02, 0, y - 0.01);
            break;
        case Moustache::Drooping:
            half.moveTo(0, top);
            half.cubicTo(0.22, top - 0.02, 0.34, y - 0.05, 0.38, y + 0.16);
            half.quadTo(0.3, y + 0.05, 0.18, y + 0.01);
            half.lineTo(0, y);
            break;
        case Moustache::Bushy:
            half.moveTo(0, top - 0.02);
            half.cubicTo(0.25, top - 0.06, 0.42, y - 0.1, 0.46, y + 0.06);
            half.quadTo(0.3, y + 0.03, 0.15, y + 0.04);
            half.lineTo(0, y + 0.02);
            break;
        case Moustache::Walrus:
            half.moveTo(0, top - 0.03);
            half.cubicTo(0.3, top - 0.08, 0.5, y - 0.12, 0.52, y + 0.3);
            half.quadTo(0.4, y + 0.22, 0.3, y + 0.14);
            half.quadTo(0.15, y + 0.1, 0, y + 0.1);
            break;
        case Moustache::None:
            break;
        }
        QPainterPath area = half;
        area.connectPath(mirrored(half).toReversed());
        area.closeSubpath();
        area = QTransform::fromTranslate(0, top).scale(f_.moustacheSize, f_.moustacheSize).translate(0, -top).map(area);
        area.translate(cx, 0);
        // Its shadow on the lip keeps a pale moustache apart from pale skin.
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(f_.skin, 0.45, 150));
        p_.drawPath(area.translated(0.015, 0.04));
        const bool droop = f_.moustache == Moustache::Walrus || f_.moustache == Moustache::Drooping;
        fillHair(area, facialHair_, 0.0, droop ? 0.14 : 0.07, 90, 0.025);
        if (f_.moustacheSize > 1.0) {
            // Hairs fanning out from under the nose.
            const QRectF box = area.boundingRect();
            combed(area, facialHair_, 26, 0.022, [&](double u, double j) {
                const double side = u < 0.5 ? -1.0 : 1.0;
                const double a = std::abs(u - 0.5) * 2;  // 0 centre .. 1 outer end
                QPainterPath strand;
                strand.moveTo(cx + side * (0.03 + 0.25 * a * box.width() / 2), box.top() + 0.02);
                strand.quadTo(cx + side * (0.1 + 0.7 * a * box.width() / 2), box.top() + 0.15 + j * 0.02,
                              cx + side * (0.08 + 0.98 * a * box.width() / 2), box.bottom() - (1 - a) * 0.12);
                return strand;
            });
        }
    }

    void paintBeard()
    {
        const double cx = shift_;
        const double y = mouthY_;
        QPainterPath area;
        switch (f_.beard) {
        case Beard::None:
            return;
        case Beard::Stubble: {
            p_.save();
            p_.setClipPath(facePath());
            p_.setPen(Qt::NoPen);
            QPainterPath jaw;
            jaw.moveTo(-1.2 * fw_, 0.3 * fl_);
            jaw.quadTo(-0.55 * fw_, 0.5 * fl_, -0.3 * fw_, noseTip_ + 0.02);
            jaw.lineTo(0.3 * fw_, noseTip_ + 0.02);
            jaw.quadTo(0.55 * fw_, 0.5 * fl_, 1.2 * fw_, 0.3 * fl_);
            jaw.lineTo(1.2 * fw_, 3);
            jaw.lineTo(-1.2 * fw_, 3);
            jaw.closeSubpath();
            QRadialGradient shadow(QPointF(cx, y + 0.2), 1.1);
            shadow.setColorAt(0, rgb(facialHair_, 120));
            shadow.setColorAt(0.75, rgb(facialHair_, 100));
            shadow.setColorAt(1, rgb(facialHair_, 40));
            p_.setBrush(shadow);
            p_.drawPath(jaw);
            p_.setClipPath(jaw, Qt::IntersectClip);
            for (int i = 0; i < 900; ++i) {
                const QPointF at(noise_.range(-1.0, 1.0) * fw_, noise_.range(0.3 * fl_, chinY_));
                const bool grey = i % 4 == 0;
                p_.setBrush(grey ? QColor(170, 166, 160, 170) : rgb(facialHair_, 150));
                p_.drawEllipse(at, 0.014, 0.014);
            }
            p_.restore();
            return;
        }
        case Beard::Goatee: {
            QPainterPath half;
            half.moveTo(0, y + 0.08);
            half.quadTo(0.2, y + 0.06, 0.3, y + 0.12);
            half.cubicTo(0.32, chinY_, 0.16, chinY_ + 0.22, 0, chinY_ + 0.26);
            area = half;
            area.connectPath(mirrored(half).toReversed());
            break;
        }
        case Beard::Pointed: {
            QPainterPath half;
            half.moveTo(0, y + 0.08);
            half.quadTo(0.3, y + 0.04, 0.42, y + 0.02);
            half.cubicTo(0.5, chinY_ - 0.1, 0.2, chinY_ + 0.25, 0, chinY_ + 0.42);
            area = half;
            area.connectPath(mirrored(half).toReversed());
            break;
        }
        case Beard::Full: {
            QPainterPath half;
            half.moveTo(0, y + 0.07);
            half.quadTo(0.25, y + 0.02, 0.38, y - 0.06);
            half.quadTo(0.6 * fw_, y - 0.05, 0.78 * fw_, 0.3);
            half.lineTo(0.97 * fw_, 0.25);
            half.cubicTo(1.0 * fw_, 0.9, 0.7, chinY_ + 0.3, 0, chinY_ + 0.32);
            area = half;
            area.connectPath(mirrored(half).toReversed());
            break;
        }
        case Beard::Wispy: {
            QPainterPath half;
            half.moveTo(0, chinY_ - 0.12);
            half.quadTo(0.14, chinY_ - 0.1, 0.12, chinY_ + 0.1);
            half.quadTo(0.08, chinY_ + 0.45, 0.02, chinY_ + 0.7);
            half.lineTo(0, chinY_ + 0.72);
            area = half;
            area.connectPath(mirrored(half).toReversed());
            area.closeSubpath();
            area.translate(cx, 0);
            p_.setPen(Qt::NoPen);
            p_.setBrush(rgb(facialHair_, 170));
            p_.drawPath(area);
            strands(area, facialHair_, 0.0, 0.3, 40, 0.02);
            // A few hairs at the corners of the mouth as well.
            p_.setPen(pen(rgb(facialHair_, 150), 0.02));
            for (double sx : {-1.0, 1.0})
                p_.drawLine(QPointF(cx + sx * 0.24, y + 0.02), QPointF(cx + sx * 0.26, y + 0.3));
            return;
        }
        }
        area.closeSubpath();
        area.translate(cx, 0);
        fillHair(area, facialHair_, 0.0, 0.1, 120, 0.025);
    }

    // ---- hair ---------------------------------------------------------------
    // The outline of the skull grown by thickness t, from the left sideburn
    // over the top to the right one.
    QPainterPath hairOuter(double t, double top, double sideY) const
    {
        QPainterPath outer;
        const double sx = 0.98 * fw_ + t * 0.5;
        outer.moveTo(-sx + 0.1, sideY);
        outer.cubicTo(-sx - 0.02, -0.5 * fl_, -sx - t * 0.3, -1.05 * fl_, -0.62 * fw_, -1.32 * fl_ - t * 0.8);
        outer.cubicTo(-0.4 * fw_, top + 0.01, -0.1, top, 0, top);
        outer.cubicTo(0.1, top, 0.4 * fw_, top + 0.01, 0.62 * fw_, -1.32 * fl_ - t * 0.8);
        outer.cubicTo(sx + t * 0.3, -1.05 * fl_, sx + 0.02, -0.5 * fl_, sx - 0.1, sideY);
        return outer;
    }

    // The same outline, roughened: waves for a thick mane, small bumps for
    // curls, stray locks for untidy hair.
    QPainterPath roughened(const QPainterPath& outline, int bumps, double amplitude, const QString& salt) const
    {
        Noise n(f_.slot + salt);
        const QPointF centre(0, -0.4);
        QList<QPointF> points;
        for (int i = 0; i <= bumps * 2; ++i) {
            const QPointF at = outline.pointAtPercent(static_cast<double>(i) / (bumps * 2));
            const QPointF d = at - centre;
            const double len = std::hypot(d.x(), d.y());
            const double out = i % 2 == 1 ? amplitude * n.range(0.6, 1.3) : -amplitude * 0.2;
            points.append(at + d / len * out);
        }
        QPainterPath path;
        path.moveTo(points.first());
        for (int i = 1; i + 1 < points.size(); i += 2)
            path.quadTo(points[i], points[i + 1]);
        return path;
    }

    // Back along the hairline from the right sideburn to the left.
    void hairline(QPainterPath& path, double line, double sideY, double temple) const
    {
        path.lineTo(0.86 * fw_, sideY);
        path.cubicTo(0.84 * fw_, -0.4, 0.8 * fw_, line + temple, 0.55 * fw_, line + temple * 0.6);
        path.cubicTo(0.3 * fw_, line, -0.3 * fw_, line, -0.55 * fw_, line + temple * 0.6);
        path.cubicTo(-0.8 * fw_, line + temple, -0.84 * fw_, -0.4, -0.86 * fw_, sideY);
        path.closeSubpath();
    }

    void paintSideHair()
    {
        // Hair left at the sides and back of a bald head.
        const double thickness = (f_.hair == Hair::Wisps ? 0.09 : 0.13) * f_.hairVolume;
        const double top = -0.75 * fl_ - 0.25 * (f_.hairVolume - 1);
        for (double sx : {-1.0, 1.0}) {
            QPainterPath side;
            const double x = sx * (0.97 * fw_);
            side.moveTo(x - sx * 0.1, top);
            side.cubicTo(x + sx * thickness * 1.6, -0.7 * fl_, x + sx * thickness * 1.4, 0.1, x + sx * 0.03, 0.5);
            side.lineTo(x - sx * 0.08, 0.42);
            side.cubicTo(x - sx * 0.04, 0.0, x - sx * 0.06, -0.5 * fl_, x - sx * 0.1, top);
            fillHair(side, hairColour_, sx * 0.02, 0.15, 50, 0.025);
            if (f_.hairVolume > 1.0)
                combed(side, hairColour_, 10, 0.022, [&](double u, double j) {
                    QPainterPath strand;
                    const double y0 = top + u * (0.5 - top);
                    strand.moveTo(x - sx * 0.12, y0 - 0.1);
                    strand.quadTo(x + sx * thickness * (1.2 + 0.2 * j), y0 + 0.05, x + sx * 0.02, y0 + 0.3);
                    return strand;
                });
        }
    }

    void paintHair()
    {
        const double v = f_.hairVolume;
        const double skullTop = -1.45 * fl_;
        const double line = -0.98 * fl_;
        QPainterPath area;
        double dx = 0.25;
        double dy = -0.05;
        int count = 220;
        switch (f_.hair) {
        case Hair::None:
        case Hair::Fringe:
            paintDome();
            return;
        case Hair::Wisps: {
            paintDome();
            p_.setBrush(Qt::NoBrush);
            for (int i = 0; i < 6; ++i) {
                p_.setPen(pen(rgb(hairColour_, 170), 0.02));
                QPainterPath wisp;
                const double x0 = -0.55 + i * 0.12;
                wisp.moveTo(x0, skullTop + 0.18 + noise_.range(0, 0.06));
                wisp.quadTo(x0 + 0.25, skullTop - 0.04, x0 + 0.5 + noise_.range(0, 0.1),
                            skullTop + 0.12 + noise_.range(0, 0.05));
                p_.drawPath(wisp);
            }
            return;
        }
        case Hair::Receding: {
            paintDome();
            // Bare temples running up either side of what is left at the front.
            const double t = 0.08 * v;
            const double sideY = -0.15;
            area = hairOuter(t, skullTop - t, sideY);
            // The line runs up from the sideburn into a rounded bay at each
            // temple and comes forward again to a broad, blunt front: an M,
            // never a point.
            area.lineTo(0.86 * fw_, sideY);
            area.cubicTo(0.85 * fw_, -0.5, 0.8 * fw_, -0.85 * fl_, 0.68 * fw_, -1.16 * fl_);
            area.cubicTo(0.6 * fw_, -1.3 * fl_, 0.48 * fw_, -1.34 * fl_, 0.38 * fw_, -1.25 * fl_);
            area.cubicTo(0.22 * fw_, -1.18 * fl_, -0.22 * fw_, -1.18 * fl_, -0.38 * fw_, -1.25 * fl_);
            area.cubicTo(-0.48 * fw_, -1.34 * fl_, -0.6 * fw_, -1.3 * fl_, -0.68 * fw_, -1.16 * fl_);
            area.cubicTo(-0.8 * fw_, -0.85 * fl_, -0.85 * fw_, -0.5, -0.86 * fw_, sideY);
            area.closeSubpath();
            area.setFillRule(Qt::WindingFill);
            fillHair(area, hairColour_, 0.0, -0.2, 120, 0.025);
            combed(area, hairColour_, 24, 0.025, [&](double u, double j) {
                const double x0 = (u * 2 - 1) * 1.0 * fw_;
                QPainterPath strand;
                strand.moveTo(x0 * 0.9 + j * 0.02, x0 * x0 * 0.3 - 1.15 * fl_);
                strand.quadTo(x0 * 1.05, -1.35 * fl_, x0 * 0.6, skullTop - 0.2);
                return strand;
            });
            return;
        }
        case Hair::Short: {
            const double t = 0.1 * v;
            area = hairOuter(t, skullTop - t, 0.02);
            hairline(area, line, 0.02, 0.12);
            dx = 0.12;
            dy = -0.1;
            break;
        }
        case Hair::SweptBack: {
            const double t = 0.16 * v;
            area = hairOuter(t, skullTop - t * 1.2, 0.0);
            hairline(area, line - 0.1, 0.0, 0.26);
            dx = 0.04;
            dy = -0.35;
            count = 260;
            break;
        }
        case Hair::SideParted:
        case Hair::ForelockLeft: {
            const double t = 0.14 * v;
            area = hairOuter(t, skullTop - t, 0.02);
            hairline(area, line, 0.02, 0.14);
            dx = 0.3;
            dy = -0.04;
            count = 240;
            break;
        }
        case Hair::Quiff:
        case Hair::Pompadour: {
            const double t = 0.16 * v;
            area = hairOuter(t, skullTop - t * 2.2, 0.02);
            hairline(area, line + 0.02, 0.02, 0.16);
            dx = f_.hair == Hair::Quiff ? 0.3 : 0.1;
            dy = -0.2;
            count = 300;
            break;
        }
        case Hair::BrushedBack: {
            // A broad, high mass rather than a cap fitted to the skull.
            const double crown = skullTop - 0.26 * v;
            const double sx = 0.98 * fw_ + 0.06;
            // Nearly a half ellipse over the widest point, so the top reads
            // as a rounded mass and not a flat brush.
            const double a = sx + 0.08;
            const double waist = -0.85 * fl_;
            const double k = 0.6;
            QPainterPath outer;
            outer.moveTo(-0.9 * fw_, -0.3);
            outer.cubicTo(-sx - 0.02, -0.5 * fl_, -a, -0.65 * fl_, -a, waist);
            outer.cubicTo(-a, waist - k * (waist - crown), -k * a, crown, 0, crown);
            outer.cubicTo(k * a, crown, a, waist - k * (waist - crown), a, waist);
            outer.cubicTo(a, -0.65 * fl_, sx + 0.02, -0.5 * fl_, 0.9 * fw_, -0.3);
            area = roughened(outer, 13, 0.04, "outline");
            hairline(area, line - 0.02, -0.3, 0.24);
            dx = 0.0;
            dy = -0.3;
            count = 160;
            break;
        }
        case Hair::Curly:
        case Hair::Bushy:
        case Hair::Untidy: {
            const bool bushy = f_.hair == Hair::Bushy;
            const double t = (bushy ? 0.3 : f_.hair == Hair::Curly ? 0.16 : 0.18) * v;
            const double sideY = bushy ? 0.25 : 0.05;
            const int bumps = bushy ? 9 : f_.hair == Hair::Curly ? 16 : 11;
            const double amplitude = bushy ? 0.16 : f_.hair == Hair::Curly ? 0.07 : 0.12;
            area = roughened(hairOuter(t, skullTop - t, sideY), bumps, amplitude, "outline");
            hairline(area, line, sideY, 0.16);
            dx = f_.hair == Hair::Untidy ? 0.2 : 0.1;
            dy = f_.hair == Hair::Untidy ? -0.15 : 0.1;
            count = 380;
            break;
        }
        }
        area.setFillRule(Qt::WindingFill);
        fillHair(area, hairColour_, dx, dy, count, 0.025);
        if (f_.hair == Hair::BrushedBack) {
            // Combed straight up and back from the forehead: the strands rise
            // from the hairline and converge towards the crown.
            // Real hair falls into locks: strands bunch, differ in weight and
            // length, and some stop short or stray.
            const double top = area.boundingRect().top();
            const double grey = qGray(hairColour_) / 255.0;
            const double contrast = grey > 0.3 ? 0.6 : 1.0;
            p_.save();
            p_.setClipPath(area);
            p_.setBrush(Qt::NoBrush);
            double u = noise_.range(0.0, 0.03);
            while (u < 1.0) {
                const int inLock = 2 + static_cast<int>(noise_.range(0, 4));
                const double lockBend = noise_.range(-0.12, 0.12);
                for (int s = 0; s < inLock && u < 1.0; ++s) {
                    const double j = noise_.range(-1, 1);
                    const double x0 = (u * 2 - 1) * 1.1 * fw_;
                    const double edge = std::abs(x0) / fw_;  // the sides sweep back more steeply
                    const double reach = noise_.range(0.55, 1.0);
                    const double startY = line + 0.12 + edge * 0.4 + noise_.range(-0.05, 0.12);
                    const double endY = startY + (top - 0.05 - startY) * reach;
                    QPainterPath strand;
                    strand.moveTo(x0 + j * 0.03, startY);
                    strand.cubicTo(x0 * 1.1 + lockBend * 0.5, line - 0.3,
                                   x0 * (0.98 - 0.1 * edge) + lockBend, (startY + endY) / 2 - 0.1 + j * 0.1,
                                   x0 * (0.8 - 0.15 * edge) + lockBend + j * 0.08, endY);
                    const bool ridge = noise_.next() < 0.35;
                    const double width = noise_.range(0.014, 0.036);
                    p_.setPen(pen(ridge ? scaled(hairColour_, 1.0 + 0.7 * contrast, static_cast<int>(noise_.range(90, 170)))
                                        : scaled(hairColour_, 1.0 - 0.55 * contrast, static_cast<int>(noise_.range(120, 200))),
                                  width));
                    p_.drawPath(strand);
                    u += noise_.range(0.006, 0.02);
                }
                u += noise_.range(0.02, 0.05);  // the gap between two locks
            }
            p_.restore();
            // Greying at the temples.
            p_.save();
            p_.setClipPath(area);
            p_.setPen(Qt::NoPen);
            for (double side : {-1.0, 1.0}) {
                QRadialGradient temple(QPointF(side * 0.95 * fw_, -0.55 * fl_), 0.45);
                temple.setColorAt(0, QColor(190, 188, 184, 150));
                temple.setColorAt(1, QColor(190, 188, 184, 0));
                p_.setBrush(temple);
                p_.drawEllipse(QPointF(side * 0.95 * fw_, -0.55 * fl_), 0.45, 0.45);
            }
            p_.restore();
            // Light catches the left of the lifted mass.
            p_.save();
            p_.setClipPath(area);
            p_.setPen(Qt::NoPen);
            QRadialGradient sheen(QPointF(-0.45 * fw_, line - 0.4), 0.55);
            sheen.setColorAt(0, scaled(hairColour_, 2.2, 80));
            sheen.setColorAt(1, scaled(hairColour_, 2.2, 0));
            p_.setBrush(sheen);
            p_.drawEllipse(QPointF(-0.45 * fw_, line - 0.4), 0.55, 0.55);
            p_.restore();
        }
        if (f_.hair == Hair::SideParted) {
            // Combed flat from the parting across the crown, and down on the
            // short side.
            const double partX = -0.42 * fw_;
            combed(area, hairColour_, 26, 0.025, [&](double u, double j) {
                const double y0 = skullTop - 0.25 + u * (line - skullTop + 0.3);
                QPainterPath strand;
                strand.moveTo(partX + 0.04, y0);
                strand.cubicTo(0.1, y0 - 0.12 + j * 0.03, 0.7 * fw_, y0 + 0.05, 1.1 * fw_, y0 + 0.75);
                return strand;
            });
            combed(area, hairColour_, 10, 0.025, [&](double u, double j) {
                const double y0 = skullTop - 0.1 + u * (line - skullTop + 0.2);
                QPainterPath strand;
                strand.moveTo(partX - 0.03, y0);
                strand.quadTo(-0.85 * fw_, y0 - 0.02 + j * 0.02, -1.1 * fw_, y0 + 0.6);
                return strand;
            });
        }
        if (f_.hair == Hair::Curly || f_.hair == Hair::Bushy) {
            const double curl = f_.hair == Hair::Curly ? 0.1 : 0.2;
            p_.save();
            p_.setClipPath(area);
            p_.setBrush(Qt::NoBrush);
            const QRectF box = area.boundingRect();
            for (int i = 0; i < 120; ++i) {
                const QPointF at(noise_.range(box.left(), box.right()), noise_.range(box.top(), box.bottom()));
                p_.setPen(pen(scaled(hairColour_, noise_.range(0.6, 1.6), 150), 0.025));
                p_.drawArc(QRectF(at.x(), at.y(), curl * 1.2, curl), static_cast<int>(noise_.range(0, 360)) * 16,
                           200 * 16);
            }
            p_.restore();
        }
        if (f_.hair == Hair::SideParted || f_.hair == Hair::Quiff || f_.hair == Hair::ForelockLeft) {
            const double partX = f_.hair == Hair::ForelockLeft ? 0.42 * fw_ : -0.42 * fw_;
            p_.setPen(pen(scaled(hairColour_, 0.45, 200), 0.03));
            QPainterPath part;
            part.moveTo(partX, line - 0.06);
            part.quadTo(partX * 1.05, line - 0.25, partX * 0.9, line - 0.42);
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(part);
        }
        if (f_.hair == Hair::Quiff || f_.hair == Hair::Pompadour) {
            // The lifted front catches the light.
            p_.setPen(pen(scaled(hairColour_, 1.5, 120), 0.05));
            p_.setBrush(Qt::NoBrush);
            QPainterPath wave;
            wave.moveTo(-0.5 * fw_, line - 0.1);
            wave.cubicTo(-0.2, skullTop - 0.25, 0.3, skullTop - 0.2, 0.6 * fw_, line - 0.15);
            p_.drawPath(wave);
        }
        if (f_.hair == Hair::ForelockLeft) {
            QPainterPath lock;
            lock.moveTo(0.42 * fw_, line - 0.12);
            lock.cubicTo(0.1, line - 0.05, -0.3, line + 0.1, -0.45 * fw_, -0.45);
            lock.cubicTo(-0.3, line + 0.25, 0.05, line + 0.12, 0.35 * fw_, line + 0.04);
            lock.closeSubpath();
            fillHair(lock, hairColour_, -0.2, 0.12, 60, 0.02);
        }
    }

    void paintDome()
    {
        // The shine of a bald crown.
        p_.save();
        p_.setClipPath(facePath());
        QRadialGradient shine(QPointF(-0.3, -1.15 * fl_), 0.55);
        shine.setColorAt(0, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shine);
        p_.drawEllipse(QPointF(-0.3, -1.15 * fl_), 0.6, 0.45);
        p_.restore();
    }

    // ---- glasses ------------------------------------------------------------
    void paintGlasses()
    {
        if (f_.glasses == Glasses::None)
            return;
        const bool pinceNez = f_.glasses == Glasses::PinceNez;
        const double rx = pinceNez ? 0.17 : 0.2;
        const double ry = pinceNez ? 0.14 : 0.19;
        const QColor frame(30, 26, 24, 235);
        p_.setPen(pen(frame, pinceNez ? 0.025 : 0.035));
        for (double sx : {-1.0, 1.0}) {
            const QPointF c(sx * 0.38 * fw_ + shift_, 0.0);
            p_.setBrush(f_.glasses == Glasses::Dark ? QBrush(QColor(20, 20, 24, 230)) : QBrush(QColor(255, 255, 255, 30)));
            p_.drawEllipse(c, rx, ry);
            if (!pinceNez)
                p_.drawLine(QPointF(c.x() + sx * rx, c.y() - 0.02), QPointF(sx * 0.97 * fw_, -0.02));
            // Reflection on the glass.
            p_.save();
            p_.setPen(pen(QColor(255, 255, 255, 110), 0.02));
            p_.drawArc(QRectF(c.x() - rx * 0.7, c.y() - ry * 0.7, rx * 1.4, ry * 1.4), 100 * 16, 60 * 16);
            p_.restore();
        }
        p_.setBrush(Qt::NoBrush);
        QPainterPath bridge;
        bridge.moveTo(-0.38 * fw_ + rx + shift_, -0.02);
        bridge.quadTo(shift_, pinceNez ? -0.1 : -0.08, 0.38 * fw_ - rx + shift_, -0.02);
        p_.drawPath(bridge);
        if (pinceNez) {
            // The cord hanging from one lens.
            QPainterPath cord;
            cord.moveTo(0.38 * fw_ + rx + shift_, 0.02);
            cord.cubicTo(0.9 * fw_, 0.6, 0.9 * fw_, 1.2, 0.75 * fw_, chinY_ + 0.6);
            p_.setPen(pen(QColor(20, 20, 20, 200), 0.02));
            p_.drawPath(cord);
        }
    }

    // ---- headgear -----------------------------------------------------------
    void paintHeadgear()
    {
        switch (f_.headgear) {
        case Headgear::None:
            return;
        case Headgear::MarshalKepi:
        case Headgear::GeneralKepi:
            paintKepi(f_.headgear == Headgear::MarshalKepi);
            return;
        case Headgear::Fedora:
        case Headgear::WideHat:
            paintHat(f_.headgear == Headgear::WideHat);
            return;
        case Headgear::Peci:
            paintPeci();
            return;
        case Headgear::Keffiyeh:
            return;  // drawn with the body, it frames the whole face
        case Headgear::SoftCap:
            paintSoftCap();
            return;
        }
    }

    void paintKepi(bool marshal)
    {
        const QColor gold(214, 176, 72);
        const double bottom = -0.74 * fl_;
        const double top = bottom - 1.0;
        const double bw = 1.0 * fw_;
        const double tw = 0.8 * fw_;
        QPainterPath body;
        body.moveTo(-bw, bottom);
        body.lineTo(-tw, top);
        body.quadTo(0, top - 0.08, tw, top);
        body.lineTo(bw, bottom);
        body.quadTo(0, bottom + 0.14, -bw, bottom);
        QLinearGradient shade(QPointF(-bw, 0), QPointF(bw, 0));
        shade.setColorAt(0, scaled(f_.hatColour, 1.6));
        shade.setColorAt(0.35, scaled(f_.hatColour, 1.2));
        shade.setColorAt(1, scaled(f_.hatColour, 0.65));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shade);
        p_.drawPath(body);
        p_.save();
        p_.setClipPath(body);
        // Band embroidered with oak leaves: two rows on a marshal's kepi.
        const double bandTop = bottom - (marshal ? 0.5 : 0.32);
        p_.setBrush(QColor(22, 22, 26));
        p_.drawRect(QRectF(-2, bandTop, 4, 2));
        Noise leaves(f_.slot + "leaves");
        const int rows = marshal ? 2 : 1;
        for (int r = 0; r < rows; ++r) {
            const double y = bottom - 0.14 - r * 0.2;
            for (double x = -bw; x <= bw; x += 0.11) {
                p_.save();
                p_.translate(x + leaves.range(-0.02, 0.02), y + leaves.range(-0.03, 0.03));
                p_.rotate(leaves.range(-60, 60));
                p_.setBrush(gold.lighter(static_cast<int>(leaves.range(85, 125))));
                p_.drawEllipse(QPointF(0, 0), 0.07, 0.035);
                p_.restore();
            }
        }
        p_.setPen(pen(gold, 0.035));
        p_.drawLine(QPointF(-2, bandTop), QPointF(2, bandTop));
        // Soutache braid up the crown.
        p_.setPen(pen(QColor(214, 176, 72, marshal ? 200 : 120), 0.025));
        for (double x : {-0.5, 0.0, 0.5})
            p_.drawLine(QPointF(x, bandTop), QPointF(x * 0.85, top));
        if (marshal) {
            p_.setPen(pen(gold, 0.03));
            for (int i = 1; i <= 2; ++i)
                p_.drawLine(QPointF(-2, bandTop - i * 0.1), QPointF(2, bandTop - i * 0.1));
        }
        p_.restore();
        if (!marshal) {
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(236, 228, 206));
            for (double x : {-0.2, 0.2})
                drawStar(QPointF(x, bandTop - 0.24), 0.12);
        }
        // Peak, a dark crescent seen from the front.
        QPainterPath peak;
        peak.moveTo(-bw * 0.92, bottom);
        peak.quadTo(0, bottom + 0.14, bw * 0.92, bottom);
        peak.quadTo(bw * 0.55, bottom + 0.32, 0, bottom + 0.34);
        peak.quadTo(-bw * 0.55, bottom + 0.32, -bw * 0.92, bottom);
        QLinearGradient peakShade(QPointF(0, bottom), QPointF(0, bottom + 0.34));
        peakShade.setColorAt(0, QColor(90, 90, 96));
        peakShade.setColorAt(0.4, QColor(24, 24, 28));
        peakShade.setColorAt(1, QColor(8, 8, 10));
        p_.setPen(Qt::NoPen);
        p_.setBrush(peakShade);
        p_.drawPath(peak);
        p_.setPen(pen(gold, 0.03));
        p_.drawLine(QPointF(-bw * 0.95, bottom - 0.03), QPointF(bw * 0.95, bottom - 0.03));
        // The peak's shadow over the brow.
        p_.save();
        p_.setClipPath(facePath());
        QLinearGradient shadow(QPointF(0, bottom + 0.25), QPointF(0, bottom + 0.6));
        shadow.setColorAt(0, QColor(0, 0, 0, 90));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shadow);
        p_.drawRect(QRectF(-2, bottom + 0.25, 4, 0.4));
        p_.restore();
    }

    void drawStar(QPointF c, double r)
    {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radius = i % 2 == 0 ? r : r * 0.42;
            const QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p_.drawPath(star);
    }

    void paintHat(bool wide)
    {
        p_.save();
        p_.rotate(f_.hatTilt);
        const double brimY = -0.9 * fl_;
        const double crownTop = brimY - (wide ? 1.05 : 1.15);
        const double cw = wide ? 0.98 : 0.95;
        const double brimW = wide ? 1.95 : 1.6;
        QPainterPath brimBack;
        brimBack.addEllipse(QPointF(0, brimY), brimW, wide ? 0.26 : 0.22);
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(f_.hatColour, 0.7));
        p_.drawPath(brimBack);
        QPainterPath crown;
        crown.moveTo(-cw, brimY);
        crown.cubicTo(-cw * 1.02, crownTop + 0.4, -cw * 0.8, crownTop, -0.3, crownTop + (wide ? 0 : 0.06));
        if (wide) {
            crown.quadTo(0, crownTop - 0.05, 0.3, crownTop);
        } else {
            // The fedora's pinched front.
            crown.quadTo(0, crownTop + 0.22, 0.3, crownTop + 0.06);
        }
        crown.cubicTo(cw * 0.8, crownTop, cw * 1.02, crownTop + 0.4, cw, brimY);
        crown.closeSubpath();
        QLinearGradient shade(QPointF(-cw, 0), QPointF(cw, 0));
        shade.setColorAt(0, scaled(f_.hatColour, 1.6));
        shade.setColorAt(0.35, scaled(f_.hatColour, 1.2));
        shade.setColorAt(1, scaled(f_.hatColour, 0.6));
        p_.setBrush(shade);
        p_.drawPath(crown);
        // Ribbon.
        p_.save();
        p_.setClipPath(crown);
        p_.setBrush(scaled(f_.hatColour, 0.45));
        p_.drawRect(QRectF(-2, brimY - 0.28, 4, 0.24));
        p_.restore();
        // Front of the brim, dipping over the eyes on a fedora.
        QPainterPath brim;
        brim.moveTo(-brimW, brimY);
        brim.cubicTo(-brimW * 0.6, brimY + (wide ? 0.35 : 0.42), brimW * 0.6, brimY + (wide ? 0.35 : 0.42), brimW,
                     brimY);
        brim.cubicTo(brimW * 0.5, brimY + 0.12, -brimW * 0.5, brimY + 0.12, -brimW, brimY);
        QLinearGradient brimShade(QPointF(-brimW, 0), QPointF(brimW, 0));
        brimShade.setColorAt(0, scaled(f_.hatColour, 1.5));
        brimShade.setColorAt(1, scaled(f_.hatColour, 0.7));
        p_.setBrush(brimShade);
        p_.drawPath(brim);
        p_.restore();
        // Shadow of the brim across the upper face.
        p_.save();
        p_.setClipPath(facePath());
        QLinearGradient shadow(QPointF(0, brimY + 0.2), QPointF(0, brimY + 0.75));
        shadow.setColorAt(0, QColor(0, 0, 0, 120));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shadow);
        p_.drawRect(QRectF(-2, brimY, 4, 0.8));
        p_.restore();
    }

    void paintPeci()
    {
        const double bottom = -0.92 * fl_;
        const double top = bottom - 0.78;
        const double bw = 1.0 * fw_;
        QPainterPath cap;
        cap.moveTo(-bw, bottom);
        cap.lineTo(-bw * 0.94, top + 0.08);
        cap.quadTo(0, top - 0.06, bw * 0.94, top + 0.08);
        cap.lineTo(bw, bottom);
        cap.quadTo(0, bottom + 0.16, -bw, bottom);
        QLinearGradient shade(QPointF(-bw, 0), QPointF(bw, 0));
        shade.setColorAt(0, scaled(f_.hatColour, 3.0));
        shade.setColorAt(0.3, scaled(f_.hatColour, 2.0));
        shade.setColorAt(1, scaled(f_.hatColour, 0.8));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shade);
        p_.drawPath(cap);
        // Velvet sheen along the top edge.
        p_.setPen(pen(QColor(255, 255, 255, 50), 0.05));
        p_.drawLine(QPointF(-bw * 0.85, top + 0.12), QPointF(bw * 0.4, top + 0.08));
    }

    void paintSoftCap()
    {
        // A battered soft felt hat: a dented, lopsided crown and a brim that
        // droops all round, worn pulled down to the brows.
        p_.save();
        p_.rotate(f_.hatTilt);
        const double bottom = -0.86 * fl_;
        const double top = bottom - 0.95;
        const QRgb felt = f_.hatColour;
        // Underside of the brim, seen behind the crown at the sides.
        QPainterPath under;
        under.moveTo(-1.5 * fw_, bottom + 0.3);
        under.quadTo(-1.2 * fw_, bottom - 0.2, 0, bottom - 0.2);
        under.quadTo(1.2 * fw_, bottom - 0.2, 1.55 * fw_, bottom + 0.36);
        under.quadTo(0, bottom + 0.2, -1.5 * fw_, bottom + 0.3);
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(felt, 0.55));
        p_.drawPath(under);
        QPainterPath crown;
        crown.moveTo(-1.0 * fw_, bottom + 0.05);
        crown.cubicTo(-1.08 * fw_, bottom - 0.4, -0.98 * fw_, top + 0.12, -0.55, top + 0.02);
        crown.quadTo(-0.25, top - 0.06, -0.05, top + 0.16);  // the dent in the top
        crown.quadTo(0.2, top - 0.02, 0.5, top + 0.06);
        crown.cubicTo(0.95 * fw_, top + 0.14, 1.1 * fw_, bottom - 0.45, 1.02 * fw_, bottom + 0.05);
        crown.closeSubpath();
        QRadialGradient shade(QPointF(-0.45, top + 0.3), 1.6);
        shade.setColorAt(0, scaled(felt, 1.55));
        shade.setColorAt(0.6, scaled(felt, 1.0));
        shade.setColorAt(1, scaled(felt, 0.6));
        p_.setBrush(shade);
        p_.drawPath(crown);
        // Creases of the soft crown, and its band.
        p_.save();
        p_.setClipPath(crown);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(pen(scaled(felt, 0.5, 190), 0.045));
        QPainterPath crease;
        crease.moveTo(-0.05, top + 0.16);
        crease.cubicTo(-0.02, top + 0.4, 0.1, top + 0.5, 0.05, bottom - 0.3);
        p_.drawPath(crease);
        crease = QPainterPath();
        crease.moveTo(-0.7, top + 0.2);
        crease.quadTo(-0.55, top + 0.45, -0.7, bottom - 0.3);
        p_.drawPath(crease);
        crease = QPainterPath();
        crease.moveTo(0.55, top + 0.12);
        crease.quadTo(0.45, top + 0.4, 0.62, bottom - 0.35);
        p_.drawPath(crease);
        p_.setPen(pen(scaled(felt, 1.5, 110), 0.04));
        p_.drawArc(QRectF(-0.85, top + 0.1, 0.7, 0.6), 90 * 16, 70 * 16);
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(felt, 0.45));
        QPainterPath band;
        band.moveTo(-1.2, bottom - 0.28);
        band.quadTo(0, bottom - 0.2, 1.2, bottom - 0.3);
        band.lineTo(1.2, bottom + 0.1);
        band.lineTo(-1.2, bottom + 0.1);
        band.closeSubpath();
        p_.drawPath(band);
        p_.restore();
        // Front of the brim, turned down over the forehead and the ears.
        QPainterPath brim;
        brim.moveTo(-1.5 * fw_, bottom + 0.3);
        brim.cubicTo(-1.1 * fw_, bottom - 0.05, -0.6, bottom - 0.02, 0, bottom + 0.02);
        brim.cubicTo(0.6, bottom - 0.02, 1.15 * fw_, bottom - 0.05, 1.55 * fw_, bottom + 0.36);
        brim.cubicTo(1.3 * fw_, bottom + 0.32, 0.9, bottom + 0.26, 0, bottom + 0.3);
        brim.cubicTo(-0.9, bottom + 0.28, -1.25 * fw_, bottom + 0.26, -1.5 * fw_, bottom + 0.3);
        QLinearGradient brimShade(QPointF(-1.5, 0), QPointF(1.5, 0));
        brimShade.setColorAt(0, scaled(felt, 1.35));
        brimShade.setColorAt(1, scaled(felt, 0.7));
        p_.setBrush(brimShade);
        p_.setPen(pen(scaled(felt, 0.45, 200), 0.03));
        p_.drawPath(brim);
        p_.restore();
        p_.save();
        p_.setClipPath(facePath());
        QLinearGradient shadow(QPointF(0, bottom + 0.2), QPointF(0, bottom + 0.65));
        shadow.setColorAt(0, QColor(0, 0, 0, 110));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shadow);
        p_.drawRect(QRectF(-2, bottom, 4, 0.7));
        p_.restore();
    }

    // ---- body ---------------------------------------------------------------
    QPainterPath bodyPath() const
    {
        const double y = shoulderY_;
        QPainterPath body;
        body.moveTo(-neckHalf_ - 0.05, y - 0.15);
        body.cubicTo(-1.2, y + 0.05, -2.4, y + 0.25, -2.85, y + 1.0);
        body.lineTo(-3.3, 12);
        body.lineTo(3.3, 12);
        body.lineTo(2.85, y + 1.0);
        body.cubicTo(2.4, y + 0.25, 1.2, y + 0.05, neckHalf_ + 0.05, y - 0.15);
        body.closeSubpath();
        return body;
    }

    void paintNeck()
    {
        QPainterPath neck;
        neck.addRect(QRectF(-neckHalf_, 0.6, 2 * neckHalf_, shoulderY_ + 0.6));
        QLinearGradient shade(QPointF(-neckHalf_, 0), QPointF(neckHalf_, 0));
        shade.setColorAt(0, scaled(f_.skin, 0.85));
        shade.setColorAt(1, scaled(f_.skin, 0.55));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shade);
        p_.drawPath(neck);
        // Shadow under the chin.
        p_.setBrush(scaled(f_.skin, 0.45, 120));
        p_.drawEllipse(QPointF(0.05, chinY_ + 0.05), neckHalf_, 0.18);
    }

    void paintBody()
    {
        if (f_.headgear == Headgear::Keffiyeh) {
            paintKeffiyehBack();
        }
        if (f_.hair == Hair::Bushy) {
            // The mass of hair stands out behind the head and neck.
            QPainterPath back;
            back.addEllipse(QPointF(0, -0.55), 1.35 * fw_ * f_.hairVolume * 0.8, 1.2);
            fillHair(back, hairColour_, 0.1, 0.1, 120, 0.03);
        }
        paintNeck();
        const QPainterPath body = bodyPath();
        const QRgb cloth = f_.dressColour;
        QLinearGradient shade(QPointF(-2.5, shoulderY_), QPointF(2.5, shoulderY_ + 1.5));
        shade.setColorAt(0, scaled(cloth, 1.35));
        shade.setColorAt(0.5, scaled(cloth, 1.0));
        shade.setColorAt(1, scaled(cloth, 0.6));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shade);
        p_.drawPath(body);

        switch (f_.dress) {
        case Dress::Suit:
        case Dress::ThreePiece:
        case Dress::ArmyJacket:
            paintOpenJacket();
            break;
        case Dress::Uniform:
            if (f_.neckwear == Neckwear::HighCollar)
                paintClosedCollar(true);
            else
                paintOpenJacket();
            break;
        case Dress::Tunic:
        case Dress::WhiteJacket:
            paintClosedCollar(false);
            break;
        case Dress::BlackShirt:
            paintBlackShirt();
            break;
        case Dress::Shawl:
            paintShawl();
            break;
        case Dress::Overcoat:
            paintOvercoat();
            break;
        }
        if (f_.medals)
            paintMedals();
        if (f_.ribbonRows)
            paintRibbonRows();
        if (f_.epaulettes)
            paintEpaulettes();
        if (f_.fiveStars)
            paintFiveStars();
        if (f_.lapelBadge) {
            p_.setPen(pen(QColor(200, 170, 60), 0.03));
            p_.setBrush(QColor(240, 236, 220));
            p_.drawEllipse(QPointF(-0.95, shoulderY_ + 0.75), 0.11, 0.14);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(60, 80, 150));
            p_.drawEllipse(QPointF(-0.95, shoulderY_ + 0.75), 0.05, 0.08);
        }
        if (f_.gloves)
            paintGloves();
        if (f_.headgear == Headgear::Keffiyeh)
            paintKeffiyehFront();
    }

    QPainterPath vOpening(double depth, double halfWidth) const
    {
        QPainterPath v;
        v.moveTo(-halfWidth, shoulderY_ - 0.2);
        v.lineTo(halfWidth, shoulderY_ - 0.2);
        v.lineTo(0.12, shoulderY_ + depth);
        v.lineTo(-0.12, shoulderY_ + depth);
        v.closeSubpath();
        return v;
    }

    void paintOpenJacket()
    {
        const double y = shoulderY_;
        const bool army = f_.dress == Dress::ArmyJacket;
        const bool noTie = f_.neckwear == Neckwear::None;
        QRgb shirt = 0xF2F0EA;
        if (f_.dress == Dress::Uniform || army)
            shirt = QColor(scaled(f_.dressColour, 1.25)).rgb();
        if (f_.neckwear == Neckwear::WhiteTie)
            shirt = 0x9AA0AC;
        const double depth = noTie ? 0.9 : 1.7;
        const QPainterPath v = vOpening(depth, neckHalf_ + 0.1);
        p_.setPen(Qt::NoPen);
        p_.setBrush(rgb(shirt));
        p_.drawPath(v);
        if (noTie) {
            // Open neck: skin in the collar's V.
            QPainterPath skin;
            skin.moveTo(-neckHalf_ * 0.9, y - 0.2);
            skin.lineTo(neckHalf_ * 0.9, y - 0.2);
            skin.lineTo(0, y + 0.55);
            skin.closeSubpath();
            p_.setBrush(scaled(f_.skin, 0.7));
            p_.drawPath(skin);
        }
        const bool bow = f_.neckwear == Neckwear::BowTie || f_.neckwear == Neckwear::DottedBowTie;
        if (!noTie && !bow)
            paintTie();
        if (f_.dress == Dress::ThreePiece) {
            // The waistcoat closes high, leaving only a short V of shirt and
            // tie, and shows its buttons and a watch chain.
            QPainterPath waistcoat;
            waistcoat.moveTo(-2, y - 0.2);
            waistcoat.lineTo(-neckHalf_ + 0.02, y - 0.2);
            waistcoat.lineTo(0, y + 0.55);
            waistcoat.lineTo(neckHalf_ - 0.02, y - 0.2);
            waistcoat.lineTo(2, y - 0.2);
            waistcoat.lineTo(2, y + 4);
            waistcoat.lineTo(-2, y + 4);
            waistcoat.closeSubpath();
            const QPainterPath vest = waistcoat.intersected(v);
            QLinearGradient cloth(QPointF(-0.5, 0), QPointF(0.5, 0));
            cloth.setColorAt(0, scaled(f_.dressColour, 1.7));
            cloth.setColorAt(1, scaled(f_.dressColour, 1.1));
            p_.setBrush(cloth);
            p_.drawPath(vest);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(scaled(f_.dressColour, 0.5, 220), 0.03));
            p_.drawLine(QPointF(-neckHalf_ + 0.02, y - 0.2), QPointF(0, y + 0.55));
            p_.drawLine(QPointF(neckHalf_ - 0.02, y - 0.2), QPointF(0, y + 0.55));
            p_.drawLine(QPointF(0, y + 0.55), QPointF(0, y + 4));
            p_.setPen(Qt::NoPen);
            p_.setBrush(scaled(f_.dressColour, 0.4));
            for (int i = 0; i < 4; ++i)
                p_.drawEllipse(QPointF(0.0, y + 0.7 + i * 0.26), 0.06, 0.06);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(QColor(214, 186, 96, 230), 0.035));
            p_.drawArc(QRectF(-0.02, y + 0.7, 0.55, 0.5), 180 * 16, 110 * 16);
            p_.setPen(Qt::NoPen);
        }
        paintShirtCollar(shirt);
        if (bow)
            paintTie();  // the bow sits on the collar points
        // Lapels.
        for (double sx : {-1.0, 1.0}) {
            QPainterPath lapel;
            lapel.moveTo(sx * (neckHalf_ + 0.1), y - 0.2);
            lapel.lineTo(sx * (neckHalf_ + 0.42), y + 0.35);
            lapel.lineTo(sx * (neckHalf_ + 0.22), y + 0.48);
            lapel.lineTo(sx * 0.12, y + depth);
            lapel.lineTo(sx * 0.2, y + depth);
            lapel.lineTo(sx * (neckHalf_ + 0.3), y + 0.55);
            lapel.lineTo(sx * (neckHalf_ + 0.65), y + 0.3);
            lapel.lineTo(sx * (neckHalf_ + 0.25), y - 0.25);
            lapel.closeSubpath();
            p_.setBrush(scaled(f_.dressColour, sx < 0 ? 1.3 : 0.8));
            p_.drawPath(lapel);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(scaled(f_.dressColour, 0.45, 200), 0.025));
            p_.drawPath(lapel);
            p_.setPen(Qt::NoPen);
        }
    }

    void paintShirtCollar(QRgb shirt)
    {
        const double y = shoulderY_;
        for (double sx : {-1.0, 1.0}) {
            QPainterPath collar;
            if (f_.neckwear == Neckwear::WingCollar) {
                collar.moveTo(sx * (neckHalf_ + 0.02), y - 0.55);
                collar.lineTo(sx * 0.12, y - 0.45);
                collar.lineTo(sx * 0.2, y - 0.3);
                collar.lineTo(sx * 0.08, y - 0.2);
                collar.lineTo(sx * (neckHalf_ + 0.1), y - 0.15);
            } else if (f_.neckwear == Neckwear::HighCollar) {
                collar.moveTo(sx * (neckHalf_ + 0.02), y - 0.6);
                collar.lineTo(sx * 0.1, y - 0.5);
                collar.lineTo(sx * 0.1, y - 0.1);
                collar.lineTo(sx * (neckHalf_ + 0.1), y - 0.12);
            } else {
                collar.moveTo(sx * (neckHalf_ + 0.02), y - 0.42);
                collar.lineTo(sx * 0.1, y - 0.18);
                collar.lineTo(sx * 0.3, y + 0.3);
                collar.lineTo(sx * (neckHalf_ + 0.12), y - 0.1);
            }
            collar.closeSubpath();
            p_.setPen(pen(scaled(shirt, 0.6, 200), 0.02));
            p_.setBrush(sx < 0 ? rgb(shirt) : scaled(shirt, 0.85));
            p_.drawPath(collar);
        }
        p_.setPen(Qt::NoPen);
    }

    void paintTie()
    {
        const double y = shoulderY_;
        const QRgb tie = f_.tieColour;
        if (f_.neckwear == Neckwear::BowTie || f_.neckwear == Neckwear::DottedBowTie) {
            const double b = f_.neckwear == Neckwear::BowTie ? 1.3 : 1.0;
            QPainterPath bow;
            bow.moveTo(0, y - 0.12);
            bow.lineTo(-0.42 * b, y - 0.12 - 0.22 * b);
            bow.quadTo(-0.5 * b, y - 0.12, -0.42 * b, y - 0.12 + 0.22 * b);
            bow.closeSubpath();
            bow.moveTo(0, y - 0.12);
            bow.lineTo(0.42 * b, y - 0.12 - 0.22 * b);
            bow.quadTo(0.5 * b, y - 0.12, 0.42 * b, y - 0.12 + 0.22 * b);
            bow.closeSubpath();
            p_.setPen(Qt::NoPen);
            p_.setBrush(rgb(tie));
            p_.drawPath(bow);
            p_.setBrush(scaled(tie, 0.7));
            p_.drawEllipse(QPointF(0, y - 0.12), 0.07, 0.08);
            if (f_.neckwear == Neckwear::DottedBowTie)
                dots(bow, 0.1, 0.035);
            return;
        }
        QPainterPath blade;
        const double knot = f_.neckwear == Neckwear::WingCollar ? y - 0.3 : y - 0.18;
        blade.moveTo(-0.09, knot);
        blade.lineTo(0.09, knot);
        blade.lineTo(0.17, y + 1.5);
        blade.lineTo(0, y + 1.7);
        blade.lineTo(-0.17, y + 1.5);
        blade.closeSubpath();
        p_.setPen(Qt::NoPen);
        QLinearGradient shade(QPointF(-0.17, 0), QPointF(0.17, 0));
        shade.setColorAt(0, scaled(tie, 1.2));
        shade.setColorAt(1, scaled(tie, 0.75));
        p_.setBrush(shade);
        p_.drawPath(blade);
        QPainterPath knotPath;
        knotPath.moveTo(-0.13, knot - 0.1);
        knotPath.lineTo(0.13, knot - 0.1);
        knotPath.lineTo(0.08, knot + 0.14);
        knotPath.lineTo(-0.08, knot + 0.14);
        knotPath.closeSubpath();
        p_.setBrush(scaled(tie, 0.9));
        p_.drawPath(knotPath);
        if (f_.neckwear == Neckwear::DottedTie)
            dots(blade, 0.12, 0.03);
        if (f_.neckwear == Neckwear::WhiteTie) {
            p_.setBrush(Qt::NoBrush);
            p_.setPen(pen(QColor(120, 120, 130, 160), 0.02));
            p_.drawPath(blade);
            p_.drawPath(knotPath);
        }
    }

    void dots(const QPainterPath& area, double step, double r)
    {
        p_.save();
        p_.setClipPath(area);
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(236, 234, 226));
        const QRectF box = area.boundingRect();
        int row = 0;
        for (double y = box.top(); y < box.bottom(); y += step, ++row)
            for (double x = box.left() + (row % 2) * step / 2; x < box.right(); x += step)
                p_.drawEllipse(QPointF(x, y), r, r);
        p_.restore();
    }

    void paintClosedCollar(bool military)
    {
        const double y = shoulderY_;
        const QRgb cloth = f_.dressColour;
        QPainterPath collar;
        collar.moveTo(-neckHalf_ - 0.1, y - 0.62);
        collar.quadTo(0, y - 0.42, neckHalf_ + 0.1, y - 0.62);
        collar.lineTo(neckHalf_ + 0.2, y - 0.05);
        collar.quadTo(0, y + 0.12, -neckHalf_ - 0.2, y - 0.05);
        collar.closeSubpath();
        QLinearGradient shade(QPointF(-neckHalf_, 0), QPointF(neckHalf_, 0));
        shade.setColorAt(0, scaled(cloth, 1.3));
        shade.setColorAt(1, scaled(cloth, 0.75));
        p_.setPen(pen(scaled(cloth, 0.5, 200), 0.025));
        p_.setBrush(shade);
        p_.drawPath(collar);
        if (military) {
            // Embroidered collar of a dress uniform.
            p_.setPen(pen(QColor(214, 176, 72, 220), 0.04));
            p_.drawLine(QPointF(-neckHalf_ - 0.12, y - 0.5), QPointF(-neckHalf_ - 0.18, y - 0.12));
            p_.drawLine(QPointF(neckHalf_ + 0.12, y - 0.5), QPointF(neckHalf_ + 0.18, y - 0.12));
        }
        // Front opening and buttons.
        p_.setPen(pen(scaled(cloth, 0.5, 200), 0.03));
        p_.drawLine(QPointF(0, y + 0.05), QPointF(0, y + 4));
        p_.setPen(Qt::NoPen);
        p_.setBrush(military ? QColor(214, 176, 72) : scaled(cloth, 0.6));
        for (int i = 0; i < 5; ++i)
            p_.drawEllipse(QPointF(0.08, y + 0.3 + i * 0.55), 0.05, 0.05);
        if (!military && f_.dress == Dress::Tunic && f_.neckwear == Neckwear::HighCollar) {
            // Turned-down collar of a service tunic, its points meeting at the throat.
            for (double sx : {-1.0, 1.0}) {
                QPainterPath flap;
                flap.moveTo(sx * 0.03, y - 0.25);
                flap.lineTo(sx * (neckHalf_ + 0.08), y - 0.62);
                flap.lineTo(sx * (neckHalf_ + 0.3), y - 0.25);
                flap.lineTo(sx * 0.22, y + 0.25);
                flap.closeSubpath();
                p_.setPen(pen(scaled(cloth, 0.4, 230), 0.035));
                p_.setBrush(scaled(cloth, sx < 0 ? 1.08 : 0.8));
                p_.drawPath(flap);
            }
            p_.setPen(Qt::NoPen);
        }
        if (!military && f_.dress == Dress::Tunic) {
            // Breast pockets with flaps.
            p_.setPen(pen(scaled(cloth, 0.55, 200), 0.03));
            p_.setBrush(Qt::NoBrush);
            for (double sx : {-1.0, 1.0}) {
                p_.drawRect(QRectF(sx * 1.05 - 0.3, y + 0.75, 0.6, 0.7));
                p_.drawLine(QPointF(sx * 1.05 - 0.32, y + 0.75), QPointF(sx * 1.05 + 0.32, y + 0.75));
            }
        }
    }

    void paintBlackShirt()
    {
        const double y = shoulderY_;
        p_.setPen(Qt::NoPen);
        paintShirtCollar(0x2A2A2A);
        QPainterPath tie;
        tie.moveTo(-0.08, y - 0.18);
        tie.lineTo(0.08, y - 0.18);
        tie.lineTo(0.14, y + 1.5);
        tie.lineTo(-0.14, y + 1.5);
        tie.closeSubpath();
        p_.setBrush(QColor(8, 8, 8));
        p_.drawPath(tie);
        p_.setPen(pen(QColor(60, 60, 60), 0.03));
        p_.drawLine(QPointF(-0.55, y + 0.2), QPointF(-0.65, y + 3));
    }

    void paintShawl()
    {
        const double y = shoulderY_;
        // Bare chest in the opening, the white cloth over both shoulders.
        QPainterPath chest;
        chest.moveTo(-neckHalf_, y - 0.3);
        chest.lineTo(neckHalf_, y - 0.3);
        chest.lineTo(0.7, y + 1.5);
        chest.lineTo(-0.2, y + 1.5);
        chest.closeSubpath();
        p_.setPen(Qt::NoPen);
        p_.setBrush(scaled(f_.skin, 0.78));
        p_.drawPath(chest);
        p_.setPen(pen(scaled(f_.skin, 0.55, 120), 0.03));
        p_.drawArc(QRectF(-0.5, y - 0.2, 1.0, 0.5), 200 * 16, 140 * 16);
        QPainterPath cloth;
        cloth.moveTo(neckHalf_ - 0.05, y - 0.35);
        cloth.cubicTo(0.9, y - 0.1, 2.2, y + 0.1, 3.0, y + 0.9);
        cloth.lineTo(3.3, 12);
        cloth.lineTo(-3.3, 12);
        cloth.lineTo(-2.9, y + 0.9);
        cloth.cubicTo(-2.3, y + 0.1, -0.9, y - 0.1, -neckHalf_ + 0.05, y - 0.35);
        cloth.cubicTo(-0.55, y + 0.4, -0.3, y + 1.2, 0.1, y + 3.0);
        cloth.lineTo(0.6, y + 3.0);
        cloth.cubicTo(0.5, y + 1.0, 0.6, y + 0.2, neckHalf_ - 0.05, y - 0.35);
        cloth.closeSubpath();
        QLinearGradient shade(QPointF(-2.5, y), QPointF(2.5, y + 1.5));
        shade.setColorAt(0, scaled(f_.dressColour, 1.05));
        shade.setColorAt(1, scaled(f_.dressColour, 0.72));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shade);
        p_.drawPath(cloth);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(pen(scaled(f_.dressColour, 0.7, 160), 0.04));
        for (int i = 0; i < 5; ++i) {
            QPainterPath fold;
            fold.moveTo(-1.0 - i * 0.35, y + 0.15 + i * 0.12);
            fold.cubicTo(-0.9 - i * 0.3, y + 0.8, -1.2 - i * 0.2, y + 1.5, -1.1 - i * 0.25, y + 2.5);
            p_.drawPath(fold);
            QPainterPath fold2;
            fold2.moveTo(1.0 + i * 0.35, y + 0.15 + i * 0.12);
            fold2.cubicTo(0.9 + i * 0.3, y + 0.8, 1.2 + i * 0.2, y + 1.5, 1.1 + i * 0.25, y + 2.5);
            p_.drawPath(fold2);
        }
    }

    void paintOvercoat()
    {
        const double y = shoulderY_;
        if (f_.neckwear == Neckwear::Scarf) {
            // Collar turned up behind a scarf wound round the neck.
            for (double sx : {-1.0, 1.0}) {
                QPainterPath collar;
                collar.moveTo(sx * (neckHalf_ + 0.05), y - 0.95);
                collar.lineTo(sx * (neckHalf_ + 0.55), y - 0.75);
                collar.lineTo(sx * (neckHalf_ + 0.8), y + 0.2);
                collar.lineTo(sx * 0.3, y + 1.4);
                collar.lineTo(sx * 0.1, y + 0.2);
                collar.closeSubpath();
                p_.setPen(pen(scaled(f_.dressColour, 0.5), 0.03));
                p_.setBrush(scaled(f_.dressColour, sx < 0 ? 1.35 : 0.85));
                p_.drawPath(collar);
            }
            QPainterPath scarf;
            scarf.moveTo(-neckHalf_ - 0.12, y - 0.85);
            scarf.quadTo(0, y - 0.6, neckHalf_ + 0.12, y - 0.85);
            scarf.lineTo(neckHalf_ + 0.2, y + 0.05);
            scarf.quadTo(0, y + 0.3, -neckHalf_ - 0.2, y + 0.05);
            scarf.closeSubpath();
            QPainterPath end;
            end.moveTo(-0.25, y);
            end.lineTo(0.25, y);
            end.lineTo(0.35, y + 2.2);
            end.lineTo(-0.2, y + 2.2);
            end.closeSubpath();
            const QRgb wool = f_.tieColour;
            p_.setPen(Qt::NoPen);
            p_.setBrush(scaled(wool, 0.85));
            p_.drawPath(end);
            p_.setBrush(rgb(wool));
            p_.drawPath(scarf);
            p_.setPen(pen(scaled(wool, 0.6, 180), 0.035));
            for (int i = 0; i < 4; ++i) {
                const double t = y - 0.7 + i * 0.22;
                p_.drawLine(QPointF(-neckHalf_ - 0.1, t), QPointF(neckHalf_ + 0.15, t + 0.12));
            }
            p_.drawLine(QPointF(0, y + 0.2), QPointF(0.05, y + 2.2));
            return;
        }
        // Coat worn open over a suit.
        paintOpenJacket();
        for (double sx : {-1.0, 1.0}) {
            QPainterPath lapel;
            lapel.moveTo(sx * (neckHalf_ + 0.5), y - 0.1);
            lapel.lineTo(sx * (neckHalf_ + 1.1), y + 0.4);
            lapel.lineTo(sx * 0.7, y + 2.6);
            lapel.lineTo(sx * 0.45, y + 2.6);
            lapel.closeSubpath();
            p_.setPen(pen(scaled(f_.dressColour, 0.4), 0.03));
            p_.setBrush(scaled(f_.dressColour, sx < 0 ? 1.4 : 0.9));
            p_.drawPath(lapel);
        }
    }

    void paintMedals()
    {
        const double y = shoulderY_ + 0.7;
        const QColor ribbons[] = {QColor(180, 40, 40), QColor(40, 90, 160), QColor(200, 170, 60),
                                  QColor(40, 120, 70), QColor(230, 230, 230), QColor(150, 40, 100)};
        p_.setPen(pen(QColor(0, 0, 0, 120), 0.015));
        int k = 0;
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4 - (row == 2 ? 1 : 0); ++i) {
                p_.setBrush(ribbons[(k++ * 5 + row) % 6]);
                p_.drawRect(QRectF(-1.55 + i * 0.26 + row * 0.05, y + row * 0.15, 0.24, 0.12));
            }
        // Hanging medals, and a breast star.
        const QColor gold(214, 176, 72);
        for (int i = 0; i < 3; ++i) {
            p_.setBrush(ribbons[i + 2]);
            p_.drawRect(QRectF(1.0 + i * 0.3, y + 0.05, 0.18, 0.25));
            p_.setBrush(gold);
            p_.drawEllipse(QPointF(1.09 + i * 0.3, y + 0.42), 0.1, 0.1);
        }
        p_.setBrush(QColor(220, 220, 225));
        drawStar(QPointF(1.35, y + 0.95), 0.22);
    }

    void paintRibbonRows()
    {
        // Rows of service ribbons over the left breast pocket, each ribbon
        // striped, with a badge above them.
        const double y = shoulderY_ + 0.3;
        const QColor base[] = {QColor(170, 30, 40), QColor(30, 70, 150), QColor(210, 180, 60), QColor(30, 110, 60),
                               QColor(120, 30, 90), QColor(200, 120, 40), QColor(235, 235, 230)};
        const QColor stripe[] = {QColor(235, 235, 230), QColor(200, 40, 40), QColor(30, 60, 140)};
        const double w = 0.3;
        const double h = 0.13;
        int k = 0;
        for (int row = 0; row < 5; ++row) {
            const int n = row == 0 ? 3 : 4;
            const double x0 = 1.3 - n * w / 2;
            for (int i = 0; i < n; ++i, ++k) {
                const QRectF r(x0 + i * w, y + row * h, w, h);
                p_.setPen(Qt::NoPen);
                p_.setBrush(base[(k * 3 + row) % 7]);
                p_.drawRect(r);
                p_.setBrush(stripe[(k + row) % 3]);
                if (k % 2 == 0) {
                    p_.drawRect(QRectF(r.center().x() - 0.03, r.top(), 0.06, h));
                } else {
                    p_.drawRect(QRectF(r.left() + 0.04, r.top(), 0.04, h));
                    p_.drawRect(QRectF(r.right() - 0.08, r.top(), 0.04, h));
                }
                p_.setPen(pen(QColor(0, 0, 0, 110), 0.012));
                p_.setBrush(Qt::NoBrush);
                p_.drawRect(r);
            }
        }
        // Pocket flap below the ribbons, and the collar insignia.
        p_.setPen(pen(scaled(f_.dressColour, 0.5, 200), 0.03));
        p_.setBrush(Qt::NoBrush);
        p_.drawLine(QPointF(0.7, y + 5 * h + 0.12), QPointF(1.95, y + 5 * h + 0.12));
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(214, 176, 72));
        for (double sx : {-1.0, 1.0})
            p_.drawEllipse(QPointF(sx * (neckHalf_ + 0.5), shoulderY_ + 0.1), 0.09, 0.09);
    }

    void paintGloves()
    {
        // Grey gloved hands, one laid over the other, the coat sleeves
        // coming in from both sides.
        // A mid-dark grey, larger than life and raised into the frame: pale
        // or small gloves vanish into the shirt once toned as an old print.
        const double y = shoulderY_ + 0.62;
        const QRgb glove = 0x6E6A66;
        for (double sx : {-1.0, 1.0}) {
            p_.save();
            p_.translate(sx * 0.62, y + (sx < 0 ? 0.3 : 0.12));
            p_.rotate(sx < 0 ? -8 : 10);
            p_.scale(1.3, 1.3);
            // Sleeve and cuff.
            QPainterPath sleeve;
            sleeve.moveTo(sx * 0.5, -0.42);
            sleeve.lineTo(sx * 2.4, -0.6);
            sleeve.lineTo(sx * 2.4, 0.75);
            sleeve.lineTo(sx * 0.5, 0.42);
            sleeve.closeSubpath();
            QLinearGradient cloth(QPointF(0, -0.5), QPointF(0, 0.6));
            cloth.setColorAt(0, scaled(f_.dressColour, 1.4));
            cloth.setColorAt(1, scaled(f_.dressColour, 0.7));
            p_.setPen(pen(scaled(f_.dressColour, 0.45, 220), 0.03));
            p_.setBrush(cloth);
            p_.drawPath(sleeve);
            // Back of the hand, then four fingers lying across towards the
            // other hand, and the thumb along the top.
            QLinearGradient leather(QPointF(0, -0.4), QPointF(0, 0.4));
            leather.setColorAt(0, scaled(glove, 1.2));
            leather.setColorAt(1, scaled(glove, 0.72));
            const QPen seam = pen(scaled(glove, 0.35, 240), 0.03);
            p_.setPen(seam);
            p_.setBrush(leather);
            for (int i = 3; i >= 0; --i) {
                const double fy = -0.22 + i * 0.15;
                const double reach = 0.62 - (i == 3 ? 0.1 : 0.0) - (i == 0 ? 0.04 : 0.0);
                QPainterPath finger;
                finger.addRoundedRect(QRectF(-sx * 0.05 - (sx > 0 ? reach : 0), fy - 0.075, reach, 0.15), 0.07, 0.07);
                p_.drawPath(finger);
            }
            QPainterPath back;
            back.addRoundedRect(QRectF(sx > 0 ? -0.12 : -0.58, -0.3, 0.7, 0.62), 0.18, 0.18);
            p_.drawPath(back);
            QPainterPath thumb;
            thumb.addRoundedRect(QRectF(-0.22, -0.44, 0.44, 0.16), 0.08, 0.08);
            p_.save();
            p_.rotate(-sx * 12);
            p_.translate(-sx * 0.1, 0);
            p_.drawPath(thumb);
            p_.restore();
            // The three stitched seams on the back of a glove.
            p_.setPen(pen(scaled(glove, 0.6, 170), 0.018));
            for (int i = 0; i < 3; ++i)
                p_.drawLine(QPointF(sx * 0.4, -0.12 + i * 0.1), QPointF(-sx * 0.02, -0.15 + i * 0.13));
            p_.restore();
        }
    }

    void paintEpaulettes()
    {
        const QColor gold(214, 176, 72);
        for (double sx : {-1.0, 1.0}) {
            const QPointF c(sx * 1.9, shoulderY_ + 0.28);
            p_.setPen(Qt::NoPen);
            p_.setBrush(gold);
            p_.save();
            p_.translate(c);
            p_.rotate(sx * 18);
            p_.drawRoundedRect(QRectF(-0.55, -0.14, 1.1, 0.28), 0.12, 0.12);
            p_.setPen(pen(gold.darker(140), 0.03));
            for (double x = -0.5; x <= 0.5; x += 0.08)
                p_.drawLine(QPointF(x, 0.14), QPointF(x, 0.42));
            p_.restore();
        }
    }

    void paintFiveStars()
    {
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(230, 226, 210));
        for (double sx : {-1.0, 1.0}) {
            const QPointF c(sx * 1.7, shoulderY_ + 0.5);
            for (int i = 0; i < 5; ++i) {
                const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
                drawStar(QPointF(c.x() + 0.2 * std::cos(angle), c.y() + 0.2 * std::sin(angle)), 0.09);
            }
        }
    }

    QPainterPath keffiyehShape() const
    {
        QPainterPath cloth;
        const double top = -1.45 * fl_ - 0.22;
        cloth.moveTo(0, top - 0.1);
        cloth.cubicTo(0.9 * fw_, top, 1.3 * fw_, -0.9, 1.25 * fw_, 0.2);
        cloth.cubicTo(1.3 * fw_, 1.0, 1.8, shoulderY_, 2.6, shoulderY_ + 1.2);
        cloth.lineTo(2.4, 12);
        cloth.lineTo(-2.4, 12);
        cloth.lineTo(-2.6, shoulderY_ + 1.2);
        cloth.cubicTo(-1.8, shoulderY_, -1.3 * fw_, 1.0, -1.25 * fw_, 0.2);
        cloth.cubicTo(-1.3 * fw_, -0.9, -0.9 * fw_, top, 0, top - 0.1);
        cloth.closeSubpath();
        return cloth;
    }

    void paintCheck(const QPainterPath& area)
    {
        p_.save();
        p_.setClipPath(area);
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(236, 234, 228));
        p_.drawPath(area);
        // Black net pattern with heavier borders.
        p_.setPen(pen(QColor(20, 20, 20, 220), 0.04, Qt::FlatCap));
        for (double d = -12; d < 12; d += 0.2) {
            p_.drawLine(QPointF(d, -6), QPointF(d + 12, 6));
            p_.drawLine(QPointF(d, 6), QPointF(d + 12, -6));
        }
        QLinearGradient shade(QPointF(-2, 0), QPointF(2, 0));
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 90));
        p_.setPen(Qt::NoPen);
        p_.setBrush(shade);
        p_.drawPath(area);
        p_.restore();
    }

    void paintKeffiyehBack() { paintCheck(keffiyehShape()); }

    void paintKeffiyehFront()
    {
        // The headcloth comes forward over the forehead and down both sides
        // of the face; a black cord holds it.
        const double brow = -0.62 * fl_;
        QPainterPath front;
        front.moveTo(-1.22 * fw_, 0.3);
        front.cubicTo(-1.25 * fw_, -1.5, -0.6, -1.7 * fl_ - 0.2, 0, -1.72 * fl_ - 0.2);
        front.cubicTo(0.6, -1.7 * fl_ - 0.2, 1.25 * fw_, -1.5, 1.22 * fw_, 0.3);
        front.lineTo(1.3 * fw_, 1.6);
        front.lineTo(0.82 * fw_, 0.9);
        front.cubicTo(0.88 * fw_, 0.2, 0.85 * fw_, brow + 0.1, 0.6, brow);
        front.quadTo(0, brow - 0.12, -0.6, brow);
        front.cubicTo(-0.85 * fw_, brow + 0.1, -0.88 * fw_, 0.2, -0.82 * fw_, 0.9);
        front.lineTo(-1.3 * fw_, 1.6);
        front.closeSubpath();
        frontCloth_ = front;
        paintCheckLater_ = true;
    }

public:
    // The front of the keffiyeh goes over the face, so it is drawn last.
    void finish()
    {
        if (!paintCheckLater_)
            return;
        paintCheck(frontCloth_);
        const double y = -1.15 * fl_;
        p_.setPen(pen(QColor(14, 14, 14), 0.12));
        p_.setBrush(Qt::NoBrush);
        p_.drawArc(QRectF(-1.18 * fw_, y - 0.25, 2.36 * fw_, 0.5), 180 * 16, 180 * 16);
        p_.setPen(pen(QColor(14, 14, 14), 0.09));
        p_.drawArc(QRectF(-1.18 * fw_, y - 0.1, 2.36 * fw_, 0.5), 180 * 16, 180 * 16);
    }

private:
    // ---- props --------------------------------------------------------------
    void paintProp()
    {
        const double cx = shift_ * 1.2;
        const double y = mouthY_ + 0.02;
        switch (f_.prop) {
        case Prop::None:
            return;
        case Prop::Cigarette: {
            p_.save();
            p_.translate(cx + 0.2, y);
            p_.rotate(12);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(240, 238, 232));
            p_.drawRect(QRectF(0, -0.035, 0.55, 0.07));
            p_.setBrush(QColor(120, 110, 100));
            p_.drawRect(QRectF(0.5, -0.035, 0.06, 0.07));
            p_.setBrush(QColor(230, 120, 40, 200));
            p_.drawRect(QRectF(0.555, -0.03, 0.03, 0.06));
            p_.restore();
            paintSmoke(QPointF(cx + 0.78, y + 0.1));
            return;
        }
        case Prop::Cigar: {
            p_.save();
            p_.translate(cx + 0.12, y + 0.04);
            p_.rotate(16);
            p_.setPen(Qt::NoPen);
            QLinearGradient shade(QPointF(0, -0.08), QPointF(0, 0.08));
            shade.setColorAt(0, QColor(150, 96, 56));
            shade.setColorAt(1, QColor(70, 42, 24));
            p_.setBrush(shade);
            p_.drawRoundedRect(QRectF(0, -0.085, 0.9, 0.17), 0.08, 0.08);
            p_.setBrush(QColor(200, 60, 50));
            p_.drawRect(QRectF(0.18, -0.086, 0.1, 0.172));
            p_.setBrush(QColor(160, 150, 140));
            p_.drawRect(QRectF(0.86, -0.08, 0.06, 0.16));
            p_.restore();
            paintSmoke(QPointF(cx + 1.0, y + 0.3));
            return;
        }
        case Prop::Holder: {
            p_.save();
            p_.translate(cx + 0.18, y);
            p_.rotate(-32);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(20, 20, 20));
            p_.drawRect(QRectF(0, -0.025, 0.75, 0.05));
            p_.setBrush(QColor(240, 238, 232));
            p_.drawRect(QRectF(0.75, -0.035, 0.35, 0.07));
            p_.setBrush(QColor(230, 120, 40, 200));
            p_.drawRect(QRectF(1.1, -0.03, 0.03, 0.06));
            p_.restore();
            return;
        }
        }
    }

    void paintSmoke(QPointF from)
    {
        p_.setBrush(Qt::NoBrush);
        p_.setPen(pen(QColor(230, 230, 230, 70), 0.04));
        QPainterPath smoke;
        smoke.moveTo(from);
        smoke.cubicTo(from.x() + 0.2, from.y() - 0.3, from.x() - 0.1, from.y() - 0.6, from.x() + 0.1, from.y() - 0.9);
        p_.drawPath(smoke);
    }

    const Figure& f_;
    QPainter& p_;
    Noise noise_;
    double fw_ = 1;
    double fl_ = 1;
    double shift_ = 0;
    QRgb hairColour_ = 0;
    QRgb browColour_ = 0;
    QRgb facialHair_ = 0;
    double noseTip_ = 0;
    double mouthY_ = 0;
    double chinY_ = 0;
    double neckHalf_ = 0;
    double shoulderY_ = 0;
    QPainterPath frontCloth_;
    bool paintCheckLater_ = false;
};

void paintBackdrop(QPainter& p, const Figure& f, QSizeF size)
{
    QRadialGradient backdrop(QPointF(size.width() * 0.35, size.height() * 0.3), size.height() * 0.9);
    backdrop.setColorAt(0, scaled(f.background, 1.18));
    backdrop.setColorAt(1, scaled(f.background, 0.7));
    p.fillRect(QRectF(QPointF(0, 0), size), backdrop);
}

int luminance(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// Tones the finished drawing as a print of its period, and darkens the corners.
QImage tone(const QImage& drawing, const Figure& f)
{
    QImage out = drawing.convertToFormat(QImage::Format_RGB32);
    Noise grain(f.slot + "grain");
    const double cx = out.width() / 2.0;
    const double cy = out.height() / 2.0;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const double l = luminance(c);
            double r = qRed(c);
            double g = qGreen(c);
            double b = qBlue(c);
            switch (f.tone) {
            case Tone::Colour:
                break;
            case Tone::Tinted:
                r = l + (r - l) * 0.45 + 3;
                g = l + (g - l) * 0.45 + 1;
                b = l + (b - l) * 0.45 - 3;
                break;
            case Tone::Sepia: {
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
            const double dx = (x - cx) / cx;
            const double dy = (y - cy) / cy;
            const double vignette = 1.0 - 0.22 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2.0), 1.5);
            const double noise =
                f.tone == Tone::Sepia || f.tone == Tone::Grey ? grain.range(-5, 5) : grain.range(-1.5, 1.5);
            const auto channel = [&](double v) {
                return std::clamp(static_cast<int>(std::lround(v * vignette + noise)), 0, 255);
            };
            line[x] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    return out;
}

}  // namespace

QImage paintPortrait(const Figure& figure)
{
    const int w = figure.width * supersample;
    const int h = figure.height * supersample;
    QImage big(w, h, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p, figure, QSizeF(w, h));

    const double unit = std::min(figure.width * 0.24, figure.height * 0.2) * supersample * figure.zoom;
    const bool tallHat = figure.headgear == Headgear::MarshalKepi || figure.headgear == Headgear::GeneralKepi ||
                         figure.headgear == Headgear::Fedora || figure.headgear == Headgear::WideHat;
    // Hands at the bottom of the frame need the head a little higher.
    const double centreY = h * (tallHat ? 0.47 : figure.gloves ? 0.41 : 0.43);
    p.translate(w / 2.0, centreY);
    p.scale(unit, unit);
    Portrait portrait(figure, p);
    portrait.paint();
    portrait.finish();
    p.end();

    const QImage small = big.scaled(figure.width, figure.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return tone(small, figure);
}

}  // namespace keld::assetgen
