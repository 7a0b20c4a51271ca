#pragma once

#include "forms/form.h"

namespace keld {

// The click of the next-page picture of `finishedPage` (1 to 9): opens the page after it.
void ShowNextPage(Form& quiz, int finishedPage);

}  // namespace keld
