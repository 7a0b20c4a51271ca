#pragma once

#include "forms/form.h"

namespace keld {

// The click of page `page`'s VALIDER button on the quiz window.
void ValidatePage(Form& quiz, int page);

// Adds 0.5 to SOMME, the score.
void AddHalfPoint(Form& quiz);

// Adds 4 to somme2, the points played.
void AddPagePoints(Form& quiz);

}  // namespace keld
