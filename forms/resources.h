#pragma once
// What every window is built from besides its table: the machine's fonts,
// read once, and the pictures, decoded once each. The window registry owns
// one set for the whole run.

#include "forms/fonts.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string_view>

namespace keld {

class Pictures {
public:
    // The picture of an image control; a picture several controls show
    // (the nine next-page pictures) is decoded the first time only.
    QPixmap picture(std::string_view resource);

    // A window's icon with every image of its ICO file.
    QIcon icon(std::string_view resource);

private:
    QHash<QString, QPixmap> decoded_;
};

struct WindowResources {
    InstalledFonts fonts;
    Pictures pictures;
};

}  // namespace keld
