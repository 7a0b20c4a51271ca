#pragma once

namespace keld {

class QuizWindow;

// The click of the next-page picture of `finishedPage` (1 to 9): opens the page after it.
void ShowNextPage(QuizWindow& quiz, int finishedPage);

}  // namespace keld
