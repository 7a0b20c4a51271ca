#pragma once
// The pictures of the windows, compiled into the program as Qt resources.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

#include <string_view>

namespace keld {

// The picture of an image control: a BMP at its own size, or the 32 x 32
// image of an ICO. Each resource is decoded once per program run.
QPixmap loadPicture(std::string_view resource);

// A window's icon with every image of its ICO file, as the title bar and the
// task bar pick the size they show.
QIcon loadIcon(std::string_view resource);

// The readers behind them, for the formats the pictures are stored in: an
// uncompressed BMP of 8 or 24 bits per pixel (null for any other), and every
// image of an ICO of uncompressed bitmaps (empty for any other file).
QImage decodeBmp(const QByteArray& bytes);
QList<QImage> decodeIco(const QByteArray& bytes);

}  // namespace keld
