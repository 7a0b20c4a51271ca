#include "forms/fonts.h"

#include <QApplication>
#include <QFont>

namespace keld {

void useWindowFonts()
{
    // Metric-compatible first, then look-alikes, so that a text measured for
    // the original face takes about the same room.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                           QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                            QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Perpetua Titling MT"), serif);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});

    // The original 8-point face is a narrow bitmap font; the substitutes at
    // 7.5 points (10 pixels) take the same room, so "NON", "exemple:" and
    // the longest captions stay inside their boxes.
    QFont interface(QStringLiteral("MS Sans Serif"));
    interface.setPointSizeF(7.5);
    QApplication::setFont(interface);
}

}  // namespace keld
