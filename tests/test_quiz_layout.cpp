// The quiz window as built: every control's place, look and state at
// creation, which control lies above which where they overlap, the pictures,
// the role lists, and the window as the learner first meets it on page 1.

#include "window_checks.h"

#include "quiz/page_table.h"

#include <QGroupBox>
#include <QImage>

using keld::Form;
using namespace keld::test;

namespace {

// The class names as metaObject()->className() reports them, compared as text against each row's
// cls.
const QString kLabel = QStringLiteral("keld::ClickableLabel");
const QString kTextBox = QStringLiteral("QLineEdit");
const QString kList = QStringLiteral("keld::RoleList");
const QString kButton = QStringLiteral("keld::CommandButton");
const QString kFrame = QStringLiteral("QGroupBox");

// The quiz window's ground, also used as the background of the number, mark and grade labels and
// of Text6.
const QColor kMagenta(0xC0, 0x00, 0xC0);
const QColor kYellow(0xFF, 0xFF, 0x00);

// One control as the window's tables describe it, in twips.
struct Expected {
    // One expected control. Unset colours and an empty family mean the toolkit's defaults. visible
    // is the state at creation relative to the window, and picture means the label must hold a
    // picture.
    const char* name;
    QString cls;
    // The name of the parent widget: "Form1" is the quiz window itself, otherwise a frame.
    const char* parent = "Form1";
    // Twips relative to the parent, turned into pixels by twipsRect in addRow.
    int x = 0, y = 0, w = 0, h = 0;
    QString text = {};
    QColor fore = {};  // invalid: the toolkit's default
    QColor back = {};
    QString family = {};  // empty: the toolkit's default font
    // Used only when family is set. Otherwise the application font's size is expected.
    double points = 0;
    bool bold = false;
    bool framed = false;  // labels: a single border; text boxes: their frame
    bool visible = true;
    bool enabled = true;
    bool picture = false;
};

// Streams the fields in exactly the order of the addColumn calls in everyControlAtCreation_data.
// Adding a field means changing both places in step.
void addRow(const Expected& e)
{
    QTest::newRow(e.name) << QString::fromLatin1(e.name) << e.cls << QString::fromLatin1(e.parent)
                          << twipsRect(e.x, e.y, e.w, e.h) << e.text << e.fore << e.back << e.family
                          << e.points << e.bold << e.framed << e.visible << e.enabled << e.picture;
}

// Portraits: hidden at creation, each holding a picture, with default colours and font.
Expected portraitRow(const char* name, int x, int y, int w, int h)
{
    return {.name = name, .cls = kLabel, .x = x, .y = y, .w = w, .h = h, .visible = false, .picture = true};
}

// Yellow-on-magenta digit labels. Label21–24 are the column numbers along the top, and Label25–28
// the row numbers beside the role lists.
Expected numberRow(const char* name, const char* caption, int x, int y)
{
    return {.name = name, .cls = kLabel, .x = x, .y = y, .w = 375, .h = 255, .text = QString::fromLatin1(caption),
            .fore = kYellow, .back = kMagenta, .family = QStringLiteral("MS Serif"), .points = 9.75, .bold = true};
}

// OK and NON marks come in pairs at the same place and are hidden at creation, so at most one of
// each pair is meant to show.
Expected markRow(const char* name, const char* caption, int x, int y)
{
    return {.name = name, .cls = kLabel, .x = x, .y = y, .w = 375, .h = 255, .text = QString::fromLatin1(caption),
            .back = kMagenta, .visible = false};
}

// Text1, Text3 and Text4 are placed inside Frame2. Text5 is a direct child of the window, placed
// over the frame, which the stacking rows check.
Expected nameBoxRow(const char* name, const char* parent, int x, int y)
{
    return {.name = name, .cls = kTextBox, .parent = parent, .x = x, .y = y, .w = 1935, .h = 375,
            .fore = Qt::black, .back = Qt::white, .framed = true};
}

// All twenty lists share x = 240 and the same width. Five lists sit at each row's y, so which list
// the learner sees depends on which one is shown.
Expected roleListRow(const char* name, int y)
{
    return {.name = name, .cls = kList, .x = 240, .y = y, .w = 7455, .h = 315, .text = QStringLiteral("FONCTION"),
            .visible = false};
}

// All ten VALIDER buttons share one rectangle, and only Command1 is shown at creation.
Expected validateRow(const char* name, bool visible)
{
    return {.name = name, .cls = kButton, .x = 2400, .y = 7200, .w = 1455, .h = 495,
            .text = QStringLiteral("VALIDER"), .visible = visible};
}

// The nine next-page pictures share one 480 × 480 twip square and are all hidden at creation.
Expected nextPageRow(const char* name)
{
    return {.name = name, .cls = kLabel, .x = 5400, .y = 7560, .w = 480, .h = 480, .visible = false, .picture = true};
}

// Six grade labels on the row at y = 6600, all hidden at creation. Their widths and heights
// differ, so they overlap only partly.
Expected gradeRow(const char* name, const QString& caption, int x, int w, int h)
{
    return {.name = name, .cls = kLabel, .x = x, .y = 6600, .w = w, .h = h, .text = caption,
            .fore = QColor(0xC0, 0xFF, 0xFF), .back = kMagenta, .visible = false};
}

// The window's 121 controls, topmost first, in twips.
const std::vector<Expected>& quizControls()
{
    // Built once on first use and shared by every data row and by noOtherControls.
    static const std::vector<Expected> rows{
        portraitRow("Portrait1_1", 1200, 600, 2220, 2655),
        portraitRow("Portrait1_2", 3720, 600, 2565, 2655),
        portraitRow("Portrait1_3", 6600, 600, 2220, 2655),
        portraitRow("Portrait1_4", 9120, 600, 2505, 2655),
        portraitRow("Portrait2_1", 1320, 600, 2040, 2655),
        portraitRow("Portrait2_2", 3960, 600, 2025, 2655),
        portraitRow("Portrait2_3", 6480, 600, 2475, 2655),
        portraitRow("Portrait2_4", 9120, 600, 2070, 2655),
        portraitRow("Portrait3_1", 960, 360, 2460, 2655),
        portraitRow("Portrait3_2", 3720, 360, 2655, 3405),
        portraitRow("Portrait3_3", 6600, 720, 2055, 2655),
        portraitRow("Portrait3_4", 9240, 480, 2100, 2655),
        portraitRow("Portrait4_1", 840, 360, 2565, 2655),
        portraitRow("Portrait4_2", 3600, 600, 2655, 2640),
        portraitRow("Portrait4_3", 6480, 720, 2205, 2655),
        portraitRow("Portrait4_4", 9000, 840, 2655, 2280),
        portraitRow("Portrait5_1", 1080, 360, 2565, 2655),
        portraitRow("Portrait5_2", 3600, 360, 2640, 2655),
        portraitRow("Portrait5_3", 6480, 600, 1980, 2655),
        portraitRow("Portrait5_4", 9240, 360, 1875, 2655),
        portraitRow("Portrait6_1", 1320, 600, 2100, 2655),
        portraitRow("Portrait6_2", 3840, 480, 2370, 2655),
        portraitRow("Portrait6_3", 6360, 480, 2460, 2655),
        portraitRow("Portrait6_4", 9120, 600, 2310, 2655),
        portraitRow("Portrait7_1", 1320, 480, 1965, 2655),
        portraitRow("Portrait7_2", 3840, 480, 2415, 2655),
        portraitRow("Portrait7_3", 6360, 360, 2655, 2475),
        portraitRow("Portrait7_4", 9240, 600, 2145, 2655),
        portraitRow("Portrait8_1", 840, 1080, 2655, 1770),
        portraitRow("Portrait8_2", 4080, 480, 1725, 2655),
        portraitRow("Portrait8_3", 7320, 600, 1365, 2655),
        portraitRow("Portrait8_4", 9120, 720, 2655, 2550),
        portraitRow("Portrait9_1", 960, 480, 2535, 2655),
        portraitRow("Portrait9_2", 3840, 600, 2100, 2655),
        portraitRow("Portrait9_3", 6480, 600, 2295, 2655),
        portraitRow("Portrait9_4", 9120, 720, 2310, 2655),
        portraitRow("Portrait10_1", 840, 480, 2580, 2655),
        portraitRow("Portrait10_2", 3600, 600, 2535, 2655),
        portraitRow("Portrait10_3", 6600, 600, 2385, 2655),
        portraitRow("Portrait10_4", 9240, 600, 2385, 2655),

        numberRow("Label21", "1", 1680, 120),
        numberRow("Label22", "2", 4920, 120),
        numberRow("Label23", "3", 7560, 120),
        numberRow("Label24", "4", 10080, 120),
        numberRow("Label25", "1", 7800, 5160),
        numberRow("Label26", "2", 7800, 5640),
        numberRow("Label27", "3", 7800, 6120),
        numberRow("Label28", "4", 7800, 6600),

        {.name = "Frame2", .cls = kFrame, .x = 600, .y = 3600, .w = 10935, .h = 1215,
         .text = QStringLiteral("REPONSE"), .back = QColor(0x80, 0x80, 0xFF)},
        nameBoxRow("Text1", "Frame2", 360, 360),
        nameBoxRow("Text3", "Frame2", 3360, 360),
        nameBoxRow("Text4", "Frame2", 6240, 360),
        nameBoxRow("Text5", "Form1", 9360, 3960),

        roleListRow("Combo1", 5160),
        roleListRow("Combo2", 5160),
        roleListRow("Combo3", 5160),
        roleListRow("Combo4", 5160),
        roleListRow("Combo5", 5160),
        roleListRow("Combo10", 5640),
        roleListRow("Combo9", 5640),
        roleListRow("Combo8", 5640),
        roleListRow("Combo7", 5640),
        roleListRow("Combo6", 5640),
        roleListRow("Combo15", 6120),
        roleListRow("Combo14", 6120),
        roleListRow("Combo13", 6120),
        roleListRow("Combo12", 6120),
        roleListRow("Combo11", 6120),
        roleListRow("Combo20", 6600),
        roleListRow("Combo19", 6600),
        roleListRow("Combo18", 6600),
        roleListRow("Combo17", 6600),
        roleListRow("Combo16", 6600),

        markRow("Label1", "OK", 1680, 4920),
        markRow("Label2", "NON", 1680, 4920),
        markRow("Label3", "OK", 4800, 4920),
        markRow("Label4", "NON", 4800, 4920),
        markRow("Label5", "OK", 7320, 4920),
        markRow("Label6", "NON", 7320, 4920),
        markRow("Label7", "OK", 10080, 4920),
        markRow("Label8", "NON", 10080, 4920),
        markRow("Label13", "OK", 8280, 5160),
        markRow("Label14", "NON", 8280, 5160),
        markRow("Label15", "OK", 8280, 5640),
        markRow("Label16", "NON", 8280, 5640),
        markRow("Label17", "OK", 8280, 6120),
        markRow("Label18", "NON", 8280, 6120),
        markRow("Label19", "OK", 8280, 6600),
        markRow("Label20", "NON", 8280, 6600),

        validateRow("Command1", true),
        validateRow("Command2", false),
        validateRow("Command3", false),
        validateRow("Command4", false),
        validateRow("Command5", false),
        validateRow("Command7", false),
        validateRow("Command8", false),
        validateRow("Command9", false),
        validateRow("Command10", false),
        validateRow("Command11", false),

        nextPageRow("Image1"),
        nextPageRow("Image3"),
        nextPageRow("Image4"),
        nextPageRow("Image5"),
        nextPageRow("Image6"),
        nextPageRow("Image7"),
        nextPageRow("Image8"),
        nextPageRow("Image9"),
        nextPageRow("Image10"),

        {.name = "Text6", .cls = kTextBox, .x = 4680, .y = 7080, .w = 1935, .h = 375,
         .text = QStringLiteral("question suivante"), .back = kMagenta, .family = QStringLiteral("MS Sans Serif"),
         .points = 12, .bold = false, .framed = false, .visible = false},

        {.name = "Frame3", .cls = kFrame, .x = 9000, .y = 5280, .w = 2535, .h = 1215,
         .text = QStringLiteral("POINT")},
        {.name = "SOMME", .cls = kTextBox, .parent = "Frame3", .x = 240, .y = 360, .w = 615, .h = 375,
         .text = QStringLiteral("0"), .framed = true, .enabled = false},
        {.name = "Text7", .cls = kTextBox, .x = 10080, .y = 5640, .w = 495, .h = 375,
         .text = QStringLiteral("sur"), .back = QColor(0xC0, 0xC0, 0xC0), .framed = false},
        {.name = "somme2", .cls = kTextBox, .parent = "Frame3", .x = 1560, .y = 360, .w = 615, .h = 375,
         .text = QStringLiteral("0"), .framed = true, .enabled = false},

        {.name = "Command6", .cls = kButton, .x = 10920, .y = 7560, .w = 975, .h = 495,
         .text = QStringLiteral("information")},
        {.name = "Label31", .cls = kLabel, .x = 7800, .y = 7440, .w = 1335, .h = 375,
         .text = QStringLiteral(" QUITTER"), .fore = QColor(0xFF, 0x00, 0x00), .back = kYellow,
         .family = QStringLiteral("Perpetua Titling MT"), .points = 12, .bold = true, .framed = true},

        gradeRow("Label9", QStringLiteral("Très insuffisant"), 9600, 1215, 255),
        gradeRow("Label10", QStringLiteral("pas brillant du tout"), 9360, 1575, 375),
        gradeRow("Label12", QStringLiteral("pas mal"), 9840, 735, 255),
        gradeRow("Label29", QStringLiteral("BIEN"), 9480, 975, 375),
        gradeRow("Label30", QStringLiteral("TRES BIEN"), 9600, 1095, 255),
        gradeRow("Label11", QStringLiteral("VOUS ETES UN CHAMPION"), 9120, 2175, 375),
    };
    // Returned by reference to the single static table.
    return rows;
}

}  // namespace

