/*
 * Drives a learner's run through the quiz window's own controls. answerPage fills a page's name
 * boxes and role lists, validate presses the page's button, and turnPage fires its next-page
 * click. playTenPages repeats these three steps for every page, letting the event loop paint after
 * each step.
 */
#include "scripted_run.h"

#include "forms/utf8.h"
#include "forms/widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace keld::bench {

void answerPage(QuizWindow& quiz, int number)
{
    const Page& p = page(number);
    const PageUi& controls = quiz.ui().page(number);
    const auto items = roleItems(p.roleSet);
    for (int s = 0; s < kSlotCount; ++s) {
        const Slot& figure = p.figures[s];
        // The mix of right and wrong answers depends on page and slot. Page 1, slot 0 gives 1, a
        // right name. Page 2, slot 1 gives 3, so "DUPONT" is typed instead.
        const bool rightName = (number + s) % 3 != 0;
        quiz.ui().figureSlots[s].nameBox->setText(rightName ? toQString(figure.firstForm) : QStringLiteral("DUPONT"));

        QComboBox* list = controls.roleLists[s];
        // An even sum picks the expected role from the list. For example, page 1, slot 1 gives 2.
        // An odd sum types "ROI" instead.
        if ((number + s) % 2 == 0) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                // If the expected role is not among the items, the list keeps its current index.
                if (items[i] == figure.expectedRole)
                    list->setCurrentIndex(static_cast<int>(i));
            }
        } else {
            list->setEditText(QStringLiteral("ROI"));
        }
    }
}

void validate(QuizWindow& quiz, int number)
{
    quiz.ui().page(number).validate->click();
}

void turnPage(QuizWindow& quiz, int number)
{
    // The clicked signal is emitted directly, as the next-page control is a picture and not a
    // button.
    emit quiz.ui().page(number).nextPage->clicked();
}

// Runs the events pending at this moment, once.
void paintPending() { QCoreApplication::processEvents(); }

void playTenPages(QuizWindow& quiz)
{
    for (int p = 1; p <= kPageCount; ++p) {
        answerPage(quiz, p);
        paintPending();
        validate(quiz, p);
        paintPending();
        // After the last page there is nothing to turn to, so the run ends on its validation.
        if (p < kPageCount) {
            turnPage(quiz, p);
            paintPending();
        }
    }
}

}  // namespace keld::bench
