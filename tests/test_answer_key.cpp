// The quiz played against the tests' own answer key, through the widgets:
// every accepted form of every figure scores, every role is found by its
// text in the list the page shows, and after each check the page teaches the
// names and roles the key gives.

#include "learner.h"

#include <algorithm>
#include <memory>

using keld::test::Fixture;
using keld::test::Learner;
using keld::test::q;
namespace key = keld::test::key;

Q_DECLARE_METATYPE(key::Set)

class AnswerKeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> f;

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { f.reset(); }

    // One run per form: the first accepted form of every figure, then the
    // second where a figure has one (its only form elsewhere).
    void everyFigureScores_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("first forms") << 0;
        QTest::newRow("second forms") << 1;
    }

    void everyFigureScores()
    {
        QFETCH(int, form);
        f = std::make_unique<Fixture>();
        f->openQuiz();
        Learner learner{*f};
        for (int p = 1; p <= key::kPageCount; ++p) {
            QCOMPARE(learner.page, p);
            for (int s = 1; s <= key::kSlotCount; ++s) {
                const key::Figure figure = learner.figure(s);
                const QString where = QStringLiteral("page %1, slot %2").arg(p).arg(s);
                QComboBox* list = learner.roleList(s);
                QVERIFY2(list->isVisible(), qPrintable(where + QStringLiteral(": the set's list is not shown")));
                QCOMPARE(list->currentText(), q(key::page(p).placeholder));
                QCOMPARE(learner.nameBox(s)->text(), QString());

                const QString typed = q(figure.form(std::min(form, figure.formCount() - 1)));
                learner.typeName(s, typed);
                QCOMPARE(learner.nameBox(s)->text(), typed);
                QVERIFY2(learner.pickRole(s, q(figure.role)),
                         qPrintable(where + QStringLiteral(": no item reads \"%1\"").arg(q(figure.role))));
                QCOMPARE(list->currentText(), q(figure.role));
            }
            learner.validate();
            for (int s = 1; s <= key::kSlotCount; ++s) {
                const key::Figure figure = learner.figure(s);
                const QString where = QStringLiteral("page %1, slot %2, ").arg(p).arg(s);
                QVERIFY2(learner.nameMark(s) == u"OK",
                         qPrintable(where + QStringLiteral("name mark \"%1\"").arg(learner.nameMark(s))));
                QVERIFY2(learner.roleMark(s) == u"OK",
                         qPrintable(where + QStringLiteral("role mark \"%1\"").arg(learner.roleMark(s))));
                QCOMPARE(learner.nameBox(s)->text(), q(figure.name.learnt));
                QCOMPARE(learner.roleList(s)->currentText(), q(figure.role));
            }
            QCOMPARE(learner.score(), QString::number(4 * p));
            QCOMPARE(learner.played(), QString::number(4 * p));
            if (p < key::kPageCount)
                learner.turnPage();
        }
    }

    // Every list holds its set's eight items in the stored order, all four
    // lists of a set alike.
    void listsHoldTheirSet_data()
    {
        QTest::addColumn<key::Set>("set");
        for (key::Set s : key::kSets)
            QTest::newRow(qPrintable(QString(QChar(u'A' + static_cast<int>(key::index(s)))))) << s;
    }

    void listsHoldTheirSet()
    {
        QFETCH(key::Set, set);
        f = std::make_unique<Fixture>();
        QStringList expected;
        for (std::string_view item : key::roleItems(set))
            expected << q(item);
        for (std::string_view name : key::roleLists(set)) {
            auto* list = f->quizControl<QComboBox>(q(name));
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QCOMPARE(items, expected);
        }
    }
};

QTEST_MAIN(AnswerKeyTest)
#include "test_answer_key.moc"
