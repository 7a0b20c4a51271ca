// The quit confirmation, "AUREVOIR": " QUITTER" asks, "NON" goes back to the
// quiz exactly as it was, "OUI" ends the program.

#include "window_checks.h"

#include "quiz/page_check.h"
#include "quiz/page_switch.h"
#include "quiz/page_table.h"

using namespace keld;
using namespace keld::test;

namespace {

// The same yellow is the confirmation window's ground, passed to checkWindow in window(), and
// Label1's background in kControls, so both are checked against one value.
const QColor kYellow(0xFF, 0xFF, 0x00);
const QSize kIcon(32, 32);

// The confirmation's six controls, in twips, used twice: checkWindow in window() reads them all at
// once, and addLayoutRows in layout_data() turns each entry into a data row. Both buttons carry
// focus = true, and only NON has its own dark background.
const ControlRow kControls[] = {
    {.name = "Command2", .twips = {3120, 1440, 1335, 495}, .text = "NON", .back = QColor(0x40, 0x00, 0x00),
     .focus = true},
    {.name = "Command1", .twips = {240, 1440, 1335, 495}, .text = "OUI", .focus = true},
    {.name = "Image3", .twips = {2160, 1920, 480, 480}, .picture = kIcon},
    {.name = "Image2", .twips = {720, 840, 480, 480}, .picture = kIcon},
    {.name = "Image1", .twips = {3600, 840, 480, 480}, .picture = kIcon},
    {.name = "Label1", .twips = {1320, 360, 2655, 255}, .text = "Voulez vous quitter le questionnaire?",
     .back = kYellow},
};

// Answers page `n` half right: the names of slots 1 and 3 and the roles of
// rows 1 and 2 as expected, the others wrong, so that marks of both kinds show.
void answer(Fixture& f, int n)
{
    const Page& p = page(n);
    for (int s = 0; s < kSlotCount; ++s) {
        QLineEdit* box = f.ui().figureSlots[s].nameBox;
        // s % 2 == 0 picks the 0-based slots 0 and 2, which are slots 1 and 3 as the learner
        // counts them. Every other slot gets "DUPONT".
        box->setText(s % 2 == 0 ? toQString(p.figures[s].firstForm) : QStringLiteral("DUPONT"));
        QComboBox* list = f.ui().page(n).roleLists[s];
        // setEditText writes the list's edit field instead of choosing an item, so the test
        // depends only on the words and not on where an item sits. Rows 0 and 1 get the right
        // role, later rows get "ROI".
        list->setEditText(s < 2 ? toQString(p.figures[s].expectedRole) : QStringLiteral("ROI"));
    }
}

// Plays `checked` pages through VALIDER, turning each page but the last.
void play(Fixture& f, int checked)
{
    // Pages are counted from 1. With checked == 0 the loop never runs and the quiz stays on
    // untouched page 1.
    for (int n = 1; n <= checked; ++n) {
        // Page 1 is already on screen. Each later page must first be turned to from the page
        // before it, so page n - 1's next-page step runs before page n is answered. The last
        // checked page is never turned.
        if (n > 1)
            ShowNextPage(f.quiz(), n - 1);
        answer(f, n);
        // Each page is checked right after it is answered, so its OK/NON marks and the score are
        // in place before the next turn.
        ValidatePage(f.quiz(), n);
    }
}

// Everything the learner can see of the quiz window, control by control.
QStringList snapshot(Form& quiz)
{
    // The first entry records the window itself (visibility, maximised or normal state, position
    // and size). A quiz that came back moved or un-maximised therefore fails the comparison even
    // if every control matched.
    QStringList state{QStringLiteral("visible=%1 state=%2 geometry=%3,%4 %5x%6")
                          .arg(quiz.isVisible())
                          .arg(int(quiz.windowState()))
                          .arg(quiz.x())
                          .arg(quiz.y())
                          .arg(quiz.width())
                          .arg(quiz.height())};
    // findChildren also returns the inner parts of composite widgets, such as a list's edit field.
    for (const QWidget* w : quiz.findChildren<QWidget*>()) {
        // Only a widget that the form hands back for its own name is kept, so each named control
        // appears once and unnamed inner parts are skipped.
        if (w->objectName().isEmpty() || quiz.control(w->objectName()) != w)
            continue;
        state << QStringLiteral("%1 hidden=%2 enabled=%3 text=%4")
                     .arg(w->objectName())
                     .arg(w->isHidden())
                     .arg(w->isEnabled())
                     .arg(shownText(w));
    }
    // Sorting makes two snapshots comparable whatever order findChildren returns the widgets in.
    state.sort();
    return state;
}

// Label31 is the quiz's " QUITTER" label. It is clicked like a button.
void clickQuitter(Fixture& f) { clickOn(f.quizControl(u"Label31")); }

// Returns the confirmation only once it is exposed on screen, so callers can click its buttons
// straight away.
Form& confirmShown(Fixture& f)
{
    Form& confirm = f.windows->quitConfirm();
    // qFatal stops the whole run, not just this test, because every later step would be clicking
    // on a window that never appeared.
    if (!QTest::qWaitForWindowExposed(&confirm))
        qFatal("the confirmation never showed");
    return confirm;
}

}  // namespace

