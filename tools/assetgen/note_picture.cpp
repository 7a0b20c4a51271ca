/*
 * Paints a fixed scene, a desk and computer with a seated figure whose head carries only a
 * question mark, on a 118 x 110 grid. The scene is drawn four times too large with antialiasing,
 * then smoothly reduced. The helpers run in a fixed order and each later layer covers the one
 * before, so the arm and hand lie over the desk and the head over the body. They also share the
 * painter's pen: each helper that strokes resets it to Qt::NoPen before filling, and the next
 * helper relies on that.
 */
#include "note_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace keld::assetgen {
namespace {

// The picture is drawn on a 118 x 110 grid.

void paintWallAndDesk(QPainter& p)
{
    // The wall gradient fills the whole grid, so the uninitialised RGB32 image needs no separate
    // clear.
    QLinearGradient wall(0, 0, 0, 110);
    wall.setColorAt(0, QColor(58, 66, 92));
    wall.setColorAt(1, QColor(30, 34, 50));
    p.fillRect(QRectF(0, 0, 118, 110), wall);

    // Desk.
    p.setPen(Qt::NoPen);
    QLinearGradient desk(0, 78, 0, 110);
    desk.setColorAt(0, QColor(150, 104, 62));
    desk.setColorAt(1, QColor(96, 62, 34));
    p.setBrush(desk);
    p.drawRect(QRectF(0, 78, 118, 32));
    p.setBrush(QColor(70, 44, 24));
    // A 2-unit dark strip along the desk's top edge marks where the desk meets the wall.
    p.drawRect(QRectF(0, 78, 118, 2));
}

// Computer on the right: case, monitor turned towards its user on the left.
void paintComputer(QPainter& p)
{
    p.setBrush(QColor(214, 208, 190));
    p.drawRoundedRect(QRectF(62, 70, 50, 10), 1.5, 1.5);
    p.setBrush(QColor(196, 190, 172));
    p.drawRoundedRect(QRectF(66, 30, 42, 38), 3, 3);
    p.setBrush(QColor(150, 146, 132));
    p.drawRect(QRectF(80, 66, 14, 5));
    QLinearGradient screen(70, 34, 104, 64);
    screen.setColorAt(0, QColor(40, 90, 60));
    screen.setColorAt(1, QColor(10, 40, 24));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(70, 34, 34, 28), 2, 2);
    p.setPen(QPen(QColor(120, 255, 150), 1.2));
    // The line lengths come from (i * 37 % 23) + 6, which gives 6, 20, 11, 25 and 16 for i = 0..4.
    // The lines look ragged yet are the same on every run, and the longest ends at x = 98, inside
    // the screen's right edge at 104.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(73, 39 + i * 5), QPointF(73 + (i * 37 % 23) + 6, 39 + i * 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 222, 206));
    // The keyboard's top at y = 82 sits on the desk surface, which starts at y = 78.
    p.drawRoundedRect(QRectF(58, 82, 36, 6), 1, 1);
}

// The programmer, seen from the side, at the keyboard.
void paintProgrammer(QPainter& p)
{
    p.setBrush(QColor(60, 90, 150));
    QPainterPath body;
    body.moveTo(14, 110);
    body.lineTo(16, 66);
    body.quadTo(22, 52, 36, 54);
    body.quadTo(46, 56, 48, 70);
    body.lineTo(50, 110);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(52, 80, 136));
    QPainterPath arm;
    arm.moveTo(34, 62);
    // The arm ends at x = 60, where the hand ellipse below rests on the keyboard.
    arm.quadTo(44, 76, 60, 82);
    arm.lineTo(60, 87);
    arm.quadTo(40, 84, 30, 70);
    arm.closeSubpath();
    p.drawPath(arm);
    p.setBrush(QColor(232, 190, 160));
    p.drawEllipse(QPointF(61, 84.5), 3.5, 2.5);
}

// A head whose face is only a question mark.
void paintQuestionHead(QPainter& p)
{
    // The gradient's centre lies up and to the left of the ellipse's centre (32, 36), which puts a
    // highlight on the head.
    QRadialGradient head(28, 28, 20);
    head.setColorAt(0, QColor(250, 250, 250));
    head.setColorAt(1, QColor(190, 196, 210));
    p.setBrush(head);
    p.drawEllipse(QPointF(32, 36), 15, 17);
    QPen mark(QColor(200, 30, 30), 5.0);
    mark.setCapStyle(Qt::FlatCap);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    QPainterPath question;
    // The hook is a clockwise arc of 245 degrees on a circle centred at (32, 29), from 165 degrees
    // round to -80 degrees. It then runs straight down to (32, 42). The flat cap stops the stroke
    // at y = 42, which leaves a gap above the dot at y = 47.5.
    question.arcMoveTo(QRectF(26, 23, 12, 12), 165);
    question.arcTo(QRectF(26, 23, 12, 12), 165, -245);
    question.lineTo(32, 42);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(32, 47.5), 2.8, 2.8);
}

}  // namespace

QImage paintNotePicture()
{
    constexpr int scale = 4;  // drawn large, then reduced, for smooth edges
    QImage big(118 * scale, 110 * scale, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // After scaling, every helper can draw in grid units and still fill the 472 x 440 image.
    p.scale(scale, scale);
    paintWallAndDesk(p);
    paintComputer(p);
    paintProgrammer(p);
    paintQuestionHead(p);
    p.end();

    // Reduces the 472 x 440 image to 118 x 110.
    return big.scaled(118, 110, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace keld::assetgen
