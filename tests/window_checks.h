#pragma once
// Shared by the tests of the windows: one row of a control's look and state as
// the learner meets it, which control lies at a spot or holds the focus, and
// mouse and keyboard input delivered through the window as the windowing
// system delivers it (so that a click lands on whatever lies topmost at that
// spot, and a key on the focus).

#include "fixture.h"
#include "forms/fonts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QWindow>

#include <span>

namespace keld::test {

// Twips to pixels, worked out here rather than through the builder's helper.
inline QRect twipsRect(int x, int y, int w, int h) { return {x / 15, y / 15, w / 15, h / 15}; }
inline QPoint twipsPoint(int x, int y) { return {x / 15, y / 15}; }

// What a control shows: caption, typed text, the list's text or a frame's title.
inline QString shownText(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->currentText();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    return {};
}

// The palette roles a control paints its ground and its text with.
inline std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return {QPalette::Button, QPalette::ButtonText};
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return {QPalette::Base, QPalette::Text};
    return {QPalette::Window, QPalette::WindowText};
}

// The control a widget is or belongs to: itself, or the nearest control that
// holds it (a list's edit field belongs to its list, a box to its frame).
inline QWidget* owningControl(const Form& form, QWidget* w)
{
    for (; w && w != &form; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && form.control(w->objectName()) == w)
            return w;
    }
    return nullptr;
}

inline QString controlNameAt(const Form& form, QPoint at)
{
    QWidget* w = owningControl(form, form.childAt(at));
    return w ? w->objectName() : QString();
}

inline QString focusedControl(const Form& form)
{
    QWidget* w = owningControl(form, QApplication::focusWidget());
    return w ? w->objectName() : QString();
}

// Every widget in the window is a control its table names, or one of the
// parts Qt builds inside such a control (a list's edit field, view and
// drop-down, a frame's contents): anything else would cover or crowd what the
// learner is meant to see. Each control of the table is there once.
inline void checkOnlyTableControls(const Form& form, QStringList table)
{
    QStringList found;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QWidget* control = owningControl(form, w);
        if (!control || !table.contains(control->objectName())) {
            QFAIL(qPrintable(QStringLiteral("a %1 \"%2\" at %3,%4 %5x%6 in %7 belongs to no control of the table")
                                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                 .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                 .arg(w->parentWidget()->objectName())));
        }
        if (control == w)
            found << w->objectName();
    }
    found.sort();
    table.sort();
    QCOMPARE(found, table);
}

// Where KELD_GRAB_DIR names a folder, the window or control as painted is left
// there to be looked at, one picture per scale; ordinary runs write nothing.
inline void keepForLooking(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELD_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("%1-x%2.png").arg(name).arg(w.devicePixelRatioF()));
    QVERIFY2(w.grab().save(file), qPrintable(file));
}

