// Whole runs of the quiz driven through the real widgets: the page check,
// the score, the page switch and the final grade.

#include "learner.h"
#include "quiz/score_text.h"

#include <array>

using keld::test::Fixture;
using keld::test::Learner;
using keld::test::clickAtTwips;

namespace {

// The grade labels shown, by name.
QStringList visibleGrades(keld::QuizWindow& quiz)
{
    // Collects the object names of the grade labels that are visible, in the order
    // quiz.ui().grades holds them. A finished run is expected to give exactly one name, and a run
    // still in progress an empty list.
    QStringList shown;
    for (const QLabel* label : quiz.ui().grades) {
        if (label->isVisible())
            shown << label->objectName();
    }
    return shown;
}

// Looks up a QLineEdit child of the quiz by its object name and returns its text. The boxes read
// this way are SOMME, somme2, Text6 and Text7.
QString text(keld::QuizWindow& quiz, const char* box)
{
    return quiz.get<QLineEdit>(QString::fromLatin1(box))->text();
}

}  // namespace

// Each test builds one Fixture through start() and keeps it in f, and cleanup() destroys it. Every
// Learner a test holds refers to *f, so that Learner must not be used after cleanup.
class PlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> f;

    // A fresh run: one per test, so that no learner outlives the windows it plays.
    Learner start()
    {
        // A second start() in the same test would replace *f while the first Learner still points
        // at the old windows. qFatal ends the whole test program here instead of failing a single
        // row.
        if (f)
            qFatal("a second run in one test would leave the first run's learner on destroyed windows");
        // The quiz window is opened before the Learner is built over the fixture.
        f = std::make_unique<Fixture>();
        f->openQuiz();
        return Learner{*f};
    }

    // Plays pages until `last` is validated, answering right answers first.
    void play(Learner& learner, int rightAnswers, int last = keld::kPageCount)
    {
        // Each page gives at most 8 right answers, four names and four roles worth 0.5 each. For
        // example, 19 right answers (a score of 9.5) are spread 8, 8 and 3 over pages 1 to 3, and
        // the later pages get none. Any answers still left once `last` is reached are never used.
        for (;;) {
            const int here = std::min(rightAnswers, 8);
            learner.answerPage(here);
            rightAnswers -= here;
            learner.validate();
            // The loop stops right after validating `last`, so that page is checked but not
            // turned.
            if (learner.page == last)
                return;
            learner.turnPage();
        }
    }

    // A fresh run, with every page before `number` validated with no answer.
    Learner openPage(int number)
    {
        // For page 1 the fresh run is returned untouched. Otherwise pages 1 to number-1 are
        // validated blank and the last of them is turned, which leaves the score at 0 when page
        // `number` opens.
        Learner learner = start();
        if (number > 1) {
            play(learner, 0, number - 1);
            learner.turnPage();
        }
        return learner;
    }

