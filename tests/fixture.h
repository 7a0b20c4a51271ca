#pragma once
// Shared by the test programs: a fresh set of windows per test, whose "end
// the program" is recorded instead of ending the test's event loop.

#include "app/program.h"
#include "app/windows.h"
#include "forms/utf8.h"
#include "forms/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace keld::test {

// A left click in the middle of a widget, as the learner's mouse gives it.
inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Shows a window and makes it the one in use, so that keys reach it. A window
// that never becomes active ends the run: nothing typed after it would land.
inline void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("window \"%s\" never became active", qPrintable(window.windowTitle()));
}

// The windows of one run, prepared as the program prepares them.
struct Fixture {
    int endRequests = 0;
    std::unique_ptr<Windows> windows = std::make_unique<Windows>([this] { ++endRequests; });

    Fixture() { prepareApplication(*windows); }

    QuizWindow& quiz() { return windows->quiz(); }
    const QuizUi& ui() { return windows->quiz().ui(); }

    template <class T = QWidget>
    T* quizControl(QStringView name)
    {
        T* w = quiz().get<T>(name);
        if (!w)
            qFatal("quiz window has no control %s", qPrintable(name.toString()));
        return w;
    }

    // The quiz on page 1, opened as the learner opens it: the instructions'
    // start button clicked, and the quiz window then the one in use.
    QuizWindow& openQuiz()
    {
        InstructionsWindow& instructions = windows->instructions();
        activate(instructions);
        click(instructions.ui().start);
        QuizWindow* opened = windows->quizIfMade();
        if (!opened || !opened->isVisible())
            qFatal("the start button opened no quiz window");
        activate(*opened);
        return *opened;
    }
};

// Types `text` into the widget with the keyboard, one key per character;
// characters beyond Latin-1 (a typographic apostrophe, an emoji) arrive as a
// keyboard layout or input method delivers them, whole, in the event's text.
inline void typeText(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (length == 1 && character.at(0).unicode() < 0x80)
            QTest::keyClick(w, character.at(0).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, character, Qt::NoModifier);
        i += length;
    }
}

}  // namespace keld::test
