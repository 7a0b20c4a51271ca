#pragma once

#include <QString>
#include <QStringView>

namespace keld {

// The windows name fonts of another desktop and were laid out around a small
// 8-point interface font; on a machine without those fonts their texts must
// still fit their fixed boxes.

// The family that stands for `family` here: the family itself where it is
// installed, else an installed one of near metrics (metric-compatible first,
// then look-alikes); a family with no such stand-in is left to the toolkit's
// own substitute. Going straight to the stand-in also spares the font
// database a fruitless search for every missing family.
QString installedFamily(QStringView family);

// Makes a small sans serif of the same room the default font. Call once the
// application object exists, before any window is built.
void useWindowFonts();

}  // namespace keld
