// The windows' named fonts on a machine that may not have them, and every
// window's texts read whole in whatever fonts stand in, at scale 1 and 1.5.

#include "app/program.h"
#include "window_checks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using keld::Form;
using namespace keld::test;

namespace {

// The scale this run draws at: 1 unless Qt's scale factor is set.
qreal runScale()
{
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

Form& windowNamed(Fixture& f, const QString& name)
{
    if (name == u"Form1")
        return f.quiz();
    if (name == u"Form4")
        return f.windows->quitConfirm();
    if (name == u"Form5")
        return f.windows->instructions();
    return f.windows->information();
}

// A caption or fixed text read whole in its fixed box: a mark that shows "NO"
// for "NON", or a grade cut after its first line, misleads the learner.
void checkTextFits(const QWidget* w)
{
    const QString text = shownText(w);
    const QFontMetrics metrics(w->font());
    const QString what = QStringLiteral("%1 \"%2\" in %3").arg(w->objectName(), text, QFontInfo(w->font()).family());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect box = label->contentsRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                                  Qt::AlignLeft | Qt::TextWordWrap, text);
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3 pixels, has %4 x %5")
                                .arg(what).arg(needed.width()).arg(needed.height())
                                .arg(box.width()).arg(box.height())));
    } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
        QVERIFY2(metrics.horizontalAdvance(text) < frame->width(), qPrintable(what));
    } else {
        // A list's text sits in its edit field, beside the arrow.
        QRect field = w->rect();
        if (auto* list = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = true;
            field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        }
        // Buttons and text boxes keep a pixel or two of frame and margin each side.
        const int room = field.width() - 4;
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                .arg(what).arg(metrics.horizontalAdvance(text)).arg(room)));
        QVERIFY2(metrics.height() <= field.height(), qPrintable(what));
    }
}

// Where a label's single line of text begins and ends as drawn, in its
// window's pixels: after the frame, margin and indent, as its alignment puts it.
std::pair<qreal, qreal> drawnLine(const QLabel* label)
{
    const qreal advance = QFontMetricsF(label->font()).horizontalAdvance(label->text());
    const QRectF box = QRectF(label->contentsRect()).adjusted(label->margin(), 0, -label->margin(), 0);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(u'x') / 2 - label->margin();
    indent = std::max(indent, 0);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    qreal left = box.left() + indent;
    if (align & Qt::AlignRight)
        left = box.right() - indent - advance;
    else if (align & Qt::AlignHCenter)
        left = box.left() + (box.width() - advance) / 2;
    return {label->x() + left, label->x() + left + advance};
}

}  // namespace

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
        const QString family = keld::InstalledFonts().familyFor(named);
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
        keld::Windows windows([] {});
        keld::prepareApplication(windows);
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), keld::InstalledFonts().familyFor(u"MS Sans Serif"));
        QCOMPARE(font.pointSizeF(), 7.5);
        QVERIFY(!font.bold());
    }

    // Every control of every window that shows a text, shown or not yet.
    void textFitsItsBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("instructions") << "Form5";
        QTest::newRow("quiz") << "Form1";
        QTest::newRow("information") << "Form6";
        QTest::newRow("quit confirmation") << "Form4";
    }

    void textFitsItsBox()
    {
        QFETCH(QString, window);
        Fixture f;
        Form& form = windowNamed(f, window);
        activate(form);
        QCOMPARE(form.devicePixelRatioF(), runScale());
        keepForLooking(form, window);
        int texts = 0;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (owningControl(form, w) != w || shownText(w).isEmpty())
                continue;
            ++texts;
            checkTextFits(w);
            if (QTest::currentTestFailed())
                return;
            keepForLooking(*w, window + u'-' + w->objectName());
        }
        QVERIFY(texts > 0);
    }

    // "dans ce cas, informez votre" and "professeur" are one line of text in
    // two colours: no hole wider than two blanks between them, and the upper
    // label's ground hiding no letter of the lower one.
    void oneLineReadsAsOne()
    {
        Fixture f;
        Form& information = f.windows->information();
        activate(information);
        QCOMPARE(information.devicePixelRatioF(), runScale());
        auto* start = information.get<QLabel>(u"Label6");
        auto* end = information.get<QLabel>(u"Label7");
        QCOMPARE(end->geometry().top(), start->geometry().top());
        QCOMPARE(end->font(), start->font());
        QCOMPARE(end->alignment(), start->alignment());

        const auto [startLeft, startRight] = drawnLine(start);
        const auto [endLeft, endRight] = drawnLine(end);
        // One line each: a text wider than its box would wrap.
        QVERIFY(startRight <= start->x() + start->contentsRect().right() + 1);
        QVERIFY(endRight <= end->x() + end->contentsRect().right() + 1);

        const qreal blank = QFontMetricsF(start->font()).horizontalAdvance(u' ');
        const qreal gap = endLeft - startRight;
        const QString measured = QStringLiteral("\"votre\" ends at %1, \"professeur\" starts at %2, a blank is %3")
                                     .arg(startRight).arg(endLeft).arg(blank);
        QVERIFY2(gap >= 0, qPrintable(measured));
        QVERIFY2(gap <= 2 * blank, qPrintable(measured));
        // "professeur" lies above: its ground starts after the last letter of "votre".
        QVERIFY2(end->x() >= startRight, qPrintable(measured));
    }

    // The same checks on a screen scaled by 1.5, in a run of this program
    // started with Qt's scale factor set: it must be set before the
    // application object exists.
    void atOneAndAHalfScale()
    {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("textFitsItsBox"), QStringLiteral("oneLineReadsAsOne")});
        QVERIFY2(run.waitForFinished(300'000), qPrintable(run.errorString()));
        const QString output = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
    }
};

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
