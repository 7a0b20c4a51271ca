#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace keld {

// The windows name fonts of another desktop and were laid out around a small
// 8-point interface font; on a machine without those fonts their texts must
// still fit their fixed boxes.
class InstalledFonts {
public:
    // Reads the machine's font families, once: asking the font database
    // family by family would have it resolve every missing name as an alias.
    InstalledFonts();

    // The family that stands for `family` here: the family itself where it
    // is installed, else an installed one of near metrics (metric-compatible
    // first, then look-alikes); a family with no such stand-in is left to the
    // toolkit's own substitute. Going straight to the stand-in also spares
    // the font database a fruitless search for every missing family.
    QString familyFor(QStringView family) const;

    // A small sans serif that takes the room of the windows' interface font.
    QFont interfaceFont() const;

private:
    QStringList families_;
};

}  // namespace keld
