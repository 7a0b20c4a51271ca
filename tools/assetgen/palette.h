#pragma once
// The one 256-colour palette shared by every 8-bit portrait, and the
// error-diffusion quantiser that maps a drawn portrait onto it.

#include <QImage>
#include <QList>
#include <QRgb>

namespace keld::assetgen {

// Ramps of greys, sepia, skin, backdrop blues, khaki and reds take most
// entries, because the portraits are faces, suits and aged photographs; a
// small colour cube covers the rest.
QList<QRgb> portraitPalette();

// Floyd-Steinberg over serpentine rows: deterministic, and smooth enough on
// faces that the 256 entries do not show as bands.
QImage quantise(const QImage& image, const QList<QRgb>& palette);

}  // namespace keld::assetgen
