#pragma once
// A learner at the quiz window: types names, picks or types roles, presses
// VALIDER and turns pages with the mouse and keyboard, as a person would.
// What is right comes from the tests' own answer key, and so does which role
// list a page shows; the slot controls and score boxes are reached through
// the quiz window's handles, in the lookups at the top.

#include "answer_key.h"
#include "fixture.h"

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

    // ---- Which control is which.

    QLineEdit* nameBox(int slot) { return f.ui().figureSlots[slot - 1].nameBox; }

    // The list of row `row` that the open page's role set uses.
    QComboBox* roleList(int row)
    {
        return f.quizControl<QComboBox>(q(key::roleLists(key::page(page).set)[row - 1]));
    }

    QString nameMark(int slot) { return mark(f.ui().figureSlots[slot - 1].nameOk, f.ui().figureSlots[slot - 1].nameNon); }
    QString roleMark(int row) { return mark(f.ui().figureSlots[row - 1].roleOk, f.ui().figureSlots[row - 1].roleNon); }

    QString score() { return f.ui().score->text(); }
    QString played() { return f.ui().pointsPlayed->text(); }

    // ---- What the learner does.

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
        clickItem(list->view(), index);
    }

    // Drops the list down and clicks the item that reads `text`; false, with
    // the list folded again, when no item reads it.
    bool pickRole(int row, const QString& text)
    {
        QComboBox* list = roleList(row);
        list->showPopup();
        QAbstractItemView* view = list->view();
        for (int i = 0; i < view->model()->rowCount(); ++i) {
            if (view->model()->index(i, list->modelColumn()).data().toString() == text) {
                clickItem(view, i);
                return true;
            }
        }
        list->hidePopup();
        return false;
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

    // ---- What the learner knows.

    key::Figure figure(int slot) const { return key::figure(page, slot); }

    int expectedItem(int row) const { return figure(row).item; }

    // Answers the open page: `rightAnswers` of its eight answers right (role
    // rows first, then names), the rest wrong or left empty.
    void answerPage(int rightAnswers)
    {
        for (int row = 1; row <= key::kSlotCount; ++row) {
            if (rightAnswers-- > 0)
                pickRole(row, expectedItem(row));
            else
                pickRole(row, (expectedItem(row) + 1) % key::kItemCount);
        }
        for (int slot = 1; slot <= key::kSlotCount; ++slot) {
            if (rightAnswers-- > 0)
                typeName(slot, q(figure(slot).form(0)));
        }
    }

private:
    // "OK" or "NON", whichever of the pair is shown; "" when neither or both are.
    static QString mark(const QWidget* ok, const QWidget* non)
    {
        const bool okShown = ok->isVisible();
        const bool nonShown = non->isVisible();
        if (okShown == nonShown)
            return {};
        return okShown ? QStringLiteral("OK") : QStringLiteral("NON");
    }

    // The mouse goes down to the item, then clicks it, as a hand does.
    static void clickItem(QAbstractItemView* view, int index)
    {
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseMove(view->viewport(), item.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    }
};

}  // namespace keld::test
