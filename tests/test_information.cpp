// The information window: its notice, the programmer's note, the date label
// and "RETOUR", opened from the quiz window's "information".

#include "window_checks.h"

#include "quiz/page_table.h"

using namespace keld;
using namespace keld::test;

namespace {

// Black is both the window's ground and the ground of every label, so a label's edge cannot be
// seen against the window.
const QColor kBlack(0, 0, 0);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// Controls are listed from the uppermost down. Where two overlap, the earlier one takes the click.
// For example, Label7 starts at 3315 twips, inside Label6, which runs from 1440 to 3495. That
// leaves a 180-twip strip where Label7 wins. Image1 and Label4 start hidden and only the
// "programmeur" step shows them.
const ControlRow kControls[] = {
    {.name = "Command1", .twips = {2400, 3720, 2175, 375}, .text = "RETOUR", .focus = true},
    {.name = "Label5", .twips = {3120, 5175, 870, 270}, .text = "2 juin 1998", .fore = QColor(0xC0, 0x00, 0xC0),
     .back = kBlack},
    {.name = "Label7", .twips = {3315, 1200, 975, 255}, .text = "professeur", .fore = kRed, .back = kBlack},
    {.name = "Label6", .twips = {1440, 1200, 2055, 255}, .text = "dans ce cas, informez votre", .fore = kYellow,
     .back = kBlack},
    {.name = "Label4", .twips = {120, 3720, 1815, 735}, .text = "J'ai voulu garder l'ANONYMAT.",
     .family = "Verdana", .points = 9.75, .fore = QColor(0x80, 0x80, 0xFF), .back = kBlack, .visible = false},
    {.name = "Image1", .twips = {120, 2160, 1770, 1650}, .visible = false, .picture = {118, 110}},
    {.name = "Label3", .twips = {2280, 2880, 2415, 375}, .text = "LE PROGRAMMEUR", .family = "Geometr415 Md BT",
     .points = 12.0, .fore = kRed, .back = kBlack},
    {.name = "Label2", .twips = {1680, 1920, 3855, 375}, .text = "Merci de votre compréhension",
     .family = "AlgerianBasD", .points = 9.75, .fore = kYellow, .back = kBlack},
    {.name = "Label1", .twips = {1200, 120, 4815, 975},
     .text = "Ceci est une version Bêta, c'est-à-dire qu'il peut y avoir des \"bugs\" (erreurs de "
             "programmation) et des fautes d'orthographe.",
     .family = "Nadianne", .points = 9.75, .bold = true, .fore = kYellow, .back = kBlack},
};

// Presses Command6 on the quiz window. Every caller opens the quiz first, so that button exists
// before it is clicked.
void clickInformation(Fixture& f) { clickOn(f.quizControl(u"Command6")); }

// One learner action on the information window, named as in the tables.
void act(Fixture& f, const QString& step)
{
    // The window is fetched once here. The "show" step can still use it, because "information"
    // reopens this same window rather than making a new one.
    Form& info = f.windows->information();
    // Any step name not matched below is passed to pressNamed. That is how the tables' "Space",
    // "Enter", "KeypadEnter", "Tab", "Backtab" and "Escape" become key presses on the window.
    if (step == u"show")
        clickInformation(f);
    else if (step == u"retour")
        clickOn(info.control(u"Command1"));
    else if (step == u"programmeur")
        clickOn(info.control(u"Label3"));
    else if (step == u"picture")
        clickOn(info.control(u"Image1"));
    else if (step == u"note")
        clickOn(info.control(u"Label4"));
    else if (step == u"date")
        clickOn(info.control(u"Label5"));
    else if (step == u"close")
        info.windowHandle()->close();
    else if (step == u"labels") {
        // These labels have no click action of their own, so clicking them must change none of the
        // checked states.
        for (QStringView label : {u"Label1", u"Label2", u"Label6", u"Label7"})
            clickOn(info.control(label));
        // At 15 twips a pixel this point is 5700 by 4500 twips. That is right of Label2's end at
        // 5535 and clear of every other control, so the click lands on the bare ground.
        clickAt(&info, QPoint(380, 300));  // the black ground
    } else if (step == u"hiddenSpots") {
        // Where the note and the date lie when they are shown.
        for (const QRect spot : {twipsRect(120, 2160, 1770, 1650), twipsRect(120, 3720, 1815, 735),
                                 twipsRect(3120, 5175, 870, 270)})
            clickAt(&info, spot.center());
    } else
        pressNamed(&info, step);
}

}  // namespace