// The tests share no window between them: each test function, and each data row, gets its own
// Fixture.
class QuizLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> f;

private slots:
    // A new Fixture before every run, and for every data row, so visibility or focus changed in
    // one run cannot leak into the next.
    void init() { f = std::make_unique<Fixture>(); }
    // Resetting destroys the fixture's windows before the next run starts.
    void cleanup() { f.reset(); }

    void everyControlAtCreation_data();
    void everyControlAtCreation();
    void noOtherControls();
    void window();
    void stacking_data();
    void stacking();
    void picturesAtTheirOwnSize_data();
    void picturesAtTheirOwnSize();
    void roleLists_data();
    void roleLists();
    void enterAddsNothingToARoleList_data();
    void enterAddsNothingToARoleList();
    void focusChainFollowsTabIndex();
    void startOpensPageOne();
    void tabCyclesPageOne();
    void shiftTabCyclesBack();
    void freeTextBoxesKeepTyping();
    void scoreBoxesTakeNothing();
    void labelsFramesAndPicturesTakeNoFocus_data();
    void labelsFramesAndPicturesTakeNoFocus();
    void paintedColours_data();
    void paintedColours();
};

void QuizLayoutTest::everyControlAtCreation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("picture");

    // One data row per table entry, named after the control.
    for (const Expected& e : quizControls())
        addRow(e);
}

