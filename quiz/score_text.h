#pragma once
// The score boxes hold numbers as text in the machine's regional number
// format. Reading and writing go through one locale, so a text written by a
// score step always reads back as the number that was written.

#include <QLocale>
#include <QString>

namespace keld {

double readScore(const QString& text, const QLocale& locale = QLocale());

// The shortest decimal form, no decimal part for a whole number.
QString writeScore(double value, const QLocale& locale = QLocale());

}  // namespace keld
