#pragma once
// The pictures of the windows, compiled into the program as Qt resources.

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace keld {

// The picture of an image control: a BMP at its own size, or the 32 x 32
// image of an ICO. Decodes on every call: the window registry keeps what it
// has decoded (resources.h).
QPixmap decodePicture(std::string_view resource);

// A window's icon with every image of its ICO file, as the title bar and the
// task bar pick the size they show.
QIcon decodeIcon(std::string_view resource);

}  // namespace keld
