// The start-up window, "MODE D'EMPLOI", and the start of the quiz from it.

#include "window_checks.h"

#include "app/program.h"
#include "quiz/page_table.h"

using namespace keld;
using namespace keld::test;

namespace {

// Cyan is both the window's ground and the labels' ground.
const QColor kCyan(0x00, 0xFF, 0xFF);
const QString kSans = QStringLiteral("MS Sans Serif");

// Listed uppermost first, as in the other window tables. The example name and list are disabled,
// so the start button is the only control left to hold focus.
const ControlRow kControls[] = {
    {.name = "Combo1", .twips = {1800, 3360, 2655, 315}, .text = "DICTATEUR ALLEMAND", .enabled = false},
    {.name = "Text1", .twips = {2040, 2640, 2055, 375}, .text = "HITLER", .enabled = false},
    {.name = "Command6", .twips = {1560, 3960, 3015, 975}, .text = "COMMENCER LE QUESTIONNAIRE", .focus = true},
    {.name = "Label2", .twips = {1320, 5280, 3735, 735},
     .text = "N.B : si vous devez écrire un chiffre, écrivez le en chiffre arabe et non romain ex: 1, 2, 3...",
     .family = kSans, .points = 9.75, .back = kCyan},
    {.name = "Label3", .twips = {2760, 2040, 615, 255}, .text = "exemple:", .back = kCyan},
    {.name = "Label1", .twips = {960, 120, 4335, 1575},
     .text = "Pour mettre la réponse il faut sélectionner le champ avec la souris puis écrire le NOM de la "
             "personne en majuscules sans mettre d'accent, sélectionner sa fonction en dessous dans le menu "
             "déroulant et appuyer sur Valider puis ensuite sur question suivante.",
     .family = kSans, .points = 9.75, .back = kCyan},
};

// Activates the window before returning it, so that later key presses and clicks reach it.
Form& shown(Fixture& f)
{
    Form& form = f.windows->instructions();
    activate(form);
    return form;
}

}  // namespace

class InstructionsTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window's title, its twips geometry, its cyan ground and every row of kControls.
    void window()
    {
        Fixture f;
        checkWindow(f.windows->instructions(), QStringLiteral("MODE D'EMPLOI"), {2235, 1770, 6075, 6270}, kCyan,
                    kControls);
    }

    void layout_data() { addLayoutRows(kControls); }

    void layout()
    {
        Fixture f;
        checkLayoutRow(f.windows->instructions());
    }

    // The example answer is a name the quiz itself accepts.
    void exampleNameIsAnAcceptedName()
    {
        Fixture f;
        // The example must match the first accepted form of the fourth figure on page 6, so the
        // advice it shows is correct.
        QCOMPARE(f.windows->instructions().get<QLineEdit>(u"Text1")->text(), toQString(page(6).figures[3].firstForm));
    }

    void programStartsOnTheInstructionsAlone()
    {
        Fixture f;
        // Only the instructions window may exist after start-up; the quiz and the others are made
        // later, on demand.
        startProgram(*f.windows);
        Form& form = f.windows->instructions();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(f.windows->quizIfMade() == nullptr);
        QVERIFY(f.windows->informationIfMade() == nullptr);
        QVERIFY(f.windows->quitConfirmIfMade() == nullptr);
        QCOMPARE(form.windowState(), Qt::WindowNoState);
        // At 15 twips a pixel, the table's 2235 and 1770 become 149 and 118.
        QCOMPARE(form.geometry().topLeft(), QPoint(2235 / 15, 1770 / 15));
        QCOMPARE(form.focusWidget(), form.control(u"Command6"));
    }

    void focusStaysOnStartButton_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Tab") << QStringList{"Tab"};
        QTest::newRow("Shift+Tab") << QStringList{"Backtab"};
        QTest::newRow("Tab Tab Tab") << QStringList{"Tab", "Tab", "Tab"};
        QTest::newRow("Escape") << QStringList{"Escape"};
    }

    // With the example's controls disabled, Tab, Shift+Tab and Escape leave focus on the start
    // button. None of these keys may start the quiz.
    void focusStaysOnStartButton()
    {
        QFETCH(QStringList, keys);
        Fixture f;
        Form& form = shown(f);
        QWidget* start = form.control(u"Command6");
        QCOMPARE(form.focusWidget(), start);
        for (const QString& key : keys)
            pressNamed(&form, key);
        QCOMPARE(form.focusWidget(), start);
        QVERIFY(form.isVisible());
        QVERIFY(f.windows->quizIfMade() == nullptr);
    }

    // Neither a click nor typing gets into the example; its list has nothing
    // to drop down.
    void exampleCannotBeUsed()
    {
        Fixture f;
        Form& form = shown(f);
        auto* name = form.get<QLineEdit>(u"Text1");
        auto* role = form.get<QComboBox>(u"Combo1");
        // The list is empty, so it has nothing to drop down. It is editable only so that its text
        // shows in the edit field.
        QCOMPARE(role->count(), 0);
        QVERIFY(role->isEditable());

        clickOn(name);
        type(&form, QStringLiteral("STALINE"));
        clickOn(role);
        type(&form, QStringLiteral("ROI"));

        // Being disabled, both fields keep their texts and focus stays on the start button.
        QCOMPARE(name->text(), QStringLiteral("HITLER"));
        QCOMPARE(role->currentText(), QStringLiteral("DICTATEUR ALLEMAND"));
        QVERIFY(!role->view()->isVisible());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(form.focusWidget(), form.control(u"Command6"));
    }

    void clicksOnLabelsDoNothing()
    {
        Fixture f;
        Form& form = shown(f);
        for (QStringView label : {u"Label1", u"Label2", u"Label3"})
            clickOn(form.control(label));
        // At 15 twips a pixel this point is 75 by 75 twips. That is left of and above Label1, the
        // nearest control at 960, 120.
        clickAt(&form, QPoint(5, 5));
        QVERIFY(form.isVisible());
        QVERIFY(f.windows->quizIfMade() == nullptr);
        QCOMPARE(f.endRequests, 0);
    }

    void startButtonOpensPageOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Space") << "Space";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("keypad Enter") << "KeypadEnter";
    }

    void startButtonOpensPageOne()
    {
        QFETCH(QString, how);
        Fixture f;
        Form& form = shown(f);
        if (how == u"click")
            clickOn(f.windows->instructions().ui().start);
        else
            pressNamed(&form, how);

        // The instructions window is hidden but kept, and the quiz opens maximised.
        QVERIFY(!form.isVisible());
        QVERIFY(f.windows->instructionsIfMade() == &form);
        Form* quiz = f.windows->quizIfMade();
        QVERIFY(quiz);
        QVERIFY(quiz->isVisible());
        QVERIFY(quiz->windowState() & Qt::WindowMaximized);

        // Only page 1's portraits are shown at first.
        for (int n = 1; n <= kPageCount; ++n) {
            const PageUi& p = f.ui().page(n);
            for (const QLabel* portrait : p.portraits)
                QCOMPARE(!portrait->isHidden(), n == 1);
            // A page that shares page 1's role lists is skipped here, because those lists are
            // shown.
            if (n > 1 && p.roleLists != f.ui().page(1).roleLists) {
                for (const QComboBox* list : p.roleLists)
                    QVERIFY(list->isHidden());
            }
        }
        const QuizUi& ui = f.ui();
        for (QComboBox* role : ui.page(1).roleLists) {
            QVERIFY(role->isVisible());
            QVERIFY(role->isEnabled());
            QCOMPARE(role->currentText(), QStringLiteral("FONCTION"));
        }
        QVERIFY(ui.page(1).validate->isVisible());
        // Every name box starts empty and no OK or NON mark shows.
        for (const SlotUi& slot : ui.figureSlots) {
            QVERIFY(slot.nameBox->text().isEmpty());
            for (const QLabel* mark : {slot.nameOk, slot.nameNon, slot.roleOk, slot.roleNon})
                QVERIFY(!mark->isVisible());
        }
        QCOMPARE(ui.score->text(), QStringLiteral("0"));
        QCOMPARE(ui.pointsPlayed->text(), QStringLiteral("0"));
        QCOMPARE(f.endRequests, 0);
    }

    // Only the quiz window is on screen once the quiz has begun.
    void nothingBringsTheInstructionsBack()
    {
        // Opening the information window and refusing to quit must still leave the instructions
        // hidden.
        Fixture f;
        Form& form = shown(f);
        clickOn(f.windows->instructions().ui().start);
        QuizWindow& quiz = f.quiz();
        clickOn(quiz.ui().information);
        f.windows->information().hide();
        clickOn(quiz.ui().quit);
        clickOn(f.windows->quitConfirm().ui().no);
        QVERIFY(quiz.isVisible());
        QVERIFY(!form.isVisible());
    }

    void closingBeforeTheStartEndsTheProgram()
    {
        Fixture f;
        Form& form = shown(f);
        // Closing the window before the quiz starts asks exactly once for the program to end, and
        // the quiz is never made.
        form.windowHandle()->close();
        QCOMPARE(f.endRequests, 1);
        QVERIFY(!form.isVisible());
        QVERIFY(f.windows->quizIfMade() == nullptr);
    }
};

QTEST_MAIN(InstructionsTest)
#include "test_instructions.moc"