void QuizLayoutTest::everyControlAtCreation()
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, framed);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, picture);

    Form& quiz = f->quiz();
    QWidget* w = quiz.control(name);
    // Stops with the control's name if the window has no control of that name.
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->objectName(), name);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), cls);
    // Checks the parent's object name, so a box placed in the wrong frame, or directly on the
    // window, is caught.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // Geometry is relative to the parent, as the table gives it.
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(shownText(w), text);
    // isVisibleTo ignores whether the window itself is shown. The quiz is never shown here, so
    // this reads only each control's own hidden flag.
    QCOMPARE(w->isVisibleTo(&quiz), visible);
    QCOMPARE(w->isEnabled(), enabled);

    // A picture label must hold a picture and draw no frame around it.
    if (picture) {
        auto* view = qobject_cast<QLabel*>(w);
        QVERIFY(!view->pixmap().isNull());
        QCOMPARE(view->frameShape(), QFrame::NoFrame);
    }

    // colourRoles picks the palette roles that paint this kind of widget's ground and text.
    const auto [backRole, foreRole] = colourRoles(w);
    const QPalette standard = QApplication::palette(w);
    // With no colour given, the text colour must equal the application palette's colour for this
    // widget's class.
    QCOMPARE(w->palette().color(QPalette::Active, foreRole), fore.isValid() ? fore : standard.color(QPalette::Active, foreRole));
    if (back.isValid()) {
        QCOMPARE(w->palette().color(QPalette::Active, backRole), back);
        // Without autoFillBackground a label or frame would not paint its palette ground, and the
        // colour set in the palette would never show.
        if (cls == kLabel || cls == kFrame)
            QVERIFY(w->autoFillBackground());
    } else if (cls == kFrame) {
        // The toolkit's ground, not the window's colour showing through.
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Active, backRole), QApplication::palette().color(QPalette::Active, backRole));
    } else if (cls != kLabel) {
        QCOMPARE(w->palette().color(QPalette::Active, backRole), standard.color(QPalette::Active, backRole));
    }

    // With no family set, the whole font (family, size and boldness) must stay the application's
    // default for the widget.
    if (family.isEmpty()) {
        QCOMPARE(w->font().family(), QApplication::font(w).family());
        QCOMPARE(w->font().pointSizeF(), QApplication::font(w).pointSizeF());
        QCOMPARE(w->font().bold(), QApplication::font(w).bold());
    } else {
        // The named font where this machine has it, else its installed stand-in.
        QCOMPARE(w->font().family(), keld::InstalledFonts().familyFor(family));
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
    }

    // Text labels, not pictures: framed means a border is drawn. They wrap and align left.
    if (auto* label = qobject_cast<QLabel*>(w); label && !picture) {
        QCOMPARE(label->frameShape() != QFrame::NoFrame, framed);
        QVERIFY(label->wordWrap());
        QVERIFY(label->alignment() & Qt::AlignLeft);
    }
    // Only controls expected to be plain text boxes have their frame flag compared.
    if (auto* box = qobject_cast<QLineEdit*>(w); box && cls == kTextBox)
        QCOMPARE(box->hasFrame(), framed);

    // Only text boxes, lists and buttons may take the focus. Labels, frames and pictures must not.
    const bool focusable = cls == kTextBox || cls == kList || cls == kButton;
    QCOMPARE(w->focusPolicy() != Qt::NoFocus, focusable);
}

