#include "portrait_painter.h"

#include "portrait_dress.h"
#include "portrait_face.h"
#include "portrait_facial_hair.h"
#include "portrait_hair.h"
#include "portrait_head.h"
#include "portrait_headgear.h"
#include "portrait_kit.h"
#include "portrait_print.h"
#include "portrait_props.h"

#include <QPainter>

#include <algorithm>

namespace keld::assetgen {
namespace {

// Drawn this many times larger, then reduced, for smooth edges.
constexpr int supersample = 4;

// Back to front: what hangs behind the shoulders, the dress, the face and its
// hair, then what is worn or held over them.
void paintFigure(QPainter& p, const portrait::Head& head)
{
    using namespace portrait;
    Noise noise(head.figure.slot);
    paintHeadgearBehind(p, head);
    paintHairBehindNeck(p, head, noise);
    paintDress(p, head);
    paintSideHair(p, head, noise);
    paintFace(p, head);
    paintFacialHair(p, head, noise);
    paintHair(p, head, noise);
    paintGlasses(p, head);
    paintHeadgear(p, head);
    paintProp(p, head);
    paintHeadgearOver(p, head);
}

}  // namespace

QImage paintPortrait(const Figure& figure)
{
    const int w = figure.width * supersample;
    const int h = figure.height * supersample;
    QImage big(w, h, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    portrait::paintBackdrop(p, figure, QSizeF(w, h));

    const double unit = std::min(figure.width * 0.24, figure.height * 0.2) * supersample * figure.zoom;
    const bool tallHat = figure.headgear == Headgear::MarshalKepi || figure.headgear == Headgear::GeneralKepi ||
                         figure.headgear == Headgear::Fedora || figure.headgear == Headgear::WideHat;
    // Hands at the bottom of the frame need the head a little higher.
    const double centreY = h * (tallHat ? 0.47 : figure.gloves ? 0.41 : 0.43);
    p.translate(w / 2.0, centreY);
    p.scale(unit, unit);
    paintFigure(p, portrait::Head(figure));
    p.end();

    const QImage small = big.scaled(figure.width, figure.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return portrait::tone(small, figure);
}

}  // namespace keld::assetgen
