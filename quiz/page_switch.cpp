#include "quiz/page_switch.h"

#include "forms/form_builder.h"
#include "quiz/page_table.h"

#include <QComboBox>
#include <QLineEdit>

namespace keld {

namespace {

void setVisible(Form& quiz, std::string_view name, bool visible)
{
    quiz.control(toQString(name))->setVisible(visible);
}

}  // namespace

void ShowNextPage(Form& quiz, int finishedPage)
{
    const Page& done = page(finishedPage);
    const Page& next = page(finishedPage + 1);
    const auto& doneLists = roleLists(done.roleSet);
    const auto& nextLists = roleLists(next.roleSet);

    setVisible(quiz, next.validateButton, true);
    for (std::string_view list : doneLists)
        quiz.control(toQString(list))->setEnabled(true);
    for (std::string_view list : doneLists)
        setVisible(quiz, list, false);
    for (std::string_view list : nextLists)
        setVisible(quiz, list, true);
    for (const Slot& slot : done.figures)
        setVisible(quiz, slot.portrait, false);
    for (const SlotControls& marks : kSlotControls) {
        setVisible(quiz, marks.nameOk, false);
        setVisible(quiz, marks.nameNon, false);
    }
    for (const SlotControls& marks : kSlotControls) {
        setVisible(quiz, marks.roleOk, false);
        setVisible(quiz, marks.roleNon, false);
    }
    // The lists that open next show the placeholder; only a set met for the
    // second time needs it written, and on the way into pages 9 and 10 the
    // finished set is not the one that comes back.
    const bool nextSetComesBack = finishedPage >= 8;
    for (std::string_view list : nextSetComesBack ? nextLists : doneLists)
        quiz.get<QComboBox>(toQString(list))->setEditText(toQString(kPlaceholderAgain));
    for (const Slot& slot : next.figures)
        setVisible(quiz, slot.portrait, true);
    for (const SlotControls& box : kSlotControls)
        quiz.get<QLineEdit>(toQString(box.nameBox))->clear();
    for (const SlotControls& box : kSlotControls)
        quiz.control(toQString(box.nameBox))->setEnabled(true);
    setVisible(quiz, done.nextPagePicture, false);
    setVisible(quiz, "Text6", false);
}

}  // namespace keld