// Nothing beyond the 121 controls: a stray control would cover others.
void QuizLayoutTest::noOtherControls()
{
    QStringList table;
    for (const Expected& e : quizControls())
        table << QString::fromLatin1(e.name);
    // Guards the table itself, so a row dropped or added by mistake is caught here.
    QCOMPARE(table.size(), 121);
    // Any named control outside the table fails the test.
    checkOnlyTableControls(f->quiz(), table);
}

void QuizLayoutTest::window()
{
    Form& quiz = f->quiz();
    QCOMPARE(quiz.objectName(), QStringLiteral("Form1"));
    QCOMPARE(quiz.windowTitle(), QStringLiteral("QUESTIONNAIRE HISTORIQUE"));
    QCOMPARE(quiz.palette().color(QPalette::Window), kMagenta);
    QVERIFY(quiz.autoFillBackground());
    QVERIFY(!quiz.windowIcon().isNull());
    // Created but not yet shown.
    QVERIFY(!quiz.isVisible());

    // Activating the quiz shows it maximised. normalGeometry keeps the size it returns to.
    activate(quiz);
    QVERIFY(quiz.isMaximized());
    QCOMPARE(quiz.normalGeometry(), QRect(81, 87, 759, 545));

    // showNormal is applied by the window manager asynchronously, hence the polling below.
    quiz.showNormal();
    QTRY_VERIFY(!quiz.isMaximized());
    QTRY_COMPARE(quiz.geometry(), QRect(81, 87, 759, 545));
    // Nothing moves or grows with the window, so "information" now reaches
    // past its right edge.
    QWidget* information = quiz.control(u"Command6");
    // Worked numbers at 15 twips per pixel, the scale the stacking figures below follow: Command6
    // spans 10920/15 = 728 to 728 + 975/15 = 793, while the normal window is 759 wide. Its left
    // edge is inside the window and its right edge is not.
    QCOMPARE(information->geometry(), twipsRect(10920, 7560, 975, 495));
    // Frame2 keeps its table geometry too, although it is 10935/15 = 729 pixels wide starting at
    // 40.
    QCOMPARE(quiz.control(u"Frame2")->geometry(), twipsRect(600, 3600, 10935, 1215));
    QVERIFY(quiz.rect().contains(information->geometry().topLeft()));
    QVERIFY(!quiz.rect().contains(information->geometry().topRight()));
}

