#pragma once
// A learner at the quiz window: types names, picks or types roles, presses
// VALIDER and turns pages with the mouse and keyboard, as a person would.

#include "fixture.h"
#include "quiz/page_table.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace keld::test {

// Clicks whatever control lies topmost at `twipsX, twipsY` on the window.
inline QWidget* clickAtTwips(Form& form, int twipsX, int twipsY)
{
    const QPoint at(twipsToPixels(twipsX), twipsToPixels(twipsY));
    QWidget* target = form.childAt(at);
    if (!target)
        target = &form;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&form, at));
    return target;
}

struct Learner {
    Fixture& f;
    int page = 1;

    Form& quiz() { return f.quiz(); }

    QLineEdit* nameBox(int slot) { return f.quizControl<QLineEdit>(toQString(kSlotControls[slot - 1].nameBox)); }

    QComboBox* roleList(int row)
    {
        return f.quizControl<QComboBox>(toQString(roleLists(keld::page(page).roleSet)[row - 1]));
    }

    void typeName(int slot, const QString& text)
    {
        QLineEdit* box = nameBox(slot);
        click(box);
        typeText(box, text);
    }

    // Drops the list down and clicks item `index` (from 0) in it.
    void pickRole(int row, int index)
    {
        QComboBox* list = roleList(row);
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    }

    // Clicks into the list's edit field, selects what it shows and types over it.
    void typeRole(int row, const QString& text)
    {
        QComboBox* list = roleList(row);
        click(list->lineEdit());
        QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        typeText(list->lineEdit(), text);
    }

    // The button seen at VALIDER's place is the open page's.
    void validate() { clickAtTwips(quiz(), 2400 + 700, 7200 + 240); }

    // The next-page picture's place.
    void turnPage()
    {
        clickAtTwips(quiz(), 5400 + 240, 7560 + 240);
        ++page;
    }

    int expectedItem(int row) const
    {
        const auto items = roleItems(keld::page(page).roleSet);
        const auto expected = keld::page(page).figures[row - 1].expectedRole;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == expected)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Answers the open page: `rightAnswers` of its eight answers right (role
    // rows first, then names), the rest wrong or left empty.
    void answerPage(int rightAnswers)
    {
        for (int row = 1; row <= kSlotCount; ++row) {
            if (rightAnswers-- > 0)
                pickRole(row, expectedItem(row));
            else
                pickRole(row, (expectedItem(row) + 1) % 8);
        }
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            if (rightAnswers-- > 0)
                typeName(slot, toQString(keld::page(page).figures[slot - 1].firstForm));
        }
    }
};

}  // namespace keld::test
