/*
 * Converts score-box text to and from doubles, using the caller's locale for the decimal
 * separator.
 */
#include "quiz/score_text.h"

namespace keld {

double readScore(const QString& text, const QLocale& locale)
{
    return locale.toDouble(text);
}

QString writeScore(double value, const QLocale& locale)
{
    // Shortest digits that read back exactly: 12 gives "12", and 12.5 gives "12,5" in a comma
    // locale.
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace keld
