#pragma once
// What lies behind the figure and what happens after it is drawn: the studio
// backdrop, and the toning of the whole picture as a print of its period.

#include "figures.h"

#include <QImage>

class QPainter;

namespace keld::assetgen::portrait {

void paintBackdrop(QPainter& p, const Figure& f, QSizeF size);

// Tones the finished drawing, darkens its corners and adds the grain.
QImage tone(const QImage& drawing, const Figure& f);

}  // namespace keld::assetgen::portrait
