#pragma once
// Windows icons of 16 colours: each image a 4-bit XOR bitmap with a 16-entry
// palette plus a 1-bit AND mask, the header's height doubled to cover both.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace keld::assetgen {

// The sixteen colours of the standard Windows palette, which every icon uses.
QList<QRgb> iconPalette();

// Maps a drawing to the icon palette: pixels with alpha below one half become
// transparent (AND mask set), every other pixel takes the nearest colour.
struct IconImage {
    int size = 0;
    QList<quint8> indices;  // size * size, top row first
    QList<bool> transparent;
};
IconImage toIconImage(const QImage& drawing);

// images in directory order, largest first.
QByteArray icoFile(const QList<IconImage>& images);

}  // namespace keld::assetgen
