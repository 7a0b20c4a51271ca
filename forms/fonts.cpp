#include "forms/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <array>
#include <span>

namespace keld {

namespace {

constexpr std::array<QStringView, 4> kSans{u"Liberation Sans", u"Arial", u"Nimbus Sans", u"DejaVu Sans"};
constexpr std::array<QStringView, 4> kSerif{u"Liberation Serif", u"Times New Roman", u"Nimbus Roman", u"DejaVu Serif"};
constexpr std::array<QStringView, 1> kVerdanaLike{u"DejaVu Sans"};

std::span<const QStringView> standIns(QStringView family)
{
    if (family == u"MS Sans Serif")
        return kSans;
    if (family == u"MS Serif" || family == u"Perpetua Titling MT")
        return kSerif;
    if (family == u"Verdana")
        return kVerdanaLike;
    return {};
}

// The machine's families, read once: asking the font database family by
// family would have it resolve every missing name as an alias.
bool installed(const QString& family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family);
}

}  // namespace

QString installedFamily(QStringView family)
{
    const QString name = family.toString();
    if (installed(name))
        return name;
    for (QStringView standIn : standIns(family)) {
        if (installed(standIn.toString()))
            return standIn.toString();
    }
    return name;
}

void useWindowFonts()
{
    // The original 8-point face is a narrow bitmap font; the stand-ins at
    // 7.5 points (10 pixels) take the same room, so "NON", "exemple:" and
    // the longest captions stay inside their boxes.
    QFont interface(installedFamily(u"MS Sans Serif"));
    interface.setPointSizeF(7.5);
    QApplication::setFont(interface);
}

}  // namespace keld