class QuitTest : public QObject {
    Q_OBJECT
private slots:
    // One check of the whole confirmation window: its title, its outer geometry in twips, its
    // ground colour and every control in kControls.
    void window()
    {
        Fixture f;
        checkWindow(f.windows->quitConfirm(), QStringLiteral("AUREVOIR"), {3150, 3120, 4860, 2550}, kYellow,
                    kControls);
    }

    // Gives one data row per kControls entry, so a failing control is reported under its own name.
    void layout_data() { addLayoutRows(kControls); }

    void layout()
    {
        Fixture f;
        // A fresh Fixture per row. checkLayoutRow reads the current data row itself.
        checkLayoutRow(f.windows->quitConfirm());
    }

    // The three pictures differ from each other.
    void picturesDiffer()
    {
        Fixture f;
        Form& confirm = f.windows->quitConfirm();
        // Pixel images are compared instead of pixmaps, so equal pictures loaded separately still
        // count as equal.
        const QImage a = confirm.get<QLabel>(u"Image1")->pixmap().toImage();
        const QImage b = confirm.get<QLabel>(u"Image2")->pixmap().toImage();
        const QImage c = confirm.get<QLabel>(u"Image3")->pixmap().toImage();
        QVERIFY(a != b && b != c && a != c);
    }

