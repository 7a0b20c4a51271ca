// The score boxes hold numbers as text in the regional number format: every
// score a run can reach must read back as written, and grade the same, in
// formats with a decimal point, a decimal comma, and digits that are not ASCII.

#include "fixture.h"
#include "quiz/final_grade.h"
#include "quiz/score_text.h"

#include <array>

namespace {

const std::array<const char*, 6> kGradeLabels{"Label9", "Label10", "Label12", "Label29", "Label30", "Label11"};

// The grade a final score earns: a score on a bound goes to the upper band.
const char* gradeFor(double score)
{
    if (score < 10)
        return "Label9";
    if (score < 20)
        return "Label10";
    if (score < 30)
        return "Label12";
    if (score < 35)
        return "Label29";
    if (score < 40)
        return "Label30";
    return "Label11";
}

}  // namespace

class ScoreTextTest : public QObject {
    Q_OBJECT

    void addLocales()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("half");        // 0.5 as written
        QTest::addColumn<QString>("thirtyNine");  // 39.5 as written
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "0,5" << "39,5";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.5" << "39.5";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "0,5" << "39,5";
        QTest::newRow("C") << QLocale::c() << "0.5" << "39.5";
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt)
                               << QStringLiteral("\u0660\u066B\u0665") << QStringLiteral("\u0663\u0669\u066B\u0665");
    }

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void everyScoreRoundTrips_data() { addLocales(); }

    void everyScoreRoundTrips()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, half);
        QFETCH(QString, thirtyNine);
        QCOMPARE(keld::writeScore(0.5, locale), half);
        QCOMPARE(keld::writeScore(39.5, locale), thirtyNine);
        QCOMPARE(keld::writeScore(0.0, locale), locale.toString(0));
        QCOMPARE(keld::writeScore(40.0, locale), locale.toString(40));
        for (int halves = 0; halves <= 80; ++halves) {
            const double score = halves / 2.0;
            const QString text = keld::writeScore(score, locale);
            QCOMPARE(keld::readScore(text, locale), score);
        }
    }

    // The grade reads SOMME back in the format the score steps wrote it in.
    void everyScoreGradesOnce_data() { addLocales(); }

    void everyScoreGradesOnce()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        for (int halves = 0; halves <= 80; ++halves) {
            const double score = halves / 2.0;
            keld::test::Fixture f;
            keld::QuizWindow& quiz = f.quiz();
            quiz.ui().score->setText(keld::writeScore(score));
            keld::ShowFinalGrade(quiz.ui());
            QStringList shown;
            for (const QLabel* label : quiz.ui().grades) {
                if (label->isVisibleTo(&quiz))
                    shown << label->objectName();
            }
            QCOMPARE(shown, QStringList{QString::fromLatin1(gradeFor(score))});
        }
    }
};

QTEST_MAIN(ScoreTextTest)
#include "test_score_text.moc"
