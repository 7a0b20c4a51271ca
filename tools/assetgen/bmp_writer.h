#pragma once
// Uncompressed Windows bitmaps: BITMAPINFOHEADER, BI_RGB, bottom-up rows.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace keld::assetgen {

// True colour: the image's RGB, alpha ignored.
QByteArray bmp24(const QImage& image);

// Palette picture: image must be Format_Indexed8; the palette is written as
// given (256 entries), whatever the image's own colour table holds.
QByteArray bmp8(const QImage& indexed, const QList<QRgb>& palette);

}  // namespace keld::assetgen
