#pragma once

namespace keld {

struct QuizUi;

// Shows the one grade label that the final score in SOMME earns.
void ShowFinalGrade(const QuizUi& quiz);

}  // namespace keld
