#include "forms/fonts.h"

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

}  // namespace

InstalledFonts::InstalledFonts() : families_(QFontDatabase::families()) {}

QString InstalledFonts::familyFor(QStringView family) const
{
    if (families_.contains(family))
        return family.toString();
    for (QStringView standIn : standIns(family)) {
        if (families_.contains(standIn))
            return standIn.toString();
    }
    return family.toString();
}

QFont InstalledFonts::interfaceFont() const
{
    // The original 8-point face is a narrow bitmap font; the stand-ins at
    // 7.5 points (10 pixels) take the same room, so "NON", "exemple:" and
    // the longest captions stay inside their boxes.
    QFont interface(familyFor(u"MS Sans Serif"));
    interface.setPointSizeF(7.5);
    return interface;
}

}  // namespace keld
