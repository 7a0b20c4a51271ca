// The windows' named fonts on a machine that may not have them.

#include "forms/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void standIn_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QStringList>("acceptable");  // in order of preference
        const QStringList sans{"Liberation Sans", "Arial", "Nimbus Sans", "DejaVu Sans"};
        const QStringList serif{"Liberation Serif", "Times New Roman", "Nimbus Roman", "DejaVu Serif"};
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << sans;
        QTest::newRow("MS Serif") << "MS Serif" << serif;
        QTest::newRow("Perpetua Titling MT") << "Perpetua Titling MT" << serif;
        QTest::newRow("Verdana") << "Verdana" << QStringList{"DejaVu Sans"};
        QTest::newRow("a family with no stand-in") << "Nadianne" << QStringList{};
    }

    void standIn()
    {
        QFETCH(QString, named);
        QFETCH(QStringList, acceptable);
        const QString family = keld::installedFamily(named);
        if (QFontDatabase::hasFamily(named)) {
            QCOMPARE(family, named);
            return;
        }
        if (acceptable.isEmpty()) {
            // Left to the toolkit's own substitute.
            QCOMPARE(family, named);
            return;
        }
        // The first stand-in this machine has.
        QString expected = named;
        for (const QString& candidate : acceptable) {
            if (QFontDatabase::hasFamily(candidate)) {
                expected = candidate;
                break;
            }
        }
        QCOMPARE(family, expected);
        // The stand-in is really there: the font shown is the one asked for.
        if (expected != named)
            QCOMPARE(QFontInfo(QFont(family)).family(), family);
    }

    void interfaceFontIsSmall()
    {
        keld::useWindowFonts();
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), keld::installedFamily(u"MS Sans Serif"));
        QCOMPARE(font.pointSizeF(), 7.5);
        QVERIFY(!font.bold());
    }
};

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