    // Columns: how many pages have been checked, whether the next page was then turned to and
    // typed on, and whether the maximised quiz was first put back to normal size.
    void noRestoresTheQuiz_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<bool>("restored");
        // With 0 checked pages the test still fills page 1 through answer(f, 1). The unchecked
        // typing must therefore survive the round trip.
        QTest::newRow("before the first check") << 0 << false << false;
        QTest::newRow("after a check, before its next page") << 1 << false << false;
        // Three pages are checked, then page 4 is shown and slot index 1 gets new text, so a
        // freshly turned page carrying unchecked input is covered.
        QTest::newRow("after a page switch") << 3 << true << false;
        QTest::newRow("after the final grade") << 10 << false << false;
        // Ten checked pages give the final grade. This row repeats that state with the window at
        // normal size, to show that NON does not re-maximise it.
        QTest::newRow("after the final grade, window restored") << 10 << false << true;
    }

    void noRestoresTheQuiz()
    {
        QFETCH(int, checked);
        QFETCH(bool, turned);
        QFETCH(bool, restored);
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        play(f, checked);
        // Turning after the last checked page: the number passed is the page being left.
        if (turned) {
            ShowNextPage(quiz, checked);
            f.ui().figureSlots[1].nameBox->setText(QStringLiteral("CHURCHILL"));
        } else if (checked == 0) {
            // For 0 checked pages, page 1 is answered but left unchecked.
            answer(f, 1);
        }
        if (restored) {
            // The maximised size is kept so the wait below can tell when the window manager has
            // applied the normal state.
            const QSize maximised = quiz.size();
            quiz.showNormal();
            // showNormal takes effect asynchronously, so the size is polled until it changes.
            QTRY_VERIFY(quiz.size() != maximised);
        }
        // Captured after every change, so only the confirmation round trip can make the later
        // comparison fail.
        const QStringList before = snapshot(quiz);
        // Opening the quiz maximises it, so the state is maximised unless this row restored it.
        QVERIFY(quiz.windowState() == (restored ? Qt::WindowNoState : Qt::WindowMaximized));

        clickQuitter(f);
        Form& confirm = confirmShown(f);
        // While the question is asked, the quiz is hidden rather than merely covered.
        QVERIFY(!quiz.isVisible());
        QVERIFY(confirm.isVisible());

        // Command2 is "NON".
        clickOn(confirm.control(u"Command2"));
        QVERIFY(!confirm.isVisible());
        QVERIFY(quiz.isVisible());
        // The snapshot covers every control's text, hidden and enabled flags and the window's
        // geometry, so NON must restore all of them unchanged.
        QCOMPARE(snapshot(quiz), before);
        // endRequests counts requests to end the program. NON must make none.
        QCOMPARE(f.endRequests, 0);
        // After the final grade exactly one of the six grade labels is shown. The round trip must
        // neither reveal a second one nor hide the one that was shown.
        if (checked == 10) {
            const QStringList grades{"Label9", "Label10", "Label11", "Label12", "Label29", "Label30"};
            const auto shown = std::count_if(grades.begin(), grades.end(),
                                             [&](const QString& g) { return f.quizControl(g)->isVisible(); });
            QCOMPARE(shown, 1);
        }
    }

    // The confirmation is one window: asked again, it comes back as it was left.
    void sameConfirmationComesBack()
    {
        Fixture f;
        f.openQuiz();
        clickQuitter(f);
        Form& confirm = confirmShown(f);
        // An arbitrary place and size, different from the window's own, so the test can tell
        // whether the window kept them.
        const QRect moved(400, 300, 500, 260);
        confirm.setGeometry(moved);
        clickOn(confirm.control(u"Command2"));
        clickQuitter(f);
        // quitConfirmIfMade returns the window already made, so comparing addresses shows the
        // second QUITTER reused the first window instead of building another.
        QVERIFY(f.windows->quitConfirmIfMade() == &confirm);
        QVERIFY(confirm.isVisible());
        QCOMPARE(confirm.geometry(), moved);
        int confirmations = 0;
        // Each bool adds 0 or 1, counting every top-level window titled "AUREVOIR".
        for (const QWidget* w : QApplication::topLevelWidgets())
            confirmations += w->windowTitle() == u"AUREVOIR";
        QCOMPARE(confirmations, 1);
    }

    void ouiEndsTheProgram_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("information");
        QTest::newRow("at the start") << 0 << false;
        // Two checked pages with the information window opened through Command6. OUI must also
        // hide this extra window.
        QTest::newRow("with the information window open") << 2 << true;
        QTest::newRow("after the final grade") << 10 << false;
    }

    void ouiEndsTheProgram()
    {
        QFETCH(int, checked);
        QFETCH(bool, information);
        Fixture f;
        f.openQuiz();
        play(f, checked);
        if (information)
            clickOn(f.quizControl(u"Command6"));
        clickQuitter(f);
        // Command1 on the confirmation is "OUI".
        clickOn(confirmShown(f).control(u"Command1"));
        QCOMPARE(f.endRequests, 1);
        // Windows that were never made come back null and are skipped. Every window that does
        // exist must be hidden after OUI.
        for (const Form* form : std::initializer_list<const Form*>{f.windows->quizIfMade(), f.windows->quitConfirmIfMade(),
                                 f.windows->instructionsIfMade(), f.windows->informationIfMade()}) {
            if (form)
                QVERIFY2(!form->isVisible(), qPrintable(form->objectName()));
        }
    }

    // Closed from its title bar, the confirmation answers "NON".
    void titleBarCloseIsNon()
    {
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        play(f, 1);
        const QStringList before = snapshot(quiz);
        clickQuitter(f);
        Form& confirm = confirmShown(f);
        // Closing through the window handle acts like the title bar's close box, not a click on a
        // button.
        confirm.windowHandle()->close();
        QVERIFY(!confirm.isVisible());
        QVERIFY(quiz.isVisible());
        QCOMPARE(snapshot(quiz), before);
        QCOMPARE(f.endRequests, 0);
        // A second QUITTER after the close must reuse the same window and show it again, so
        // closing hid the confirmation and did not destroy it.
        clickQuitter(f);
        QVERIFY(f.windows->quitConfirmIfMade() == &confirm);
        QVERIFY(confirm.isVisible());
    }

    // pressed is "OUI", "NON" or empty. Focus starts on OUI, and Tab and Shift+Tab move between
    // only the two buttons, so one step lands on NON and two steps land back on OUI.
    void keyboard_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("pressed");  // "OUI", "NON" or empty for neither
        // Enter, Space and keypad Enter all press the focused button, which at the start is OUI.
        QTest::newRow("Enter") << QStringList{"Enter"} << "OUI";
        QTest::newRow("Space") << QStringList{"Space"} << "OUI";
        QTest::newRow("keypad Enter") << QStringList{"KeypadEnter"} << "OUI";
        QTest::newRow("Tab, Enter") << QStringList{"Tab", "Enter"} << "NON";
        QTest::newRow("Tab, Space") << QStringList{"Tab", "Space"} << "NON";
        QTest::newRow("Shift+Tab, Enter") << QStringList{"Backtab", "Enter"} << "NON";
        // Tab, Tab goes OUI → NON → OUI, so the two buttons form a cycle of two.
        QTest::newRow("Tab, Tab, Space") << QStringList{"Tab", "Tab", "Space"} << "OUI";
        QTest::newRow("Tab, Shift+Tab, Enter") << QStringList{"Tab", "Backtab", "Enter"} << "OUI";
        // Escape presses neither button. The confirmation stays up and the quiz stays hidden.
        QTest::newRow("Escape") << QStringList{"Escape"} << "";
        // Escape must not move the focus either, so a later Enter still presses OUI.
        QTest::newRow("Escape, Enter") << QStringList{"Escape", "Enter"} << "OUI";
        // Escape does nothing even with the focus on NON.
        QTest::newRow("Tab, Escape") << QStringList{"Tab", "Escape"} << "";
    }

    void keyboard()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, pressed);
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        clickQuitter(f);
        Form& confirm = confirmShown(f);
        // The confirmation opens with the focus on OUI (Command1).
        QCOMPARE(confirm.focusWidget(), confirm.control(u"Command1"));
        for (const QString& key : keys)
            pressNamed(&confirm, key);
        // Only OUI asks to end the program. The confirmation stays visible only when no button was
        // pressed, and the quiz reappears only after NON.
        QCOMPARE(f.endRequests, pressed == u"OUI" ? 1 : 0);
        QCOMPARE(confirm.isVisible(), pressed.isEmpty());
        QCOMPARE(quiz.isVisible(), pressed == u"NON");
    }

    void clicksElsewhereDoNothing_data()
    {
        QTest::addColumn<QString>("target");
        // "ground" stands for the window's bare surface, not a control.
        for (const char* target : {"Label1", "Image1", "Image2", "Image3", "ground"})
            QTest::newRow(target) << target;
    }

    void clicksElsewhereDoNothing()
    {
        QFETCH(QString, target);
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        clickQuitter(f);
        Form& confirm = confirmShown(f);
        if (target == u"ground")
            clickAt(&confirm, twipsRect(4500, 2200, 15, 15).topLeft());
        else
            clickOn(confirm.control(target));
        QVERIFY(confirm.isVisible());
        QVERIFY(!quiz.isVisible());
        // A click elsewhere must not take the focus off OUI, so Enter afterwards would still
        // answer OUI.
        QCOMPARE(confirm.focusWidget(), confirm.control(u"Command1"));
        QCOMPARE(f.endRequests, 0);
    }

    // The information window lives beside the confirmation and only "OUI"
    // closes it.
    void informationWindowAlongside_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("information");
        QTest::addColumn<int>("ends");
        // Columns: the steps in order, the expected visibility of the quiz, the confirmation and
        // the information window, and the number of end requests. Opening the confirmation does
        // not hide the information window.
        QTest::newRow("QUITTER") << QStringList{"information", "quitter"} << false << true << true << 0;
        QTest::newRow("QUITTER, NON") << QStringList{"information", "quitter", "non"} << true << false << true << 0;
        QTest::newRow("QUITTER, OUI") << QStringList{"information", "quitter", "oui"} << false << false << false << 1;
        // RETOUR closes only the information window. The confirmation is still waiting for an
        // answer.
        QTest::newRow("QUITTER, RETOUR") << QStringList{"information", "quitter", "retour"} << false << true << false
                                         << 0;
        QTest::newRow("QUITTER, RETOUR, NON")
            << QStringList{"information", "quitter", "retour", "non"} << true << false << false << 0;
        // Information closed before QUITTER: NON then brings back the quiz alone.
        QTest::newRow("closed information, QUITTER, NON")
            << QStringList{"information", "retour", "quitter", "non"} << true << false << false << 0;
    }

    void informationWindowAlongside()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, quiz);
        QFETCH(bool, confirm);
        QFETCH(bool, information);
        QFETCH(int, ends);
        Fixture f;
        f.openQuiz();
        for (const QString& step : steps) {
            if (step == u"information")
                clickOn(f.quizControl(u"Command6"));
            else if (step == u"quitter")
                clickQuitter(f);
            else if (step == u"non")
                clickOn(f.windows->quitConfirm().control(u"Command2"));
            else if (step == u"oui")
                clickOn(f.windows->quitConfirm().control(u"Command1"));
            else if (step == u"retour")
                clickOn(f.windows->information().control(u"Command1"));
            // A zero wait processes the events queued by the click before the next step, so each
            // step sees the windows the previous one left.
            QTest::qWait(0);
        }
        QCOMPARE(f.quiz().isVisible(), quiz);
        QCOMPARE(f.windows->quitConfirm().isVisible(), confirm);
        QCOMPARE(f.windows->information().isVisible(), information);
        QCOMPARE(f.endRequests, ends);
    }
};

QTEST_MAIN(QuitTest)
#include "test_quit.moc"
