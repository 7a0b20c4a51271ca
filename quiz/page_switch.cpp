#include "quiz/page_switch.h"

#include "forms/utf8.h"
#include "forms/widgets.h"
#include "quiz/quiz_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace keld {

void ShowNextPage(QuizWindow& window, int finishedPage)
{
    const QuizUi& quiz = window.ui();
    const PageUi& done = quiz.page(finishedPage);
    const PageUi& next = quiz.page(finishedPage + 1);

    // Whatever had the focus keeps it; "question suivante", which goes
    // away, leaves it with the window rather than handing it on.
    window.keepFocusFrom(quiz.nextPageCaption);

    next.validate->setVisible(true);
    for (QComboBox* list : done.roleLists)
        list->setEnabled(true);
    for (QComboBox* list : done.roleLists)
        list->setVisible(false);
    for (QComboBox* list : next.roleLists)
        list->setVisible(true);
    for (QLabel* portrait : done.portraits)
        portrait->setVisible(false);
    for (const SlotUi& slot : quiz.figureSlots) {
        slot.nameOk->setVisible(false);
        slot.nameNon->setVisible(false);
    }
    for (const SlotUi& slot : quiz.figureSlots) {
        slot.roleOk->setVisible(false);
        slot.roleNon->setVisible(false);
    }
    for (QComboBox* list : done.relabelledOnTurn)
        list->setEditText(toQString(kPlaceholderAgain));
    for (QLabel* portrait : next.portraits)
        portrait->setVisible(true);
    // Assigned, not cleared: clear() is an edit that Undo would take back,
    // bringing the last page's names into the new page's boxes.
    for (const SlotUi& slot : quiz.figureSlots)
        slot.nameBox->setText(QString());
    for (const SlotUi& slot : quiz.figureSlots)
        slot.nameBox->setEnabled(true);
    done.nextPage->setVisible(false);
    quiz.nextPageCaption->setVisible(false);
}

}  // namespace keld
