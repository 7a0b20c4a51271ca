#pragma once
// The quiz window and, resolved once when it is built, every control its
// handlers touch: the four slots, the ten pages, the score boxes and the
// grade labels. The handlers (page_check.h, page_switch.h, final_grade.h)
// read like their steps through these handles; the page table keeps the
// controls' names as data.

#include "forms/form.h"
#include "forms/resources.h"
#include "quiz/page_table.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace keld {

class ClickableLabel;

// A name box with its marks, and the marks of the role row below it.
struct SlotUi {
    QLineEdit* nameBox;
    QLabel* nameOk;
    QLabel* nameNon;
    QLabel* roleOk;
    QLabel* roleNon;
};

struct PageUi {
    QPushButton* validate;
    std::array<QLabel*, kSlotCount> portraits;
    std::array<QComboBox*, kSlotCount> roleLists;          // rows 1 to 4
    ClickableLabel* nextPage;                              // nullptr on the last page
    std::array<QComboBox*, kSlotCount> relabelledOnTurn;   // nullptrs on the last page
};

// The grades, worst first, each shown by a label of its own.
enum class Grade { TresInsuffisant, PasBrillant, PasMal, Bien, TresBien, Champion };
inline constexpr int kGradeCount = 6;

struct QuizUi {
    std::array<SlotUi, kSlotCount> figureSlots;  // slots 1 to 4, left to right
    std::array<PageUi, kPageCount> pages;
    QLineEdit* score;            // SOMME
    QLineEdit* pointsPlayed;     // somme2
    QLineEdit* nextPageCaption;  // "question suivante"
    std::array<QLabel*, kGradeCount> grades;
    QPushButton* information;
    ClickableLabel* quit;        // " QUITTER"

    const PageUi& page(int number) const { return pages[static_cast<std::size_t>(number - 1)]; }
    QLabel* grade(Grade g) const { return grades[static_cast<std::size_t>(g)]; }
};

// Form1, built hidden, its VALIDER buttons and next-page pictures connected
// to their handlers. What "information" and " QUITTER" open belongs to the
// other windows; the program connects them.
class QuizWindow : public Form {
    Q_OBJECT
public:
    explicit QuizWindow(WindowResources& resources);

    const QuizUi& ui() const { return ui_; }

private:
    QuizUi ui_;
};

// Page 1 opens as the quiz begins: its role lists and portraits appear.
void OpenFirstPage(QuizWindow& quiz);

}  // namespace keld
