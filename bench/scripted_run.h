#pragma once
// A learner's way through the quiz window, driven through the controls' own
// clicks, so that the handlers run exactly as they do in the program.

#include "quiz/quiz_window.h"

namespace keld::bench {

// Types four names and picks or types four roles on page `page`: some right,
// some wrong, so that both marks of a pair get shown over a run.
void answerPage(QuizWindow& quiz, int page);

// Presses page `page`'s VALIDER button.
void validate(QuizWindow& quiz, int page);

// Clicks page `page`'s next-page picture (pages 1 to 9).
void turnPage(QuizWindow& quiz, int page);

// Lets the event loop paint and flush what the last click changed.
void paintPending();

// Answers, validates and turns all ten pages, painting after every click.
// The quiz must be open on page 1.
void playTenPages(QuizWindow& quiz);

}  // namespace keld::bench
