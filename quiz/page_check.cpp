/*
 * Marks one page on its VALIDER click: each role row and each name that matches the page table
 * adds 0.5 to SOMME, and every page adds 4 to somme2, so a page can earn at most the 4 it counts.
 * The score lives only as text in those two boxes. After marking, the controls show the expected
 * answers, and the last page, which has no next-page picture, ends with the final grade.
 */
#include "quiz/page_check.h"

#include "forms/utf8.h"
#include "forms/widgets.h"
#include "quiz/final_grade.h"
#include "quiz/quiz_window.h"
#include "quiz/score_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace keld {

namespace {

// The box text is the only store of the total, so each addition reads it, adds, and writes it
// back: 3.5 in the box plus 0.5 is rewritten as 4.
void addToScoreBox(QLineEdit* box, double points)
{
    box->setText(writeScore(readScore(box->text()) + points));
}

bool isAccepted(const QString& typed, const Slot& figure)
{
    // The empty test keeps a blank box from matching a figure with one name. The match is exact,
    // so page 3's third figure takes "TROTSKY" or "TROTSKI" but not "Trotsky".
    return typed == toQString(figure.firstForm)
           || (!figure.secondForm.empty() && typed == toQString(figure.secondForm));
}

}  // namespace

void AddHalfPoint(const QuizUi& quiz) { addToScoreBox(quiz.score, 0.5); }

void AddPagePoints(const QuizUi& quiz) { addToScoreBox(quiz.pointsPlayed, 4.0); }

void ValidatePage(QuizWindow& window, int number)
{
    const QuizUi& quiz = window.ui();
    const PageUi& controls = quiz.page(number);
    const Page& p = page(number);

    // The button pressed holds the focus (a click or a key gave it): disabled,
    // it would pass the focus on to the next control, which a second Space or
    // Enter would then press. The window keeps it instead.
    window.keepFocusFrom(controls.validate);

    controls.validate->setEnabled(false);
    for (QComboBox* list : controls.roleLists)
        list->setEnabled(false);

    for (int row = 0; row < kSlotCount; ++row) {
        if (controls.roleLists[row]->currentText() == toQString(p.figures[row].expectedRole)) {
            AddHalfPoint(quiz);
            quiz.figureSlots[row].roleOk->setVisible(true);
        } else {
            quiz.figureSlots[row].roleNon->setVisible(true);
        }
    }
    // Runs after every row has been compared, so showing the answer never replaces a pick that is
    // still to be marked.
    for (int row = 0; row < kSlotCount; ++row)
        controls.roleLists[row]->setEditText(toQString(p.figures[row].expectedRole));

    AddPagePoints(quiz);

    for (const SlotUi& slot : quiz.figureSlots)
        slot.nameBox->setEnabled(false);

    if (controls.nextPage) {
        controls.nextPage->setVisible(true);
        quiz.nextPageCaption->setVisible(true);
    }

    for (int s = 0; s < kSlotCount; ++s) {
        const SlotUi& slot = quiz.figureSlots[s];
        // Marked before the loop below overwrites the box with nameToLearn.
        if (isAccepted(slot.nameBox->text(), p.figures[s])) {
            slot.nameOk->setVisible(true);
            AddHalfPoint(quiz);
        } else {
            slot.nameNon->setVisible(true);
        }
    }
    for (int s = 0; s < kSlotCount; ++s)
        quiz.figureSlots[s].nameBox->setText(toQString(p.figures[s].nameToLearn));

    // Only after both loops, because ShowFinalGrade reads SOMME and needs this page's last half
    // points in it.
    if (!controls.nextPage)
        ShowFinalGrade(quiz);
}

}  // namespace keld
