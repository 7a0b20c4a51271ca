// The keyboard around a page's check and turn: where the focus rests once
// VALIDER has disabled itself, what a second Space or Enter does, what Tab
// reaches next, and what Undo can bring back into a name box that the turn
// emptied.

#include "fixture.h"
#include "forms/widgets.h"

#include <QAction>
#include <QMenu>

using namespace keld;
using namespace keld::test;

namespace {

QuizWindow& openQuiz(Fixture& f)
{
    click(f.windows->instructions().ui().start);
    QuizWindow& quiz = f.windows->quiz();
    if (!QTest::qWaitForWindowActive(&quiz))
        qFatal("the quiz window never became active");
    return quiz;
}

// Validates and turns pages with the mouse until page `page` is open.
void playUpTo(QuizWindow& quiz, int page)
{
    for (int n = 1; n < page; ++n) {
        click(quiz.ui().page(n).validate);
        click(quiz.ui().page(n).nextPage);
    }
}

// A key as the learner presses it: it goes to whatever has the focus.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        qFatal("no widget has the focus");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

enum class Press { Click, Space, Return, KeypadEnter };

void press(QPushButton* button, Press how)
{
    if (how == Press::Click) {
        click(button);
        return;
    }
    button->setFocus(Qt::TabFocusReason);
    switch (how) {
    case Press::Space: pressKey(Qt::Key_Space); break;
    case Press::Return: pressKey(Qt::Key_Return); break;
    case Press::KeypadEnter: pressKey(Qt::Key_Enter, Qt::KeypadModifier); break;
    case Press::Click: break;
    }
}

QString focusName(const QuizWindow& quiz)
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("(none)");
    return focused == &quiz ? QStringLiteral("the window") : focused->objectName();
}

}  // namespace

Q_DECLARE_METATYPE(Press)

class PageKeys : public QObject {
    Q_OBJECT

private slots:
    void afterCheck_data();
    void afterCheck();
    void afterTurn_data();
    void afterTurn();
    void confirmationShownAgain_data();
    void confirmationShownAgain();
    void turnLeavesNothingToUndo_data();
    void turnLeavesNothingToUndo();
};

void PageKeys::afterCheck_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Press>("pressedBy");
    QTest::addColumn<int>("nextKey");
    QTest::addColumn<int>("nextModifiers");
    QTest::addColumn<QString>("focusAfter");

    const int none = Qt::NoModifier;
    // Space or Enter again lands on the window, which does nothing with it.
    QTest::newRow("page 1, Space, then Space") << 1 << Press::Space << int(Qt::Key_Space) << none << "the window";
    QTest::newRow("page 1, Space, then Return") << 1 << Press::Space << int(Qt::Key_Return) << none << "the window";
    QTest::newRow("page 1, Return, then Return") << 1 << Press::Return << int(Qt::Key_Return) << none << "the window";
    QTest::newRow("page 1, keypad Enter, then keypad Enter")
        << 1 << Press::KeypadEnter << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "the window";
    QTest::newRow("page 1, click, then Space") << 1 << Press::Click << int(Qt::Key_Space) << none << "the window";
    QTest::newRow("page 10, Return, then Return") << 10 << Press::Return << int(Qt::Key_Return) << none << "the window";
    // Tab starts again from the beginning of the tab order: on pages 1 to 9
    // "question suivante" (tab index 6) comes first, on page 10 "information".
    QTest::newRow("page 1, Space, then Tab") << 1 << Press::Space << int(Qt::Key_Tab) << none << "Text6";
    QTest::newRow("page 1, click, then Tab") << 1 << Press::Click << int(Qt::Key_Tab) << none << "Text6";
    QTest::newRow("page 1, Return, then Shift+Tab")
        << 1 << Press::Return << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Text7";
    QTest::newRow("page 10, Space, then Tab") << 10 << Press::Space << int(Qt::Key_Tab) << none << "Command6";
}

void PageKeys::afterCheck()
{
    QFETCH(int, page);
    QFETCH(Press, pressedBy);
    QFETCH(int, nextKey);
    QFETCH(int, nextModifiers);
    QFETCH(QString, focusAfter);

    Fixture f;
    QuizWindow& quiz = openQuiz(f);
    playUpTo(quiz, page);
    press(quiz.ui().page(page).validate, pressedBy);
    QVERIFY(!quiz.ui().page(page).validate->isEnabled());
    QCOMPARE(focusName(quiz), QStringLiteral("the window"));
    const QString points = quiz.ui().pointsPlayed->text();

    pressKey(nextKey, Qt::KeyboardModifiers(nextModifiers));

    QCOMPARE(focusName(quiz), focusAfter);
    QVERIFY2(!f.windows->informationIfMade(), "the key opened the information window");
    QVERIFY(quiz.isVisible());
    QCOMPARE(quiz.ui().pointsPlayed->text(), points);
}

