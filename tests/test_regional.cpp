// The score in the learner's own number format, as the desktop session
// announces it: through the environment of the process, not through anything
// the program or a test sets inside it. Each case starts the program afresh in
// a child process (this test binary, run again with kChildFlag) under one
// environment; the child plays page 1 with three right answers through the
// widgets and prints the score boxes, which the parent reads back.

#include "app/program.h"
#include "app/windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cstdio>

namespace {

constexpr char kChildFlag[] = "--play-page-one";

// Page 1's answer key, written out here so that a fault in the program's own
// table cannot agree with itself.
struct Figure {
    int slot;  // from 0
    const char* name;
    const char* role;
};
const std::array<Figure, 4> kPageOne{{
    {0, "LENINE", "Organise la révolution d'octobre 1917"},
    {1, "KENNEDY", "Président des E.U oblige l' URSS à reculer lors de la crise de Cuba en 1962"},
    {2, "BLUM", "Président du conseil du gouvernement du front populaire en 1936"},
    {3, "FOCH", "Commandant en chef des troupes alliées en mars 1918"},
}};

// A control that is not there ends the child loudly, so that a renamed
// control is never read as a wrong score.
template <class T>
T* control(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s called %s", qPrintable(window.objectName()), T::staticMetaObject.className(), name);
    return found;
}

void waitUntilShown(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("%s was never shown", qPrintable(window.objectName()));
}

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

void typeName(keld::QuizWindow& quiz, const Figure& figure, const char* text)
{
    QLineEdit* box = quiz.ui().figureSlots[figure.slot].nameBox;
    click(box);
    QTest::keyClicks(box, QString::fromUtf8(text));
}

// Drops the list down and clicks the item that reads `role`.
void pickRole(keld::QuizWindow& quiz, const Figure& row, const char* role)
{
    QComboBox* list = quiz.ui().page(1).roleLists[row.slot];
    const QString wanted = QString::fromUtf8(role);
    const int index = list->findText(wanted, Qt::MatchExactly);
    if (index < 0)
        qFatal("%s does not offer \"%s\"", qPrintable(list->objectName()), role);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(index, 0)).center());
    if (list->currentText() != wanted)
        qFatal("%s shows \"%s\" after \"%s\" was picked", qPrintable(list->objectName()),
               qPrintable(list->currentText()), role);
}

// The program as its own main starts it, then a learner's page 1: the first
// two roles right, the last two swapped, LENINE right, KENNEDY misspelt, the
// other two names left empty. Three right answers: one and a half points.
int playPageOne(int argc, char* argv[])
{
    QApplication app(argc, argv);
    keld::Windows windows;
    keld::startProgram(windows);

    keld::InstructionsWindow& instructions = windows.instructions();
    waitUntilShown(instructions);
    click(instructions.ui().start);

    keld::QuizWindow& quiz = windows.quiz();
    waitUntilShown(quiz);
    pickRole(quiz, kPageOne[0], kPageOne[0].role);
    pickRole(quiz, kPageOne[1], kPageOne[1].role);
    pickRole(quiz, kPageOne[2], kPageOne[3].role);
    pickRole(quiz, kPageOne[3], kPageOne[2].role);
    typeName(quiz, kPageOne[0], "LENINE");
    typeName(quiz, kPageOne[1], "KENEDY");
    click(quiz.ui().page(1).validate);

    for (const QLineEdit* box : {quiz.ui().score, control<QLineEdit>(quiz, "Text7"), quiz.ui().pointsPlayed})
        std::printf("%s\n", box->text().toUtf8().constData());
    return 0;
}

}  // namespace

class RegionalTest : public QObject {
    Q_OBJECT
private slots:
    void scoreInTheSessionsFormat_data();
    void scoreInTheSessionsFormat();
};

void RegionalTest::scoreInTheSessionsFormat_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("score");

    QTest::newRow("LC_ALL French") << QStringList{"LC_ALL=fr_FR.UTF-8"} << QStringLiteral("1,5");
    QTest::newRow("LANG English, no LC_ALL") << QStringList{"LANG=en_US.UTF-8"} << QStringLiteral("1.5");
    QTest::newRow("LC_NUMERIC German over LANG English")
        << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << QStringLiteral("1,5");
}

void RegionalTest::scoreInTheSessionsFormat()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, score);

    // Whatever regional settings this test inherits would decide the format
    // instead of the case's own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys()) {
        if (name.startsWith(u"LC_") || name == u"LANG" || name == u"LANGUAGE")
            env.remove(name);
    }
    for (const QString& setting : settings)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag)});
    const bool finished = child.waitForFinished(60000);
    if (!finished)
        child.kill();
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(finished, qPrintable(QStringLiteral("the program did not finish page 1:\n") + errors));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("the program failed (status %1):\n%2").arg(child.exitCode()).arg(errors)));

    const QStringList shown = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(shown, (QStringList{score, QStringLiteral("sur"), QStringLiteral("4")}));
}

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], kChildFlag) == 0)
        return playPageOne(argc, argv);
    QCoreApplication app(argc, argv);
    RegionalTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_regional.moc"
