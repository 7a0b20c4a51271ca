#pragma once
// The eight icons, each drawn at 32 and at 16 pixels.

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace keld::assetgen {

struct IconDrawing {
    QString fileName;  // under icons/
    // Draws on a transparent square of the given side (32 or 16).
    std::function<QImage(int size)> draw;
};

QList<IconDrawing> iconDrawings();

}  // namespace keld::assetgen
