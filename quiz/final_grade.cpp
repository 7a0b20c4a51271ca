#include "quiz/final_grade.h"

#include "quiz/quiz_window.h"
#include "quiz/score_text.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace keld {

void ShowFinalGrade(const QuizUi& quiz)
{
    const double score = readScore(quiz.score->text());
    struct Band {
        bool earned;
        Grade grade;
    };
    // Six independent tests. A score on a bound (10, 20, 30, 35) earns the
    // upper band, and 39 or 39.5 earn "TRES BIEN", so every score from 0 to
    // 40 earns exactly one grade.
    const std::array<Band, kGradeCount> bands{{
        {score < 10, Grade::TresInsuffisant},
        {score >= 10 && score < 20, Grade::PasBrillant},
        {score >= 20 && score < 30, Grade::PasMal},
        {score >= 30 && score < 35, Grade::Bien},
        {score >= 35 && score < 40, Grade::TresBien},
        {score == 40, Grade::Champion},
    }};
    for (const Band& band : bands) {
        if (band.earned)
            quiz.grade(band.grade)->setVisible(true);
    }
}

}  // namespace keld