private slots:
    // The C locale makes writeScore and the literal score texts use '.' as the decimal point,
    // whatever the machine's locale. init runs before every test, so a locale set by
    // scoreInRegionalFormat does not carry over into the next test.
    void init() { QLocale::setDefault(QLocale::c()); }
    // Destroying the fixture here lets the next test's start() pass its guard.
    void cleanup() { f.reset(); }

    // The rows sit on both sides of each grade boundary at 10, 20, 30, 35 and 40. Every score
    // below 10 maps to Label9, and only 40 maps to Label11.
    void finalScoreEarnsOneGrade_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("grade");
        const auto row = [](double score, const char* grade) {
            QTest::addRow("%g", score) << score << QString::fromLatin1(grade);
        };
        row(0, "Label9");
        row(9.5, "Label9");
        row(10, "Label10");
        row(10.5, "Label10");
        row(19.5, "Label10");
        row(20, "Label12");
        row(29.5, "Label12");
        row(30, "Label29");
        row(34.5, "Label29");
        row(35, "Label30");
        row(35.5, "Label30");
        row(38.5, "Label30");
        row(39, "Label30");
        row(39.5, "Label30");
        row(40, "Label11");
    }

    void finalScoreEarnsOneGrade()
    {
        QFETCH(double, score);
        QFETCH(QString, grade);
        Learner learner = start();
        // Each right answer is worth 0.5, so the score is doubled to get the number of answers:
        // 9.5 becomes 19, and 40 becomes 80.
        play(learner, static_cast<int>(score * 2));
        keld::QuizWindow& quiz = f->quiz();
        // writeScore follows the C locale that init set, so this matches the box text exactly.
        QCOMPARE(learner.score(), keld::writeScore(score));
        // Every page is validated in every row, so points played always reach 40, whatever the
        // score.
        QCOMPARE(learner.played(), QStringLiteral("40"));
        QCOMPARE(visibleGrades(quiz), QStringList{grade});
        // After the last page, Command11 stays disabled and Text6 stays hidden in every row.
        QVERIFY(!quiz.control(u"Command11")->isEnabled());
        QVERIFY(!quiz.control(u"Text6")->isVisible());
    }

    void allRightIsChampion()
    {
        Learner learner = start();
        play(learner, 80);
        // 80 right answers at 0.5 each give 40.
        QCOMPARE(text(f->quiz(), "SOMME"), QStringLiteral("40"));
        QCOMPARE(f->quiz().get<QLabel>(u"Label11")->text(), QStringLiteral("VOUS ETES UN CHAMPION"));
        QVERIFY(f->quiz().control(u"Label11")->isVisible());
    }

    // No answer at all: every list left at its placeholder, every box empty.
    void nothingAnswered()
    {
        // Each page is validated with nothing entered and then turned, except the last. Every name
        // and role mark must read NON.
        Learner blank = start();
        for (int p = 1; p <= keld::kPageCount; ++p) {
            blank.validate();
            for (int s = 1; s <= 4; ++s) {
                QCOMPARE(blank.nameMark(s), QStringLiteral("NON"));
                QCOMPARE(blank.roleMark(s), QStringLiteral("NON"));
            }
            if (p < keld::kPageCount)
                blank.turnPage();
        }
        QCOMPARE(text(f->quiz(), "SOMME"), QStringLiteral("0"));
        // SOMME stays at 0 while somme2 reaches 40.
        QCOMPARE(text(f->quiz(), "somme2"), QStringLiteral("40"));
        QCOMPARE(visibleGrades(f->quiz()), QStringList{QStringLiteral("Label9")});
        QCOMPARE(f->quiz().get<QLabel>(u"Label9")->text(), QStringLiteral("Très insuffisant"));
    }

    // French and German write the decimal with a comma, English with a point. Three right answers
    // give 1.5, and four more on the next page give 3.5.
    void scoreInRegionalFormat_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("afterThreeRight");
        QTest::addColumn<QString>("afterPageTwo");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "1,5" << "3,5";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1.5" << "3.5";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1,5" << "3,5";
    }

    void scoreInRegionalFormat()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, afterThreeRight);
        QFETCH(QString, afterPageTwo);
        // The default locale is set before start(), so the windows the Fixture builds format
        // scores with it.
        QLocale::setDefault(locale);
        Learner learner = start();
        learner.answerPage(3);
        learner.validate();
        keld::QuizWindow& quiz = f->quiz();
        QCOMPARE(learner.score(), afterThreeRight);
        QCOMPARE(text(quiz, "Text7"), QStringLiteral("sur"));
        // Validating page 1 adds its 4 possible points to points played, although only 3 answers
        // were right.
        QCOMPARE(learner.played(), QStringLiteral("4"));
        learner.turnPage();
        QCOMPARE(learner.score(), afterThreeRight);  // a page turn scores nothing
        learner.answerPage(4);
        learner.validate();
        QCOMPARE(learner.score(), afterPageTwo);
        QCOMPARE(learner.played(), QStringLiteral("8"));
        learner.turnPage();
        // A page validated with no right answer leaves the score unchanged.
        learner.answerPage(0);
        learner.validate();
        QCOMPARE(learner.score(), afterPageTwo);
    }

    // Names compared character for character: near misses score nothing.
    void typedNames_data()
    {
        // Each row gives a page, a slot, the text typed and the mark expected. The names are
        // compared exactly, so case, accents, blanks and the form of the apostrophe all count.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right") << 1 << 1 << "LENINE" << "OK";
        QTest::newRow("lower case") << 1 << 1 << "lenine" << "NON";
        QTest::newRow("accent added") << 1 << 1 << "LÉNINE" << "NON";
        QTest::newRow("leading blank") << 1 << 2 << " KENNEDY" << "NON";
        QTest::newRow("trailing blank") << 1 << 2 << "KENNEDY " << "NON";
        QTest::newRow("two words right") << 2 << 2 << "DE GAULLE" << "OK";
        QTest::newRow("doubled blank") << 2 << 2 << "DE  GAULLE" << "NON";
        QTest::newRow("arabic digit") << 5 << 1 << "NICOLAS 2" << "OK";
        QTest::newRow("roman numeral") << 5 << 1 << "NICOLAS II" << "NON";
        QTest::newRow("apostrophe") << 7 << 1 << "GISCARD D'ESTAING" << "OK";
        QTest::newRow("typographic apostrophe") << 7 << 1 << "GISCARD D’ESTAING" << "NON";
        QTest::newRow("right name, wrong slot") << 1 << 3 << "FOCH" << "NON";
        QTest::newRow("three words") << 10 << 1 << "HO CHI MINH" << "OK";
        QTest::newRow("empty") << 4 << 4 << "" << "NON";
        // The four figures that accept two forms of their name: either scores
        // once, the combined form shown after the check never does.
        QTest::newRow("TROTSKY") << 3 << 3 << "TROTSKY" << "OK";
        QTest::newRow("TROTSKI") << 3 << 3 << "TROTSKI" << "OK";
        QTest::newRow("TROTSKI(Y) is only shown") << 3 << 3 << "TROTSKI(Y)" << "NON";
        QTest::newRow("BELLA") << 6 << 3 << "BELLA" << "OK";
        QTest::newRow("BEN BELLA") << 6 << 3 << "BEN BELLA" << "OK";
        QTest::newRow("(BEN) BELLA is only shown") << 6 << 3 << "(BEN) BELLA" << "NON";
        QTest::newRow("KHROUCHTCHEV") << 8 << 2 << "KHROUCHTCHEV" << "OK";
        QTest::newRow("KROUCHTCHEV") << 8 << 2 << "KROUCHTCHEV" << "OK";
        QTest::newRow("K(H)ROUCHTCHEV is only shown") << 8 << 2 << "K(H)ROUCHTCHEV" << "NON";
        QTest::newRow("MENDES-FRANCE") << 8 << 4 << "MENDES-FRANCE" << "OK";
        QTest::newRow("MENDES FRANCE") << 8 << 4 << "MENDES FRANCE" << "OK";
        QTest::newRow("MENDES FRANCE doubled blank") << 8 << 4 << "MENDES  FRANCE" << "NON";
    }

    void typedNames()
    {
        QFETCH(int, page);
        QFETCH(int, slot);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // The check that the learner is on `page` catches an openPage that stopped early.
        Learner learner = openPage(page);
        QCOMPARE(learner.page, page);
        const QString before = text(f->quiz(), "SOMME");
        learner.typeName(slot, typed);
        QCOMPARE(learner.nameBox(slot)->text(), typed);
        learner.validate();
        QCOMPARE(learner.nameMark(slot), expected);
        // The gain is the difference between two readScore values. For example, an OK on a blank
        // run goes from 0 to 0.5.
        const double gained = keld::readScore(text(f->quiz(), "SOMME")) - keld::readScore(before);
        QCOMPARE(gained, expected == QLatin1String("OK") ? 0.5 : 0.0);
        // After the check, the box shows the figure's learnt name whatever was typed. A wrong name
        // is therefore replaced.
        QCOMPARE(learner.nameBox(slot)->text(), keld::toQString(learner.figure(slot).name.learnt));
    }

    // Roles typed into the list's edit field: only the exact text scores.
    void typedRoles_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // This role text contains "et  en" with two blanks, and the next row keeps only one of
        // them to make a near miss.
        const QString deGaulle = keld::toQString(keld::test::key::figure(2, 2).role);
        QTest::newRow("typed exactly, two blanks") << 2 << 2 << deGaulle << "OK";
        QString oneBlank = deGaulle;
        oneBlank.replace(QStringLiteral("et  en"), QStringLiteral("et en"));
        QTest::newRow("one blank where there are two") << 2 << 2 << oneBlank << "NON";
        const QString lenin = keld::toQString(keld::test::key::figure(1, 1).role);
        QTest::newRow("right") << 1 << 1 << lenin << "OK";
        QTest::newRow("other case") << 1 << 1 << lenin.toUpper() << "NON";
        QTest::newRow("trailing blank") << 1 << 1 << lenin + u' ' << "NON";
        QTest::newRow("leading blank") << 1 << 1 << u' ' + lenin << "NON";
        QString noAccent = lenin;
        // Each 'é' in the role is replaced, so the text differs only in its accents.
        noAccent.replace(u'é', u'e');
        QTest::newRow("accent dropped") << 1 << 1 << noAccent << "NON";
        // Choosing the placeholder itself as the role scores NON.
        QTest::newRow("placeholder") << 1 << 3 << "FONCTION" << "NON";
        // Page 1's row-1 role, typed on the page that reuses the same set, does not match row 1
        // there.
        QTest::newRow("right on the set's other page") << 5 << 1 << lenin << "NON";
        QTest::newRow("right in another row") << 1 << 2 << lenin << "NON";
    }

    void typedRoles()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Learner learner = openPage(page);
        learner.typeRole(row, typed);
        QCOMPARE(learner.roleList(row)->currentText(), typed);
        learner.validate();
        QCOMPARE(learner.roleMark(row), expected);
        // Every earlier page was validated blank, so SOMME is exactly 0.5 or 0, written in the C
        // locale.
        QCOMPARE(text(f->quiz(), "SOMME"), expected == QLatin1String("OK") ? QStringLiteral("0.5") : QStringLiteral("0"));
        QCOMPARE(learner.roleList(row)->currentText(), keld::toQString(keld::test::key::figure(page, row).role));
        // The list keeps all 8 items, whatever was typed into it.
        QCOMPARE(learner.roleList(row)->count(), 8);  // Enter and typing add nothing to the list
    }

    // Every item of a set other than the row's own is marked "NON".
    void everyWrongItemOfTheSet_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("wrong");  // how far past the right item each pick lies in the list
        for (int page : {1, 5}) {
            for (int wrong = 1; wrong < 8; ++wrong)
                QTest::addRow("page %d, item +%d", page, wrong) << page << wrong;
        }
    }

    // The pick is (expectedItem + wrong) % 8, which wraps around the list of 8. For example, an
    // expected item of 6 with wrong set to 3 gives item 1. Offsets 1 to 7 reach every other item
    // and never the right one.
    void everyWrongItemOfTheSet()
    {
        QFETCH(int, page);
        QFETCH(int, wrong);
        Learner learner = openPage(page);
        for (int row = 1; row <= 4; ++row)
            learner.pickRole(row, (learner.expectedItem(row) + wrong) % 8);
        learner.validate();
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(learner.roleMark(row), QStringLiteral("NON"));
        QCOMPARE(text(f->quiz(), "SOMME"), QStringLiteral("0"));
    }

    // Page 1 gets one right name (slot 3), one right role (row 2) and one wrong role typed into
    // row 4. That makes 2 × 0.5 = 1 point.
    void validatedPage()
    {
        Learner learner = start();
        learner.typeName(3, QStringLiteral("BLUM"));
        learner.pickRole(2, learner.expectedItem(2));
        learner.typeRole(4, QStringLiteral("mon idée"));
        learner.validate();
        keld::QuizWindow& quiz = f->quiz();
        QVERIFY(quiz.control(u"Command1")->isVisible());
        QVERIFY(!quiz.control(u"Command1")->isEnabled());
        for (int s = 1; s <= 4; ++s) {
            // Once validated, every list is disabled but still visible and shows the right role.
            // Every name box is disabled and shows the learnt name.
            QVERIFY(!learner.roleList(s)->isEnabled());
            QVERIFY(learner.roleList(s)->isVisible());
            QCOMPARE(learner.roleList(s)->currentText(), keld::toQString(keld::test::key::figure(1, s).role));
            QVERIFY(!learner.nameBox(s)->isEnabled());
            QCOMPARE(learner.nameBox(s)->text(), keld::toQString(keld::test::key::figure(1, s).name.learnt));
        }
        QCOMPARE(learner.nameMark(1), QStringLiteral("NON"));
        QCOMPARE(learner.nameMark(3), QStringLiteral("OK"));
        QCOMPARE(learner.roleMark(2), QStringLiteral("OK"));
        QCOMPARE(learner.roleMark(4), QStringLiteral("NON"));
        QVERIFY(quiz.control(u"Image1")->isVisible());
        QVERIFY(quiz.control(u"Text6")->isVisible());
        QCOMPARE(text(quiz, "Text6"), QStringLiteral("question suivante"));
        QCOMPARE(learner.score(), QStringLiteral("1"));
        QCOMPARE(visibleGrades(quiz), QStringList{});

        // A second press of VALIDER, and a click on "question suivante", change nothing.
        learner.validate();
        keld::test::click(quiz.control(u"Text6"));
        QCOMPARE(learner.score(), QStringLiteral("1"));
        QCOMPARE(learner.played(), QStringLiteral("4"));
        QVERIFY(quiz.control(u"Image1")->isVisible());
        QVERIFY(!quiz.control(u"Command2")->isVisible());
    }

    void pageOpensClean_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("placeholder");
        // A set met for the first time shows the text it was made with; one
        // that comes back shows the placeholder the turn wrote over its roles.
        for (int p : {2, 3, 4, 8})
            QTest::addRow("page %d", p) << p << QStringLiteral("FONCTION");
        for (int p : {5, 6, 7, 9, 10})
            QTest::addRow("page %d", p) << p << QStringLiteral("fonction");
    }

    void pageOpensClean()
    {
        QFETCH(int, page);
        QFETCH(QString, placeholder);
        // 80 right answers cover every earlier page with all answers right. For page 4, for
        // example, pages 1 to 3 give 12 points.
        Learner learner = start();
        // Every earlier page played with every answer right, so each set's
        // lists hold revealed role texts when the switch runs.
        play(learner, 80, page - 1);
        learner.turnPage();
        keld::QuizWindow& quiz = f->quiz();
        const auto openSet = keld::test::key::page(page).set;

        QVERIFY(quiz.ui().page(page).validate->isVisible());
        QVERIFY(quiz.ui().page(page).validate->isEnabled());
        for (int earlier = 1; earlier < page; ++earlier) {
            QWidget* button = quiz.ui().page(earlier).validate;
            QVERIFY(button->isVisible());
            QVERIFY(!button->isEnabled());
        }
        // The button seen at VALIDER's place is this page's.
        QCOMPARE(quiz.childAt(keld::twipsToPixels(2400 + 700), keld::twipsToPixels(7200 + 240)),
                 quiz.ui().page(page).validate);

        // Only the lists of the open set may be visible, and only they are checked for being
        // enabled and for their placeholder.
        for (const auto s : keld::test::key::kSets) {
            for (std::string_view list : keld::test::key::roleLists(s)) {
                auto* combo = quiz.get<QComboBox>(keld::toQString(list));
                QCOMPARE(combo->isVisible(), s == openSet);
                if (s == openSet) {
                    QVERIFY(combo->isEnabled());
                    QCOMPARE(combo->currentText(), placeholder);
                }
            }
        }
        for (int p = 1; p <= keld::kPageCount; ++p) {
            for (const QLabel* portrait : quiz.ui().page(p).portraits)
                QCOMPARE(portrait->isVisible(), p == page);
        }
        for (int s = 1; s <= 4; ++s) {
            QVERIFY(learner.nameBox(s)->text().isEmpty());
            QVERIFY(learner.nameBox(s)->isEnabled());
            QCOMPARE(learner.nameMark(s), QString());
            QCOMPARE(learner.roleMark(s), QString());
        }
        for (int p = 1; p < keld::kPageCount; ++p)
            QVERIFY(!quiz.ui().page(p).nextPage->isVisible());
        QVERIFY(!quiz.ui().nextPageCaption->isVisible());
        // Every earlier answer was right, so the score and the points played are equal. Both are 4
        // × (page − 1), for example 12 on page 4.
        QCOMPARE(quiz.ui().score->text(), keld::writeScore(4.0 * (page - 1)));
        QCOMPARE(quiz.ui().pointsPlayed->text(), keld::writeScore(4.0 * (page - 1)));

        // A second click where the picture was turns no further page.
        keld::test::clickAtTwips(quiz, 5400 + 240, 7560 + 240);
        QVERIFY(quiz.ui().page(page).validate->isEnabled());
        QVERIFY(learner.nameBox(1)->isEnabled());
    }

    void typedQuestionSuivanteComesBack()
    {
        // Text6 is an editable box. " !" is typed at its end, and the same text has to come back
        // when the next page is validated.
        Learner learner = start();
        learner.validate();
        auto* caption = f->quizControl<QLineEdit>(u"Text6");
        keld::test::click(caption);
        QTest::keyClick(caption, Qt::Key_End);
        QTest::keyClicks(caption, QStringLiteral(" !"));
        learner.turnPage();
        QVERIFY(!caption->isVisible());
        learner.validate();
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("question suivante !"));
    }
};

QTEST_MAIN(PlayTest)
#include "test_play.moc"
