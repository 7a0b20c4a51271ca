#pragma once

namespace keld {

class QuizWindow;
struct QuizUi;

// The click of page `page`'s VALIDER button on the quiz window.
void ValidatePage(QuizWindow& quiz, int page);

// Adds 0.5 to SOMME, the score.
void AddHalfPoint(const QuizUi& quiz);

// Adds 4 to somme2, the points played.
void AddPagePoints(const QuizUi& quiz);

}  // namespace keld
