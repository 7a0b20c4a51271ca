#include "scripted_run.h"

#include "forms/form_builder.h"
#include "forms/widgets.h"
#include "quiz/page_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace keld::bench {

void answerPage(Form& quiz, int number)
{
    const Page& p = page(number);
    const auto lists = roleLists(p.roleSet);
    const auto items = roleItems(p.roleSet);
    for (int s = 0; s < kSlotCount; ++s) {
        const Slot& figure = p.figures[s];
        const bool rightName = (number + s) % 3 != 0;
        quiz.get<QLineEdit>(toQString(kSlotControls[s].nameBox))
            ->setText(rightName ? toQString(figure.firstForm) : QStringLiteral("DUPONT"));

        auto* list = quiz.get<QComboBox>(toQString(lists[s]));
        if ((number + s) % 2 == 0) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i] == figure.expectedRole)
                    list->setCurrentIndex(static_cast<int>(i));
            }
        } else {
            list->setEditText(QStringLiteral("ROI"));
        }
    }
}

void validate(Form& quiz, int number)
{
    quiz.get<QPushButton>(toQString(page(number).validateButton))->click();
}

void turnPage(Form& quiz, int number)
{
    emit quiz.get<ClickableLabel>(toQString(page(number).nextPagePicture))->clicked();
}

void paintPending() { QCoreApplication::processEvents(); }

void playTenPages(Form& quiz)
{
    for (int p = 1; p <= kPageCount; ++p) {
        answerPage(quiz, p);
        paintPending();
        validate(quiz, p);
        paintPending();
        if (p < kPageCount) {
            turnPage(quiz, p);
            paintPending();
        }
    }
}

}  // namespace keld::bench