void QuizLayoutTest::stacking_data()
{
    QTest::addColumn<QStringList>("shown");
    // Each row makes the listed controls visible, then asks which control is topmost at the given
    // point.
    QTest::addColumn<QPoint>("at");  // pixels on the window
    QTest::addColumn<QString>("topmost");

    // A point inside the shared VALIDER rectangle, 700 twips across and 240 down from its corner.
    const QPoint validate = twipsPoint(2400 + 700, 7200 + 240);
    const QStringList allValidate{"Command1", "Command2", "Command3", "Command4", "Command5",
                                  "Command7", "Command8", "Command9", "Command10", "Command11"};
    // With all ten shown, Command11 covers the rest. The pair rows below pin each neighbour's
    // order.
    QTest::newRow("VALIDER: all ten") << allValidate << validate << "Command11";
    QTest::newRow("VALIDER: page 2 above page 1") << QStringList{"Command1", "Command2"} << validate << "Command2";
    QTest::newRow("VALIDER: page 6 above page 5") << QStringList{"Command1", "Command5", "Command7"} << validate
                                                  << "Command7";
    QTest::newRow("VALIDER: page 9 above page 8") << QStringList{"Command9", "Command10"} << validate << "Command10";

    // A point 240 twips into the shared next-page square.
    const QPoint next = twipsPoint(5400 + 240, 7560 + 240);
    QTest::newRow("next page: all nine")
        << QStringList{"Image1", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10"}
        << next << "Image10";
    QTest::newRow("next page: 3 above 1") << QStringList{"Image1", "Image3"} << next << "Image3";
    QTest::newRow("next page: 6 above 5") << QStringList{"Image5", "Image6"} << next << "Image6";
    QTest::newRow("next page: 9 above 8") << QStringList{"Image8", "Image9"} << next << "Image9";

    // A point 150 twips below the top of row 1, inside all five of its lists.
    QTest::newRow("row 1 lists") << QStringList{"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"}
                                 << twipsPoint(3000, 5160 + 150) << "Combo5";
    QTest::newRow("row 1: set B above set A") << QStringList{"Combo1", "Combo2"} << twipsPoint(3000, 5160 + 150)
                                              << "Combo2";
    QTest::newRow("row 2 lists") << QStringList{"Combo6", "Combo7", "Combo8", "Combo9", "Combo10"}
                                 << twipsPoint(3000, 5640 + 150) << "Combo10";
    QTest::newRow("row 3 lists") << QStringList{"Combo11", "Combo12", "Combo13", "Combo14", "Combo15"}
                                 << twipsPoint(3000, 6120 + 150) << "Combo15";
    QTest::newRow("row 4 lists") << QStringList{"Combo16", "Combo17", "Combo18", "Combo19", "Combo20"}
                                 << twipsPoint(3000, 6600 + 150) << "Combo20";

    QTest::newRow("name marks slot 1") << QStringList{"Label1", "Label2"} << twipsPoint(1680 + 150, 4920 + 90) << "Label2";
    QTest::newRow("name marks slot 4") << QStringList{"Label7", "Label8"} << twipsPoint(10080 + 150, 4920 + 90) << "Label8";
    QTest::newRow("role marks row 1") << QStringList{"Label13", "Label14"} << twipsPoint(8280 + 150, 5160 + 90) << "Label14";
    QTest::newRow("role marks row 4") << QStringList{"Label19", "Label20"} << twipsPoint(8280 + 150, 6600 + 90) << "Label20";

    // A point that lies inside all six grade labels.
    const QPoint grade = twipsPoint(10000, 6700);
    // With the top label removed row by row, the next one must show, giving the full order
    // Label30, Label29, Label12, Label11, Label10, Label9.
    QTest::newRow("grades: all six") << QStringList{"Label9", "Label10", "Label11", "Label12", "Label29", "Label30"}
                                     << grade << "Label30";
    QTest::newRow("grades: BIEN next") << QStringList{"Label9", "Label10", "Label11", "Label12", "Label29"} << grade
                                       << "Label29";
    QTest::newRow("grades: pas mal next") << QStringList{"Label9", "Label10", "Label11", "Label12"} << grade
                                          << "Label12";
    QTest::newRow("grades: champion next") << QStringList{"Label9", "Label10", "Label11"} << grade << "Label11";
    QTest::newRow("grades: pas brillant last but one") << QStringList{"Label9", "Label10"} << grade << "Label10";

    // Text5, a window child, is above Frame2 where they overlap.
    QTest::newRow("Text5 above Frame2") << QStringList{} << twipsPoint(9360 + 150, 3960 + 150) << "Text5";
    // 60 twips left of Text5 is still inside Frame2, which spans 600 to 11535.
    QTest::newRow("Frame2 around Text5") << QStringList{} << twipsPoint(9360 - 60, 3960 + 150) << "Frame2";
    // Text7 ends at pixel column 704, where somme2 begins.
    QTest::newRow("Text7 over somme2's first column") << QStringList{} << QPoint(704, 385) << "Text7";
    QTest::newRow("somme2 after Text7") << QStringList{} << QPoint(705, 385) << "somme2";
    // SOMME's window position is Frame3's corner plus its own offset: 9000 + 240 and 5280 + 360.
    QTest::newRow("SOMME inside Frame3") << QStringList{} << twipsPoint(9240 + 150, 5640 + 150) << "SOMME";

    // Portrait3_2 runs from row 360/15 = 24 to (360 + 3405)/15 − 1 = 250. Frame2 starts at row
    // 3600/15 = 240, so rows 240 to 250 show the frame.
    QTest::newRow("Frame2 over Portrait3_2's bottom") << QStringList{"Portrait3_2"} << QPoint(266, 240) << "Frame2";
    QTest::newRow("Portrait3_2 above the frame") << QStringList{"Portrait3_2"} << QPoint(266, 239) << "Portrait3_2";

    // Label21 covers rows 120/15 = 8 to 24 and columns 112 to 136. Portrait3_1 starts at row
    // 360/15 = 24, so only row 24 is shared, and the label is on top there.
    QTest::newRow("Label21 over Portrait3_1") << QStringList{"Portrait3_1"} << QPoint(115, 24) << "Label21";
    QTest::newRow("Portrait3_1 under Label21") << QStringList{"Portrait3_1"} << QPoint(115, 25) << "Portrait3_1";
    QTest::newRow("Label21 over Portrait4_1") << QStringList{"Portrait4_1"} << QPoint(115, 24) << "Label21";
    QTest::newRow("Label21 over Portrait5_1") << QStringList{"Portrait5_1"} << QPoint(115, 24) << "Label21";
    // Label22 covers columns 4920/15 = 328 to 352, inside Portrait3_2's 248 to 425.
    QTest::newRow("Label22 over Portrait3_2") << QStringList{"Portrait3_2"} << QPoint(330, 24) << "Label22";
    QTest::newRow("Label22 over Portrait5_2") << QStringList{"Portrait5_2"} << QPoint(330, 24) << "Label22";
    // Label23 starts at column 504, and Portrait7_3 starts at row 24 like the others.
    QTest::newRow("Label23 over Portrait7_3") << QStringList{"Portrait7_3"} << QPoint(510, 24) << "Label23";
    QTest::newRow("Portrait7_3 under Label23") << QStringList{"Portrait7_3"} << QPoint(510, 25) << "Portrait7_3";
    QTest::newRow("Label24 over Portrait5_4") << QStringList{"Portrait5_4"} << QPoint(680, 24) << "Label24";

    // Portrait5_1 spans columns 72 to 242, Portrait5_2 begins at 240.
    QTest::newRow("Portrait5_2 over Portrait5_1") << QStringList{"Portrait5_1", "Portrait5_2"} << QPoint(240, 100)
                                                  << "Portrait5_2";
    QTest::newRow("Portrait5_1 left of the overlap") << QStringList{"Portrait5_1", "Portrait5_2"} << QPoint(239, 100)
                                                     << "Portrait5_1";

    // The name marks end on row 344, where the row-1 lists begin.
    QTest::newRow("Combo1 over Label1's bottom row") << QStringList{"Label1", "Combo1"} << QPoint(115, 344) << "Combo1";
    QTest::newRow("Label1 above Combo1") << QStringList{"Label1", "Combo1"} << QPoint(115, 343) << "Label1";
    // Label6 starts at column 7320/15 = 488, still over the lists, which end at (240 + 7455)/15 −
    // 1 = 512.
    QTest::newRow("Combo5 over Label6's bottom row") << QStringList{"Label6", "Combo5"} << QPoint(495, 344) << "Combo5";
    // Label8 starts at column 10080/15 = 672, past the lists' last column, so nothing covers it.
    QTest::newRow("Label8 beside the lists") << QStringList{"Label8", "Combo20"} << QPoint(680, 344) << "Label8";
}

void QuizLayoutTest::stacking()
{
    QFETCH(QStringList, shown);
    QFETCH(QPoint, at);
    QFETCH(QString, topmost);

    Form& quiz = f->quiz();
    // Most overlapping controls are hidden at creation, so only the ones a row names are revealed.
    for (const QString& name : shown)
        quiz.control(name)->setVisible(true);
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    // controlNameAt reports the control at a window point, so this reads the real stacking order
    // rather than the table's.
    QCOMPARE(controlNameAt(quiz, at), topmost);
}

void QuizLayoutTest::picturesAtTheirOwnSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pictureSize");

    // Pixel sizes equal the table's twips divided by 15. For example, Portrait1_1's 2220 × 2655
    // twips gives 148 × 177.
    const struct {
        const char* name;
        int w, h;
    } portraits[] = {
        {"Portrait1_1", 148, 177},  {"Portrait1_2", 171, 177},  {"Portrait1_3", 148, 177},
        {"Portrait1_4", 167, 177},  {"Portrait2_1", 136, 177},  {"Portrait2_2", 135, 177},
        {"Portrait2_3", 165, 177},  {"Portrait2_4", 138, 177},  {"Portrait3_1", 164, 177},
        {"Portrait3_2", 177, 227},  {"Portrait3_3", 137, 177},  {"Portrait3_4", 140, 177},
        {"Portrait4_1", 171, 177},  {"Portrait4_2", 177, 176},  {"Portrait4_3", 147, 177},
        {"Portrait4_4", 177, 152},  {"Portrait5_1", 171, 177},  {"Portrait5_2", 176, 177},
        {"Portrait5_3", 132, 177},  {"Portrait5_4", 125, 177},  {"Portrait6_1", 140, 177},
        {"Portrait6_2", 158, 177},  {"Portrait6_3", 164, 177},  {"Portrait6_4", 154, 177},
        {"Portrait7_1", 131, 177},  {"Portrait7_2", 161, 177},  {"Portrait7_3", 177, 165},
        {"Portrait7_4", 143, 177},  {"Portrait8_1", 177, 118},  {"Portrait8_2", 115, 177},
        {"Portrait8_3", 91, 177},   {"Portrait8_4", 177, 170},  {"Portrait9_1", 169, 177},
        {"Portrait9_2", 140, 177},  {"Portrait9_3", 153, 177},  {"Portrait9_4", 154, 177},
        {"Portrait10_1", 172, 177}, {"Portrait10_2", 169, 177}, {"Portrait10_3", 159, 177},
        {"Portrait10_4", 159, 177},
    };
    for (const auto& p : portraits)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.w, p.h);
    // The next-page pictures are 480 twips square, which is 32 pixels.
    for (const char* image : {"Image1", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10"})
        QTest::newRow(image) << QString::fromLatin1(image) << QSize(32, 32);
}

void QuizLayoutTest::picturesAtTheirOwnSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, pictureSize);

    auto* view = f->quizControl<QLabel>(name);
    QCOMPARE(view->pixmap().size(), pictureSize);
    // The view is exactly the picture's size, and with no scaling the picture is neither stretched
    // nor cropped.
    QCOMPARE(view->size(), pictureSize);
    QVERIFY(!view->hasScaledContents());

    // Shown pixel for pixel: the view's corners carry the picture's corners.
    const QImage picture = view->pixmap().toImage();
    // The portraits are hidden at creation, so the view is shown before grabbing it.
    view->setVisible(true);
    const QImage shown = view->grab().toImage();
    QCOMPARE(shown.size(), pictureSize);
    for (const QPoint corner : {QPoint(0, 0), QPoint(pictureSize.width() - 1, 0), QPoint(0, pictureSize.height() - 1),
                                QPoint(pictureSize.width() - 1, pictureSize.height() - 1)}) {
        // Only opaque corners are compared. A transparent corner shows whatever is behind the
        // picture.
        if (qAlpha(picture.pixel(corner)) == 255)
            QCOMPARE(QColor(shown.pixel(corner)), QColor(picture.pixel(corner)));
    }
}