// A left click at the middle of `w`, sent to its window at that spot.
inline void clickOn(const QWidget* w)
{
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

// A left click at a spot of a window's client area.
inline void clickAt(QWidget* window, QPoint at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// A key pressed and released while `window` is the window in use.
inline void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Typing at the keyboard while `window` is the window in use.
inline void type(QWidget* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// Keys named as in the tables: "Tab", "Backtab" (Shift+Tab), "Space",
// "Enter" (the main keyboard's), "KeypadEnter", "Escape".
inline void pressNamed(QWidget* window, const QString& name)
{
    if (name == u"Tab")
        press(window, Qt::Key_Tab);
    else if (name == u"Backtab")
        press(window, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (name == u"Space")
        press(window, Qt::Key_Space);
    else if (name == u"Enter")
        press(window, Qt::Key_Return);
    else if (name == u"KeypadEnter")
        press(window, Qt::Key_Enter, Qt::KeypadModifier);
    else if (name == u"Escape")
        press(window, Qt::Key_Escape);
    else
        QFAIL(qPrintable(QStringLiteral("unknown key ") + name));
}

// One control of a window as its table gives it: place and size in twips,
// text, font, colours and state at creation.
struct ControlRow {
    const char* name;
    QRect twips;
    QString text = {};
    QString family = {};  // empty: the toolkit's default font
    double points = 0;
    bool bold = false;
    QColor fore = {};     // invalid: the toolkit's colour
    QColor back = {};     // invalid: the toolkit's colour
    bool visible = true;
    bool enabled = true;
    bool focus = false;
    QSize picture = {};   // invalid: no picture
};

// A layout table, one row per control, for checkLayoutRow.
inline void addLayoutRows(std::span<const ControlRow> rows)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<QSize>("picture");
    for (const ControlRow& r : rows) {
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.twips << r.text << r.family << r.points << r.bold
                              << r.fore << r.back << r.visible << r.enabled << r.focus << r.picture;
    }
}

inline QStringList controlNames(std::span<const ControlRow> rows)
{
    QStringList names;
    for (const ControlRow& r : rows)
        names << QString::fromLatin1(r.name);
    return names;
}

// Checks the current row of a layout table against `form`, freshly built.
inline void checkLayoutRow(const Form& form)
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, focus);
    QFETCH(QSize, picture);

    const QWidget* w = form.control(name);
    QVERIFY2(w, qPrintable(QStringLiteral("no control ") + name));
    QVERIFY(w->parentWidget() == &form);
    QCOMPARE(w->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(shownText(w), text);

    if (family.isEmpty()) {
        QVERIFY2(!w->testAttribute(Qt::WA_SetFont), "a font of its own where the default is expected");
    } else {
        // The named font where this machine has it, else its installed stand-in.
        QCOMPARE(w->font().family(), keld::InstalledFonts().familyFor(family));
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        QVERIFY(!w->font().italic());
    }

    // A picture has no colours: the window's ground shows around and through it.
    if (!picture.isValid()) {
        const auto [backRole, foreRole] = colourRoles(w);
        const QPalette standard = QApplication::palette(w);
        QCOMPARE(w->palette().color(QPalette::Active, foreRole),
                 fore.isValid() ? fore : standard.color(QPalette::Active, foreRole));
        QCOMPARE(w->palette().color(QPalette::Active, backRole),
                 back.isValid() ? back : standard.color(QPalette::Active, backRole));
        if (back.isValid() && qobject_cast<const QLabel*>(w))
            QVERIFY2(w->autoFillBackground(), "a label paints its own ground");
    } else {
        QVERIFY(!w->autoFillBackground());
    }

    QCOMPARE(!w->isHidden(), visible);
    QCOMPARE(w->isEnabled(), enabled);
    // Disabled boxes keep their policy but can take the focus no more than labels.
    QCOMPARE(w->isEnabled() && (w->focusPolicy() & Qt::TabFocus), focus);
    QCOMPARE(w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus), focus);

    if (picture.isValid()) {
        auto* view = qobject_cast<const QLabel*>(w);
        QVERIFY(view);
        const QPixmap shown = view->pixmap();
        QVERIFY2(!shown.isNull(), "the picture did not load");
        QCOMPARE(shown.size(), picture);
        QCOMPARE(w->size(), picture);
        QVERIFY(!view->hasScaledContents());
    }
}

// Caption, ground, client area, icon and controls (those of its table and no
// other) of a freshly built window; then, enlarged, the controls stay put and
// the ground fills the added area.
inline void checkWindow(Form& form, const QString& caption, QRect twips, QColor ground,
                        std::span<const ControlRow> table)
{
    QVERIFY(!form.isVisible());
    checkOnlyTableControls(form, controlNames(table));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.palette().color(QPalette::Window), ground);
    QVERIFY(form.autoFillBackground());
    QCOMPARE(form.geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(form.windowState(), Qt::WindowNoState);
    QVERIFY2(!form.windowIcon().isNull(), "the window icon did not load");
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    const QImage programIcon = QIcon(QStringLiteral(":/assets/icons/quiz.ico")).pixmap(32, 32).toImage();
    QVERIFY2(form.windowIcon().pixmap(32, 32).toImage() != programIcon, "the program's icon instead of its own");

    std::vector<std::pair<QWidget*, QRect>> before;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before.emplace_back(child, child->geometry());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(form.size() * 2);
    for (const auto& [child, place] : before)
        QCOMPARE(child->geometry(), place);
    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), ground);
    form.hide();
}

}  // namespace keld::test