// Each test builds its own Fixture, so no window or hidden state carries over from one test to the
// next.
class InformationTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window's title, its twips geometry, its black ground and every row of kControls.
    void window()
    {
        Fixture f;
        checkWindow(f.windows->information(), QStringLiteral("Information"), {1815, 2025, 6225, 5670}, kBlack,
                    kControls);
    }

    void layout_data() { addLayoutRows(kControls); }

    void layout()
    {
        Fixture f;
        checkLayoutRow(f.windows->information());
    }

    // Where two controls overlap, the one listed first is the one clicked.
    void overlapsResolveToTheUpperControl()
    {
        Fixture f;
        f.openQuiz();
        clickInformation(f);
        Form& info = f.windows->information();
        // The note and the picture must be shown first; a hidden control never answers childAt.
        act(f, QStringLiteral("programmeur"));
        // The strip is 15 twips wide, at Label7's left edge, where Label6 still lies underneath.
        const QPoint label7Over6 = twipsRect(3315, 1200, 15, 255).center();
        QCOMPARE(info.childAt(label7Over6), info.control(u"Label7"));
        // Label4 starts at 3720, inside Image1, which runs down to 3810. That gives a band 90
        // twips tall where both lie.
        const QPoint noteOverPicture = twipsRect(120, 3720, 1770, 90).center();
        QCOMPARE(info.childAt(noteOverPicture), info.control(u"Label4"));
        // Image1 spans 120 to 1890 across and Label2 starts at 1680. Image1 starts at 2160 down
        // and Label2 ends at 2295. The overlap is therefore 210 by 135 twips.
        const QPoint pictureOverThanks = twipsRect(1680, 2160, 210, 135).center();
        QCOMPARE(info.childAt(pictureOverThanks), info.control(u"Image1"));
    }

    // Each row is a list of steps plus the expected visibility, after those steps, of the window,
    // Image1, Label4 and Label5. The picture and the note always appear or vanish together. The
    // date, once clicked away, never comes back.
    void states_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("date");
        // Gathers a row's columns in the order declared above.
        const auto row = [](const char* name, QStringList steps, bool window, bool picture, bool note, bool date) {
            QTest::newRow(name) << steps << window << picture << note << date;
        };
        row("first show", {"show"}, true, false, false, true);
        row("RETOUR", {"show", "retour"}, false, false, false, true);
        row("shown again", {"show", "retour", "show"}, true, false, false, true);
        row("second click while shown", {"show", "show"}, true, false, false, true);
        row("LE PROGRAMMEUR", {"show", "programmeur"}, true, true, true, true);
        row("LE PROGRAMMEUR twice", {"show", "programmeur", "programmeur"}, true, true, true, true);
        row("note hidden by its picture", {"show", "programmeur", "picture"}, true, false, false, true);
        row("note hidden by its text", {"show", "programmeur", "note"}, true, false, false, true);
        row("note shown again", {"show", "programmeur", "picture", "programmeur"}, true, true, true, true);
        row("note kept across RETOUR", {"show", "programmeur", "retour", "show"}, true, true, true, true);
        row("note kept by a second click", {"show", "programmeur", "show"}, true, true, true, true);
        row("date", {"show", "date"}, true, false, false, false);
        row("date hides nothing else", {"show", "programmeur", "date"}, true, true, true, false);
        row("date stays hidden", {"show", "date", "retour", "show", "retour", "show"}, true, false, false, false);
        row("date kept by a second click", {"show", "date", "show"}, true, false, false, false);
        // With focus on RETOUR, Space, Enter and keypad Enter close the window, whatever was
        // clicked before.
        row("Space on RETOUR", {"show", "Space"}, false, false, false, true);
        row("Enter on RETOUR", {"show", "Enter"}, false, false, false, true);
        row("keypad Enter on RETOUR", {"show", "KeypadEnter"}, false, false, false, true);
        row("Tab then Enter", {"show", "Tab", "Enter"}, false, false, false, true);
        row("Shift+Tab then Space", {"show", "Backtab", "Space"}, false, false, false, true);
        row("Space after the note", {"show", "programmeur", "date", "Space"}, false, true, true, false);
        // Escape closes nothing here; the window keeps its state.
        row("Escape", {"show", "Escape"}, true, false, false, true);
        row("Escape with the note", {"show", "programmeur", "Escape"}, true, true, true, true);
        row("other labels and the ground", {"show", "labels"}, true, false, false, true);
        row("spots of hidden controls", {"show", "date", "hiddenSpots"}, true, false, false, false);
        row("title-bar close", {"show", "close"}, false, false, false, true);
        row("title-bar close keeps the state", {"show", "programmeur", "date", "close", "show"}, true, true, true,
            false);
    }

    void states()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, window);
        QFETCH(bool, picture);
        QFETCH(bool, note);
        QFETCH(bool, date);
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        for (const QString& step : steps) {
            act(f, step);
            // Each later click or key press needs the window on screen, so every "show" waits
            // until it is exposed.
            if (step == u"show")
                QVERIFY(QTest::qWaitForWindowExposed(&f.windows->information()));
        }

        Form& info = f.windows->information();
        QCOMPARE(info.isVisible(), window);
        // isHidden rather than isVisible is used because it reads each control's own flag. Rows
        // like "Space after the note" expect the picture shown while the window itself is closed.
        QCOMPARE(!info.control(u"Image1")->isHidden(), picture);
        QCOMPARE(!info.control(u"Label4")->isHidden(), note);
        QCOMPARE(!info.control(u"Label5")->isHidden(), date);
        // Focus is only checked while the window is up. The tab steps prove RETOUR never loses it.
        if (window)
            QCOMPARE(info.focusWidget(), info.control(u"Command1"));
        // These six controls stay shown in every row.
        for (QStringView always : {u"Command1", u"Label1", u"Label2", u"Label3", u"Label6", u"Label7"})
            QVERIFY(!info.control(always)->isHidden());
        // Whatever happens on the information window, the quiz stays up and usable, and no end of
        // the program is requested.
        QVERIFY(quiz.isVisible());
        QVERIFY(quiz.isEnabled());
        QCOMPARE(f.endRequests, 0);
    }

    // Nothing exists before the first "information".
    void createdOnFirstShow()
    {
        Fixture f;
        f.openQuiz();
        QVERIFY(f.windows->informationIfMade() == nullptr);
        clickInformation(f);
        Form* made = f.windows->informationIfMade();
        QVERIFY(made);
        act(f, QStringLiteral("retour"));
        clickInformation(f);
        // Closing with RETOUR only hides the window; reopening reuses the same object.
        QVERIFY(f.windows->informationIfMade() == made);
    }

    // The maximised quiz can cover the information window, or the learner
    // may have minimised it: "information" brings it back where it was left.
    void secondClickBringsItBack()
    {
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        clickInformation(f);
        Form& info = f.windows->information();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        // Geometry in the table is in twips at 15 a pixel. That puts the first showing at 121,
        // 135.
        QCOMPARE(info.geometry().topLeft(), QPoint(1815 / 15, 2025 / 15));
        const QRect moved(300, 220, 430, 390);
        info.setGeometry(moved);
        // A minimised window with the quiz active copies the case where the maximised quiz has
        // covered it.
        info.showMinimized();
        quiz.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&quiz));

        clickInformation(f);
        QVERIFY(info.isVisible());
        QVERIFY(!info.isMinimized());
        // The window comes back where the learner left it, not at its table position.
        QCOMPARE(info.geometry(), moved);
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QCOMPARE(QApplication::focusWidget(), info.control(u"Command1"));

        act(f, QStringLiteral("retour"));
        clickInformation(f);
        // The same holds after RETOUR and a fresh "information".
        QCOMPARE(info.geometry(), moved);
    }

    // The information window is no dialog: the quiz goes on behind it.
    void quizStaysUsable()
    {
        Fixture f;
        QuizWindow& quiz = f.openQuiz();
        clickInformation(f);
        Form& info = f.windows->information();
        // With the note and the picture shown, the quiz below must still take clicks and typing.
        act(f, QStringLiteral("programmeur"));

        QWidget* box = quiz.ui().figureSlots[0].nameBox;
        clickOn(box);
        type(&quiz, QStringLiteral("LENINE"));
        clickOn(quiz.ui().page(1).validate);

        QCOMPARE(quiz.ui().pointsPlayed->text(), QStringLiteral("4"));
        QVERIFY(quiz.ui().figureSlots[0].nameOk->isVisible());
        clickOn(quiz.ui().page(1).nextPage);
        for (const QLabel* portrait : quiz.ui().page(2).portraits)
            QVERIFY(portrait->isVisible());

        // Playing on the quiz leaves the information window and its shown controls as they were.
        QVERIFY(info.isVisible());
        QVERIFY(info.control(u"Image1")->isVisible());
        QVERIFY(info.control(u"Label4")->isVisible());
        QVERIFY(info.control(u"Label5")->isVisible());
    }
};

QTEST_MAIN(InformationTest)
#include "test_information.moc"