// Each column of lists uses one role set across all four rows. Row 1 runs Combo1 to Combo5 for
// sets A to E, while rows 2 to 4 run backwards, for example Combo10 down to Combo6 for A to E.
void QuizLayoutTest::roleLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("firstItem");

    using keld::RoleSet;
    const QString a = QStringLiteral(
        "Président de la république française de 1913 à 1920 restaure la confiance de la monnaie en 1926-1928");
    const QString b = QStringLiteral(
        "Lance l'appel du 18/06/1940, fonde la 5ème République en 1958 et  en devient le 1er président");
    const QString c = QStringLiteral("Président du soviet de St Pétersbourg en 1905 et en 1917");
    const QString d = QStringLiteral("Président de la république français de 1974 à 1981");
    const QString e = QStringLiteral("1er président de la C.E.C.A");
    const struct {
        const char* name;
        RoleSet set;
        QString first;
    } lists[] = {
        {"Combo1", RoleSet::A, a},  {"Combo10", RoleSet::A, a}, {"Combo15", RoleSet::A, a}, {"Combo20", RoleSet::A, a},
        {"Combo2", RoleSet::B, b},  {"Combo9", RoleSet::B, b},  {"Combo14", RoleSet::B, b}, {"Combo19", RoleSet::B, b},
        {"Combo3", RoleSet::C, c},  {"Combo8", RoleSet::C, c},  {"Combo13", RoleSet::C, c}, {"Combo18", RoleSet::C, c},
        {"Combo4", RoleSet::D, d},  {"Combo7", RoleSet::D, d},  {"Combo12", RoleSet::D, d}, {"Combo17", RoleSet::D, d},
        {"Combo5", RoleSet::E, e},  {"Combo6", RoleSet::E, e},  {"Combo11", RoleSet::E, e}, {"Combo16", RoleSet::E, e},
    };
    for (const auto& l : lists)
        QTest::newRow(l.name) << QString::fromLatin1(l.name) << static_cast<int>(l.set) << l.first;
}

void QuizLayoutTest::roleLists()
{
    QFETCH(QString, name);
    QFETCH(int, set);
    QFETCH(QString, firstItem);

    auto* list = f->quizControl<QComboBox>(name);
    // roleItems gives a set's items as the program defines them, so the list must hold them in the
    // same order.
    const auto items = keld::roleItems(static_cast<keld::RoleSet>(set));
    // Every list and every set holds exactly eight items.
    QCOMPARE(list->count(), 8);
    QCOMPARE(static_cast<int>(items.size()), 8);
    QCOMPARE(list->itemText(0), firstItem);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(list->itemText(i), keld::toQString(items[static_cast<std::size_t>(i)]));
    // The list shows "FONCTION" in its edit field, although the word is not its first item.
    QCOMPARE(list->currentText(), QStringLiteral("FONCTION"));
    QVERIFY(list->isEditable());
}

// Enter in a list's edit field neither adds what was typed to the list nor
// replaces an item with it, nor checks the page: the typing stays in the field.
void QuizLayoutTest::enterAddsNothingToARoleList_data()
{
    QTest::addColumn<QString>("list");
    // An empty typed value means the field is clicked but not typed into, so Enter is pressed on
    // the placeholder.
    QTest::addColumn<QString>("typed");  // empty: the placeholder left as it is
    QTest::addColumn<QString>("key");
    const QString ownRole = QStringLiteral("Roi de France en 1789");
    const QString firstItem = QStringLiteral(
        "Président de la république française de 1913 à 1920 restaure la confiance de la monnaie en 1926-1928");
    QTest::newRow("own words, Enter") << "Combo1" << ownRole << "Enter";
    QTest::newRow("own words, keypad Enter") << "Combo10" << ownRole << "KeypadEnter";
    // Typing the words of an existing item must not select it, move it or add a duplicate.
    QTest::newRow("an item's words, Enter") << "Combo15" << firstItem << "Enter";
    QTest::newRow("an item's words, keypad Enter") << "Combo20" << firstItem << "KeypadEnter";
    QTest::newRow("placeholder, Enter") << "Combo1" << "" << "Enter";
    QTest::newRow("placeholder, keypad Enter") << "Combo20" << "" << "KeypadEnter";
}