void PageKeys::afterTurn_data()
{
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("focusAfterTab");

    // The turn is a click on a picture, which takes no focus: the focus stays
    // where it was, and where it was goes away it stays with the window.
    QTest::newRow("the window") << "" << "the window" << "Text4";
    QTest::newRow("question suivante, which goes") << "Text6" << "the window" << "Text4";
    QTest::newRow("information") << "Command6" << "Command6" << "Text1";
    QTest::newRow("sur") << "Text7" << "Text7" << "Combo2";
}

void PageKeys::afterTurn()
{
    QFETCH(QString, focusBefore);
    QFETCH(QString, focusAfter);
    QFETCH(QString, focusAfterTab);

    Fixture f;
    QuizWindow& quiz = openQuiz(f);
    pressKey(Qt::Key_Space);  // VALIDER of page 1 has the focus as the quiz opens
    QCOMPARE(focusName(quiz), QStringLiteral("the window"));
    if (!focusBefore.isEmpty())
        quiz.findChild<QWidget*>(focusBefore)->setFocus(Qt::TabFocusReason);
    const QString points = quiz.ui().pointsPlayed->text();

    click(quiz.ui().page(1).nextPage);
    QVERIFY(quiz.ui().page(2).portraits[0]->isVisible());
    QCOMPARE(focusName(quiz), focusAfter);
    if (focusAfter == u"the window") {
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Return);
        QVERIFY(quiz.ui().page(2).validate->isEnabled());
        QCOMPARE(quiz.ui().pointsPlayed->text(), points);
        QVERIFY(!f.windows->informationIfMade());
    }
    pressKey(Qt::Key_Tab);
    QCOMPARE(focusName(quiz), focusAfterTab);
}

void PageKeys::confirmationShownAgain_data()
{
    QTest::addColumn<Press>("noPressedBy");
    QTest::newRow("NON clicked") << Press::Click;
    QTest::newRow("NON by Space") << Press::Space;
    QTest::newRow("NON by Return") << Press::Return;
}

// Shown again, the confirmation keeps the focus where the learner left it,
// on "NON": Enter there returns to the quiz rather than ending the program.
void PageKeys::confirmationShownAgain()
{
    QFETCH(Press, noPressedBy);

    Fixture f;
    QuizWindow& quiz = openQuiz(f);
    click(quiz.ui().quit);
    QuitWindow& confirm = f.windows->quitConfirm();
    QVERIFY(QTest::qWaitForWindowActive(&confirm));
    QCOMPARE(QApplication::focusWidget(), confirm.ui().yes);
    press(confirm.ui().no, noPressedBy);
    QVERIFY(QTest::qWaitForWindowActive(&quiz));

    click(quiz.ui().quit);
    QVERIFY(QTest::qWaitForWindowActive(&confirm));
    QCOMPARE(QApplication::focusWidget(), confirm.ui().no);
    pressKey(Qt::Key_Return);

    QCOMPARE(f.endRequests, 0);
    QVERIFY(!confirm.isVisible());
    QVERIFY(quiz.isVisible());
}

void PageKeys::turnLeavesNothingToUndo_data()
{
    QTest::addColumn<int>("finishedPage");
    QTest::addColumn<bool>("byMenu");
    for (int page : {1, 4, 9}) {
        QTest::addRow("page %d, Ctrl+Z", page) << page << false;
        QTest::addRow("page %d, context menu", page) << page << true;
    }
}

// The turn empties the name boxes as an assignment does: no Undo brings back
// the names the last page revealed, nor what the learner typed before them.
void PageKeys::turnLeavesNothingToUndo()
{
    QFETCH(int, finishedPage);
    QFETCH(bool, byMenu);

    Fixture f;
    QuizWindow& quiz = openQuiz(f);
    playUpTo(quiz, finishedPage);
    for (const SlotUi& slot : quiz.ui().figureSlots) {
        click(slot.nameBox);
        typeText(slot.nameBox, QStringLiteral("DUPONT"));
    }
    click(quiz.ui().page(finishedPage).validate);
    QVERIFY(!quiz.ui().figureSlots[0].nameBox->text().isEmpty());
    click(quiz.ui().page(finishedPage).nextPage);

    for (const SlotUi& slot : quiz.ui().figureSlots) {
        QLineEdit* box = slot.nameBox;
        QCOMPARE(box->text(), QString());
        click(box);
        if (byMenu) {
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            QAction* undo = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QStringLiteral("&Undo")))
                    undo = action;
            }
            QVERIFY2(undo, "the box's context menu has no Undo");
            QVERIFY2(!undo->isEnabled(), qPrintable(box->objectName() + QStringLiteral(" offers Undo")));
            undo->trigger();
        } else {
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(box->text(), QString());
    }
}

QTEST_MAIN(PageKeys)
#include "test_page_keys.moc"
