#include "quiz/final_grade.h"

#include "quiz/score_text.h"

#include <QLineEdit>

#include <array>

namespace keld {

void ShowFinalGrade(Form& quiz)
{
    const double score = readScore(quiz.get<QLineEdit>(u"SOMME")->text());
    struct Grade {
        bool earned;
        const char16_t* label;
    };
    // Six independent tests. A score on a bound (10, 20, 30, 35) earns the
    // upper band, and 39 or 39.5 earn "TRES BIEN", so every score from 0 to
    // 40 earns exactly one grade.
    const std::array<Grade, 6> grades{{
        {score < 10, u"Label9"},                  // "Très insuffisant"
        {score >= 10 && score < 20, u"Label10"},  // "pas brillant du tout"
        {score >= 20 && score < 30, u"Label12"},  // "pas mal"
        {score >= 30 && score < 35, u"Label29"},  // "BIEN"
        {score >= 35 && score < 40, u"Label30"},  // "TRES BIEN"
        {score == 40, u"Label11"},                // "VOUS ETES UN CHAMPION"
    }};
    for (const Grade& grade : grades) {
        if (grade.earned)
            quiz.control(QString::fromUtf16(grade.label))->setVisible(true);
    }
}

}  // namespace keld