void QuizLayoutTest::enterAddsNothingToARoleList()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    Form& quiz = f->openQuiz();
    auto* role = f->quizControl<QComboBox>(list);
    QStringList items;
    for (int i = 0; i < role->count(); ++i)
        items << role->itemText(i);
    QCOMPARE(items.size(), 8);

    // Clicking into the edit field puts the focus there, so the key press below goes to it.
    click(role->lineEdit());
    if (!typed.isEmpty()) {
        // Ctrl+A selects the placeholder, so the typed words replace "FONCTION" instead of being
        // added after it.
        press(&quiz, Qt::Key_A, Qt::ControlModifier);
        typeText(role->lineEdit(), typed);
    }
    const QString shown = typed.isEmpty() ? QStringLiteral("FONCTION") : typed;
    QCOMPARE(role->lineEdit()->text(), shown);
    pressNamed(&quiz, key);

    QStringList after;
    for (int i = 0; i < role->count(); ++i)
        after << role->itemText(i);
    // By default an editable QComboBox adds the edited text as an item when Enter is pressed, so
    // an unchanged list shows the program turned that off.
    QCOMPARE(after, items);
    QCOMPARE(role->lineEdit()->text(), shown);
    QCOMPARE(role->currentText(), shown);
    // Enter must leave the focus in the list, not move it to VALIDER or elsewhere.
    QCOMPARE(focusedControl(quiz), list);
    // VALIDER is still enabled, so Enter did not run the page check.
    QVERIFY(f->quizControl(u"Command1")->isEnabled());
}

