/*
 * Builds the quiz window through the shared fixture and checks its title text.
 */
#include "fixture.h"

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void quizWindowBuilds()
    {
        keld::test::Fixture f;
        QCOMPARE(f.quiz().windowTitle(), QStringLiteral("QUESTIONNAIRE HISTORIQUE"));
    }
};

QTEST_MAIN(SmokeTest)
#include "test_smoke.moc"