// Every control that can take the focus, in tab index order.
void QuizLayoutTest::focusChainFollowsTabIndex()
{
    // Every focusable control, hidden or not, in the order the Tab chain visits them starting from
    // Command1.
    const QStringList expected{
        "Command1", "Text4",   "SOMME",   "Command2", "Text6",   "Command3", "Command4", "Command5", "Command6",
        "Text1",    "Text3",   "Text5",   "Command7", "Command8", "Command9", "Combo1",  "somme2",  "Text7",
        "Combo2",   "Combo3",  "Combo4",  "Combo5",   "Command10", "Command11", "Combo6", "Combo7", "Combo8",
        "Combo9",   "Combo10", "Combo11", "Combo12",  "Combo13", "Combo14",  "Combo15", "Combo16", "Combo17",
        "Combo18",  "Combo19", "Combo20"};
    Form& quiz = f->quiz();
    QWidget* first = quiz.control(u"Command1");
    QStringList chain;
    QWidget* w = first;
    do {
        // Widgets that cannot take Tab focus are passed over.
        if (w->focusPolicy() & Qt::TabFocus) {
            // owningControl maps an inner part, such as a list's edit field, to its control.
            // Consecutive entries for the same control are merged so each control appears once.
            QWidget* owner = owningControl(quiz, w);
            if (owner && (chain.isEmpty() || chain.last() != owner->objectName()))
                chain << owner->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

void QuizLayoutTest::startOpensPageOne()
{
    Form& quiz = f->openQuiz();
    // Opening the quiz hides the instructions window.
    QVERIFY(!f->windows->instructions().isVisible());
    QVERIFY(quiz.isVisible());
    QVERIFY(quiz.isMaximized());

    const QStringList shown{"Frame2", "Text1", "Text3", "Text4", "Text5", "Label21", "Label22", "Label23",
                            "Label24", "Label25", "Label26", "Label27", "Label28", "Frame3", "SOMME", "Text7",
                            "somme2", "Command1", "Command6", "Label31", "Combo1", "Combo10", "Combo15",
                            "Combo20", "Portrait1_1", "Portrait1_2", "Portrait1_3", "Portrait1_4"};
    QStringList visible;
    for (QWidget* w : quiz.findChildren<QWidget*>()) {
        // Keeps only named controls themselves, not their inner parts, and only those actually on
        // screen.
        if (owningControl(quiz, w) == w && w->isVisible())
            visible << w->objectName();
    }
    visible.sort();
    QStringList expected = shown;
    expected.sort();
    QCOMPARE(visible, expected);

    for (const char* list : {"Combo1", "Combo10", "Combo15", "Combo20"})
        QCOMPARE(f->quizControl<QComboBox>(QString::fromLatin1(list))->currentText(), QStringLiteral("FONCTION"));
    for (const char* box : {"Text1", "Text3", "Text4", "Text5"})
        QVERIFY(f->quizControl<QLineEdit>(QString::fromLatin1(box))->text().isEmpty());
    QCOMPARE(f->quizControl<QLineEdit>(u"SOMME")->text(), QStringLiteral("0"));
    QCOMPARE(f->quizControl<QLineEdit>(u"somme2")->text(), QStringLiteral("0"));
    // Polled, because the focus arrives only after the window has been shown and activated.
    QTRY_COMPARE(focusedControl(quiz), QStringLiteral("Command1"));
}

void QuizLayoutTest::tabCyclesPageOne()
{
    Form& quiz = f->openQuiz();
    QTRY_COMPARE(focusedControl(quiz), QStringLiteral("Command1"));
    // On page 1 only eleven controls take Tab: hidden ones and the disabled score boxes are
    // skipped. Twelve presses therefore go round once and reach Text4 again.
    const QStringList expected{"Text4", "Command6", "Text1", "Text3", "Text5", "Combo1",
                               "Text7", "Combo10", "Combo15", "Combo20", "Command1", "Text4"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Keys go to whatever holds the focus now, just as a user's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl(quiz);
    }
    QCOMPARE(visited, expected);
}

void QuizLayoutTest::shiftTabCyclesBack()
{
    Form& quiz = f->openQuiz();
    QTRY_COMPARE(focusedControl(quiz), QStringLiteral("Command1"));
    // The same eleven controls, visited in reverse, wrapping from Command1 back to Combo20.
    const QStringList expected{"Combo20", "Combo15", "Combo10", "Text7", "Combo1",  "Text5",
                               "Text3",   "Text1",   "Command6", "Text4", "Command1", "Combo20"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        visited << focusedControl(quiz);
    }
    QCOMPARE(visited, expected);
}

// "sur" and "question suivante" are ordinary text boxes: what the learner
// types stays, and the shown "question suivante" joins the Tab cycle.
void QuizLayoutTest::freeTextBoxesKeepTyping()
{
    Form& quiz = f->openQuiz();
    auto* sur = f->quizControl<QLineEdit>(u"Text7");
    auto* next = f->quizControl<QLineEdit>(u"Text6");

    // Clicking near the right end puts the cursor after the existing text.
    QTest::mouseClick(sur, Qt::LeftButton, Qt::NoModifier, QPoint(sur->width() - 2, sur->height() / 2));
    QCOMPARE(focusedControl(quiz), QStringLiteral("Text7"));
    QTest::keyClick(sur, Qt::Key_End);
    QTest::keyClicks(sur, QStringLiteral(" moi"));
    // Tab from Text7 goes to Combo10, the next shown control in the chain.
    QTest::keyClick(sur, Qt::Key_Tab);
    QCOMPARE(focusedControl(quiz), QStringLiteral("Combo10"));
    QCOMPARE(sur->text(), QStringLiteral("sur moi"));

    // Text6 is hidden at creation. Once shown, it must take its place in the Tab cycle.
    next->setVisible(true);
    f->quizControl<QWidget>(u"Text4")->setFocus();
    // From Text4, the disabled SOMME and the hidden Command2 are skipped, so Tab reaches Text6.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedControl(quiz), QStringLiteral("Text6"));
    QTest::keyClick(next, Qt::Key_End);
    QTest::keyClicks(next, QStringLiteral(" 2"));
    // Command3 to Command5 are hidden, so Tab continues to Command6.
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(focusedControl(quiz), QStringLiteral("Command6"));
    QCOMPARE(next->text(), QStringLiteral("question suivante 2"));
    QCOMPARE(sur->text(), QStringLiteral("sur moi"));
}

void QuizLayoutTest::scoreBoxesTakeNothing()
{
    Form& quiz = f->openQuiz();
    QTRY_COMPARE(focusedControl(quiz), QStringLiteral("Command1"));
    // Both score boxes are disabled at creation.
    for (const char16_t* name : {u"SOMME", u"somme2"}) {
        auto* box = f->quizControl<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        // Keys are sent straight to the box. A disabled box ignores them and keeps "0".
        QTest::keyClicks(box, QStringLiteral("12"));
        QCOMPARE(box->text(), QStringLiteral("0"));
        // Clicking a disabled box leaves the focus on VALIDER.
        QCOMPARE(focusedControl(quiz), QStringLiteral("Command1"));
    }
}

void QuizLayoutTest::labelsFramesAndPicturesTakeNoFocus_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Portrait1_1", "Portrait1_4", "Label21", "Label28", "Frame2", "Frame3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void QuizLayoutTest::labelsFramesAndPicturesTakeNoFocus()
{
    QFETCH(QString, name);
    Form& quiz = f->openQuiz();
    auto* text1 = f->quizControl<QLineEdit>(u"Text1");
    // The focus is placed in a known box first, so any click that takes the focus would show as a
    // change.
    text1->setFocus();
    QCOMPARE(focusedControl(quiz), QStringLiteral("Text1"));

    QWidget* target = quiz.control(name);
    // A frame is clicked on its own surface, away from the boxes it holds.
    const QPoint at = qobject_cast<QGroupBox*>(target) ? QPoint(8, target->height() - 6) : target->rect().center();
    // Makes sure the click really lands on the target, not on a control covering it.
    QCOMPARE(controlNameAt(quiz, target->mapTo(&quiz, at)), name);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(focusedControl(quiz), QStringLiteral("Text1"));
    QVERIFY(quiz.isVisible());
}

// What the learner sees on page 1, read back from the painted window.
void QuizLayoutTest::paintedColours_data()
{
    QTest::addColumn<QPoint>("at");  // pixels on the window
    QTest::addColumn<QColor>("colour");

    // A spot on the bare window, clear of every control shown on page 1.
    QTest::newRow("window background") << QPoint(10, 100) << kMagenta;
    // Right of the caption, above the line the style draws round the boxes.
    QTest::newRow("answer frame") << QPoint(700, 243) << QColor(0x80, 0x80, 0xFF);
    // Text1's window position is Frame2's corner plus its own offset, 600 + 360 and 3600 + 360.
    // The point sits 90 twips inside its bottom-right corner.
    QTest::newRow("name box slot 1") << twipsPoint(960 + 1935 - 90, 3960 + 375 - 90) << QColor(Qt::white);
    QTest::newRow("name box slot 4, over the frame") << twipsPoint(9360 + 1935 - 90, 3960 + 375 - 90)
                                                     << QColor(Qt::white);
    // (672, 376) is Text7's corner: 10080/15 and 5640/15.
    QTest::newRow("sur") << QPoint(672 + 31, 376 + 23) << QColor(0xC0, 0xC0, 0xC0);
    // (520, 496) is the QUITTER label's corner: 7800/15 and 7440/15.
    QTest::newRow("QUITTER") << QPoint(520 + 86, 496 + 22) << kYellow;
    // An invalid colour selects the portrait branch, which checks against the picture instead of a
    // fixed colour.
    QTest::newRow("portrait slot 1 lies where drawn") << QPoint(80, 40) << QColor();
}

void QuizLayoutTest::paintedColours()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    Form& quiz = f->openQuiz();
    // The grab of the whole window includes every child as it is drawn on screen.
    const QImage shot = quiz.grab().toImage();
    keepForLooking(quiz, QStringLiteral("quiz-page1"));
    if (colour.isValid()) {
        QCOMPARE(QColor(shot.pixel(at)), colour);
    } else {
        // A portrait shows its own picture, not the window behind it.
        auto* portrait = f->quizControl<QLabel>(u"Portrait1_1");
        // The window point is mapped into the portrait so the same pixel of its own picture can be
        // read.
        const QPoint inside = portrait->mapFrom(&quiz, at);
        QCOMPARE(QColor(shot.pixel(at)), QColor(portrait->pixmap().toImage().pixel(inside)));
    }
}

QTEST_MAIN(QuizLayoutTest)
#include "test_quiz_layout.moc"
