// Seeded random sequences of learner actions played on the real windows and
// checked after every action against the small model in quiz_model.h.
//
// CI plays a fixed set of seeds. To reproduce or soak by hand:
//   KELD_SEED=12345 ./test_random randomSequences        one given sequence
//   KELD_SOAK_SEQUENCES=2000 ./test_random randomSequences
//   KELD_SEED=9000 KELD_SOAK_SEQUENCES=500 ./test_random randomSequences  500 seeds from 9000
// A failing sequence is shrunk and printed as a row for `replays_data()`.

#include "app/program.h"
#include "fixture.h"
#include "quiz_model.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

using keld::Form;
using keld::test::QuizModel;
using keld::test::Win;
using keld::test::q;
using keld::test::windowName;
namespace key = keld::test::key;

namespace {

// ---------------------------------------------------------------------------
// Qt warnings and criticals raised while a sequence runs. A message handler is
// a plain function, so the log it writes to is reached through one pointer
// that lives only while a log exists.

class WarningLog {
public:
    // Installing the handler in the initialiser list keeps the handler it replaced in previous_,
    // so the destructor can put it back. Only one log is reachable at a time: a second log alive
    // at once would take over the shared pointer, and destroying either one clears it.
    WarningLog() : previous_(qInstallMessageHandler(&WarningLog::handle)) { current() = this; }
    ~WarningLog()
    {
        // The old handler goes back before the pointer is cleared, so a message raised in between
        // is passed to the old handler and never to a log that is being destroyed.
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    // Hands over the messages gathered so far and leaves the list empty, so each Run::play reports
    // only the warnings raised during its own action.
    QStringList take() { return std::exchange(messages_, {}); }

private:
    // The handler is a plain function and cannot carry an object, so it reaches the log through
    // this function-local static. The static is shared by every WarningLog and is null while no
    // log exists.
    static WarningLog*& current()
    {
        static WarningLog* log = nullptr;
        return log;
    }

    // Notices that come from the font database or from the test tool's own
    // event delivery, not from the program.
    static bool harmless(const QMessageLogContext& context, const QString& message)
    {
        // A message may carry a null category pointer; it is then read as an empty category, so
        // only the message-text tests can mark it harmless.
        const QLatin1String category(context.category ? context.category : "");
        return category.startsWith(QLatin1String("qt.qpa.fonts")) || category.startsWith(QLatin1String("qt.text.font"))
               || message.contains(QLatin1String("font family"), Qt::CaseInsensitive)
               || message.contains(QLatin1String("not accepted by receiving widget"))
               || message.startsWith(QLatin1String("This plugin does not support"));
    }

    // Only warnings, criticals and fatals that harmless() lets through are logged. Debug and info
    // messages are never logged, but they are still passed on. Every message reaches the previous
    // handler when a log exists and that handler is not null, except the offscreen plugin notice.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        WarningLog* log = current();
        if (log && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !harmless(context, message))
            log->messages_ << message;
        // The offscreen platform's notices would bury the test's own output.
        if (log && log->previous_ && !message.startsWith(QLatin1String("This plugin does not support")))
            log->previous_(type, context, message);
    }

    // The handler that was installed before this log, or null; the null test in handle() keeps a
    // missing one from being called.
    QtMessageHandler previous_;
    QStringList messages_;
};

// ---------------------------------------------------------------------------
// One learner action. Each is described by what the learner aims at, not by
// widgets, so that a recorded sequence can be played again on fresh windows.

struct Action {
    // Kind decides which of the fields below apply. Key uses only key; Close and Activate use only
    // win.
    enum Kind { Click, ClickAt, Type, Pick, Key, Close, Activate };
    Kind kind = Click;
    Win win = Win::Quiz;
    QString control;      // Click, Type, Pick: the control aimed at
    // QPointF::isNull is true only at (0, 0), so a clickIn at exactly 0, 0 plays as a click on the
    // control's middle.
    QPointF at;           // ClickAt: a point of the window, Click: of the control (null: its middle), as fractions
    QString text;         // Type
    // Type only: Ctrl+A is sent before the text, so the text replaces the whole box instead of
    // going in at the cursor.
    bool selectAll = false;
    // Run::pick uses this index for the item row in the dropped-down view and also to look up the
    // item's text in the key tables.
    int item = 0;         // Pick: the item, from 0
    Qt::Key key = Qt::Key_unknown;

    // Sets only the kind, the window and the control; every other field keeps its default, and
    // code() depends on that to tell clickIn from click.
    static Action make(Kind k, Win w = Win::Quiz, const QString& c = {})
    {
        Action a;
        a.kind = k;
        a.win = w;
        a.control = c;
        return a;
    }
    static Action click(Win w, const QString& c) { return make(Click, w, c); }
    // A click at a spot of a control other than its middle, as fractions of its width and height.
    static Action clickIn(Win w, const QString& c, double x, double y)
    {
        Action a = make(Click, w, c);
        a.at = {x, y};
        return a;
    }
    static Action clickAt(Win w, double x, double y)
    {
        Action a = make(ClickAt, w);
        a.at = {x, y};
        return a;
    }
    static Action type(Win w, const QString& c, const QString& t, bool all = false)
    {
        Action a = make(Type, w, c);
        a.text = t;
        a.selectAll = all;
        return a;
    }
    // A pick always aims at the quiz window, because only the quiz holds role lists.
    static Action pick(const QString& combo, int item)
    {
        Action a = make(Pick, Win::Quiz, combo);
        a.item = item;
        return a;
    }
    // A key press has no window of its own: Run::press sends it to whichever window is active.
    static Action press(Qt::Key k)
    {
        Action a = make(Key);
        a.key = k;
        return a;
    }
    static Action close(Win w) { return make(Close, w); }
    static Action activate(Win w) { return make(Activate, w); }

    // As C++, for a row of replays_data().
    QString code() const;
};

// Writes each window as its C++ enumerator, so that code() produces rows that compile. The final
// return is reached only for a value outside the four enumerators.
QString winCode(Win w)
{
    switch (w) {
    case Win::Instructions: return QStringLiteral("Win::Instructions");
    case Win::Quiz: return QStringLiteral("Win::Quiz");
    case Win::Quit: return QStringLiteral("Win::Quit");
    case Win::Information: return QStringLiteral("Win::Information");
    }
    return {};
}

// Covers the six keys that nextAction ever draws. Any other key is written as its plain number.
QString keyCode(Qt::Key k)
{
    switch (k) {
    case Qt::Key_Tab: return QStringLiteral("Qt::Key_Tab");
    case Qt::Key_Backtab: return QStringLiteral("Qt::Key_Backtab");
    case Qt::Key_Return: return QStringLiteral("Qt::Key_Return");
    case Qt::Key_Enter: return QStringLiteral("Qt::Key_Enter");
    case Qt::Key_Space: return QStringLiteral("Qt::Key_Space");
    case Qt::Key_Escape: return QStringLiteral("Qt::Key_Escape");
    default: return QString::number(k);
    }
}

// A text as a C++ literal; a long text made of one repeated piece as such.
QString textCode(const QString& t)
{
    // Escapes quotes and backslashes. Every control, non-ASCII or surrogate unit is written as a
    // four-digit \x escape, and the literal is then closed and reopened, so a hex digit that
    // follows cannot be read as part of the escape. For example, "é" becomes u"\x00e9"u""_qs.
    const auto literal = [](const QString& s) {
        QString out = QStringLiteral("u\"");
        for (QChar c : s) {
            if (c == u'"' || c == u'\\')
                out += u'\\';
            // Each half of a surrogate pair is escaped on its own, so an emoji is written as two
            // UTF-16 escapes.
            if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() > 0x7E)
                out += QStringLiteral("\\x%1\"u\"").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
        return out + QStringLiteral("\"_qs");
    };
    // Texts over 200 units are the ones Run::type pastes. The shortest piece of 1 to 64 units
    // whose repetition rebuilds the text exactly is written with .repeated(). For example, "ab"
    // repeated to 3000 units becomes u"ab"_qs.repeated(1500).
    if (t.size() > 200) {
        for (qsizetype unit = 1; unit <= 64; ++unit) {
            if (t.size() % unit == 0 && t.left(unit).repeated(t.size() / unit) == t)
                return literal(t.left(unit)) + QStringLiteral(".repeated(%1)").arg(t.size() / unit);
        }
        // When no unit of 64 or fewer rebuilds the text, only the first 200 units are written,
        // behind a comment that gives the full length. Such a row no longer replays the same text.
        return QStringLiteral("/* %1 characters */ ").arg(t.size()) + literal(t.left(200));
    }
    return literal(t);
}

// Writes each action as the factory call that builds it. rowCode() joins these calls, so a shrunk
// sequence can be pasted straight into replays_data().
QString Action::code() const
{
    switch (kind) {
    case Click:
        // A Click with a non-null point can only come from clickIn, so it is written back as
        // clickIn with its two fractions.
        if (!at.isNull())
            return QStringLiteral("Action::clickIn(%1, u\"%2\"_qs, %3, %4)").arg(winCode(win), control).arg(at.x()).arg(at.y());
        return QStringLiteral("Action::click(%1, u\"%2\"_qs)").arg(winCode(win), control);
    case ClickAt: return QStringLiteral("Action::clickAt(%1, %2, %3)").arg(winCode(win)).arg(at.x()).arg(at.y());
    case Type:
        // The text goes through textCode(), so a long pasted text comes out compact. The selectAll
        // flag is written only when it is set.
        return QStringLiteral("Action::type(%1, u\"%2\"_qs, %3%4)")
            .arg(winCode(win), control, textCode(text), selectAll ? QStringLiteral(", true") : QString());
    case Pick: return QStringLiteral("Action::pick(u\"%1\"_qs, %2)").arg(control).arg(item);
    case Key: return QStringLiteral("Action::press(%1)").arg(keyCode(key));
    case Close: return QStringLiteral("Action::close(%1)").arg(winCode(win));
    case Activate: return QStringLiteral("Action::activate(%1)").arg(winCode(win));
    }
    return {};
}

using Actions = std::vector<Action>;

// A long text is shown by its length and a piece of it: its start, or the
// stretch from `from` when that is where it parts from another text.
QString describe(const QString& text, qsizetype from = 0)
{
    // Texts of up to 60 units are shown whole. A longer text whose difference lies in its first 30
    // units shows its first 40 units. Otherwise 40 units are shown starting 10 before the
    // difference. For example, a 1000-unit text that differs at unit 500 shows units 490 to 529.
    if (text.size() <= 60)
        return u'"' + text + u'"';
    if (from < 30)
        return QStringLiteral("%1 characters \"%2…\"").arg(text.size()).arg(text.left(40));
    return QStringLiteral("%1 characters \"…%2…\"").arg(text.size()).arg(text.mid(from - 10, 40));
}

// Returns the length of the common prefix. When one text is a prefix of the other, or both are
// equal, this is the shorter length.
qsizetype firstDifference(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

// What the learners did that reached the program, summed over sequences.
struct Stats {
    // Each Run fills one Stats. playSeed sets reachedLastPage and ended to 0 or 1, so after add()
    // these two count sequences.
    int actions = 0, keysTyped = 0, pastes = 0, picks = 0, focusChecks = 0, keyPresses = 0, closes = 0,
        handlerClicks = 0, reachedLastPage = 0, ended = 0;
    // Maps the text of each grade the model reported to the number of sequences that ended with
    // it.
    QMap<QString, int> grades;
    void add(const Stats& o)
    {
        for (auto it = o.grades.cbegin(); it != o.grades.cend(); ++it)
            grades[it.key()] += it.value();
        actions += o.actions, keysTyped += o.keysTyped, pastes += o.pastes, picks += o.picks;
        focusChecks += o.focusChecks, keyPresses += o.keyPresses, closes += o.closes;
        handlerClicks += o.handlerClicks, reachedLastPage += o.reachedLastPage, ended += o.ended;
    }
};

// ---------------------------------------------------------------------------
// Playing actions on the real windows, with the model alongside.

class Run {
public:
    // A start that goes wrong is reported by the first action played.
    Run()
    {
        // A fault here is only stored in fault_. play() then returns it before reporting anything
        // about its own action. All members, including log_, already exist at this point, so
        // warnings raised during the start are caught.
        keld::startProgram(*f_.windows);
        if (!QTest::qWaitForWindowExposed(&f_.windows->instructions()))
            fail(QStringLiteral("the instructions window was never exposed"));
        // Every sequence begins with the instructions window in front, as the learner first sees
        // it.
        ensureActive(&f_.windows->instructions());
    }

    const QuizModel& model() const { return model_; }
    const Stats& stats() const { return stats_; }
    int endRequests() const { return f_.endRequests; }

    // Plays one action and checks the windows against the model. Returns the
    // fault found, if any.
    std::optional<QString> play(const Action& a, bool mayEnd = false)
    {
        ++stats_.actions;
        // Only for this action: clicking or pressing "OUI" is allowed only when the caller passes
        // true, which finish() alone does.
        mayEnd_ = mayEnd;
        perform(a);
        // An item list left dropped down would still hold mouse and keys, so it is folded before
        // the windows are read.
        closePopups();
        QCoreApplication::processEvents();
        if (fault_.isEmpty())
            check();
        const QStringList warnings = log_.take();
        if (!warnings.isEmpty())
            fault_ += QStringLiteral("Qt warned: ") + warnings.join(QStringLiteral(" | ")) + u'\n';
        if (fault_.isEmpty())
            return std::nullopt;
        return std::exchange(fault_, {});
    }

    // The learner leaves: " QUITTER" if need be, then "OUI". Checks that the
    // end of the program was asked for and that no window is left on screen.
    std::optional<QString> finish()
    {
        // Walks the learner out from wherever the model says they are: leave the instructions if
        // the quiz has not started, open the quit window, then answer "OUI". Any step that fails
        // stops here with its fault.
        if (!model_.ended()) {
            if (!model_.started())
                if (auto fault = play(Action::click(Win::Instructions, QStringLiteral("Command6"))))
                    return fault;
            if (!model_.visible(Win::Quit))
                if (auto fault = play(Action::click(Win::Quiz, QStringLiteral("Label31"))))
                    return fault;
            // The only play with mayEnd set, so the only place where Win::Quit's Command1 is
            // really clicked.
            if (auto fault = play(Action::click(Win::Quit, QStringLiteral("Command1")), true))
                return fault;
        }
        if (!model_.ended())
            return QStringLiteral("\"OUI\" did not end the program in the model\n");
        // Exactly one request is expected; zero means "OUI" did nothing, and two means the end was
        // asked for twice.
        if (f_.endRequests != 1)
            return QStringLiteral("the end of the program was asked for %1 times\n").arg(f_.endRequests);
        // A window for which formOf gives null counts as not on screen.
        for (Win w : keld::test::kAllWindows) {
            if (Form* form = formOf(w); form && form->isVisible())
                return windowName(w) + QStringLiteral(" is still on screen after the end\n");
        }
        return std::nullopt;
    }

private:
    // Null stands for a window the program has not made. Every caller treats that as a window that
    // is not shown.
    Form* formOf(Win w) const
    {
        switch (w) {
        case Win::Instructions: return f_.windows->instructionsIfMade();
        case Win::Quiz: return f_.windows->quizIfMade();
        case Win::Quit: return f_.windows->quitConfirmIfMade();
        case Win::Information: return f_.windows->informationIfMade();
        }
        return nullptr;
    }

    // Maps a top-level widget back to its Win. Null, or any widget that is not one of the four
    // forms, gives nullopt.
    std::optional<Win> winOf(const QWidget* top) const
    {
        for (Win w : keld::test::kAllWindows) {
            if (top && formOf(w) == top)
                return w;
        }
        return std::nullopt;
    }

    // The control that `w` is or belongs to (a list's edit field is its list); empty: the window's ground.
    static QString controlName(const Form* form, const QWidget* w)
    {
        // Walks up from the widget until it reaches the form. The first ancestor whose object name
        // the form resolves back to that very widget names the control, so the inner parts of a
        // list resolve to the list. Reaching the form, or finding only unnamed parts, gives the
        // empty name used for the window's ground.
        for (; w && w != form; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && form->control(w->objectName()) == w)
                return w->objectName();
        }
        return {};
    }

    // Faults pile up one per line until play() hands them out. A recorded fault does not stop the
    // method that found it.
    void fail(const QString& what) { fault_ += what + u'\n'; }

    // The learner brings a window to the front before using it.
    void ensureActive(QWidget* window)
    {
        // Waits at most a second for the window manager. A window that never becomes active is
        // recorded as a fault, but the caller still carries on with its action.
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000))
            fail(window->objectName() + QStringLiteral(" did not become the active window"));
    }

    // A dropped-down list left open goes away as when the learner clicks elsewhere.
    void closePopups()
    {
        // At most four rounds, so a popup that refuses to close cannot hold the run forever. A
        // list's popup is folded through its owning QComboBox; any other popup is simply closed.
        for (int guard = 0; guard < 4 && QApplication::activePopupWidget(); ++guard) {
            QWidget* popup = QApplication::activePopupWidget();
            QComboBox* owner = nullptr;
            for (QWidget* w = popup; w && !owner; w = w->parentWidget())
                owner = qobject_cast<QComboBox*>(w);
            if (owner)
                owner->hidePopup();
            else
                popup->close();
        }
    }

    // A left click at `at` (pixels of the window's client area) on whatever lies topmost there.
    void clickAt(Win w, Form* form, QPoint at, const QString& aimedAt = {})
    {
        // The target is whatever lies topmost at the point, which may not be the control that was
        // aimed at. That is why the model is told the name that was actually found.
        ensureActive(form);
        QWidget* target = form->childAt(at);
        if (!target)
            target = form;
        const QString name = controlName(form, target);
        // Skipped before the click and before the model is told, so the windows and the model stay
        // in step. The action simply does nothing; it is not a fault.
        if (w == Win::Quit && name == u"Command1" && !mayEnd_)
            return;  // "OUI" only at the end of a sequence
        checkAimed(w, aimedAt, name);
        if (qEnvironmentVariableIsSet("KELD_TRACE"))
            qInfo("click on %s at %d,%d: %s (%s)", qPrintable(windowName(w)), at.x(), at.y(),
                  qPrintable(name.isEmpty() ? QStringLiteral("the ground") : name), target->metaObject()->className());
        // QTest takes the position in the receiving widget's own coordinates, so the form point is
        // mapped into the target.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form, at));
        // A click counts toward handlerClicks only when the model's snapshot changed, that is,
        // when the click did something.
        const QMap<QString, QString> before = model_.snapshot();
        model_.click(w, name);
        stats_.handlerClicks += model_.snapshot() != before ? 1 : 0;
    }

    // Where the pages put one of several controls at one place, the one seen
    // there is the model's.
    void checkAimed(Win w, const QString& aimed, const QString& found)
    {
        // Only clicks on the quiz that were aimed at a named control are judged here; point clicks
        // and other windows are let through. Because the aimed name can belong to any page, all
        // pages are scanned.
        if (w != Win::Quiz || aimed.isEmpty())
            return;
        const key::Page& open = key::page(model_.page());
        for (const key::Page& p : key::kPages) {
            if (aimed == q(p.validateButton) && found != q(open.validateButton))
                fail(QStringLiteral("at VALIDER's place the click reached %1, not %2").arg(found, q(open.validateButton)));
            if (aimed == q(p.nextPagePicture)) {
                // The next-page picture is meant to be up only after VALIDER on the open page, and
                // never on the last page. When it is not up, no picture control at all may take
                // the click.
                const bool pictureUp = model_.validated() && model_.page() < key::kPageCount;
                if (pictureUp && found != q(open.nextPagePicture))
                    fail(QStringLiteral("at the next-page place the click reached %1, not %2").arg(found, q(open.nextPagePicture)));
                if (!pictureUp && found.startsWith(u"Image"))
                    fail(QStringLiteral("a hidden next-page picture (%1) took a click").arg(found));
            }
        }
    }

    // An editable list yields its own line edit, a plain box yields itself, and anything else,
    // including a list that is not editable, yields null.
    static QLineEdit* editField(QWidget* w)
    {
        if (auto* list = qobject_cast<QComboBox*>(w))
            return list->isEditable() ? list->lineEdit() : nullptr;
        return qobject_cast<QLineEdit*>(w);
    }

    // One key event per code point, the whole code point as its text.
    static void typeCodePoints(QWidget* target, const QString& text)
    {
        // A high surrogate that has a partner is sent together with it as one event. A key code is
        // set only for printable ASCII; upper-casing works because Qt::Key_A to Qt::Key_Z equal
        // the upper-case ASCII codes. For example, "e" is sent as Key_E with text "e", and "😀" as
        // Key_unknown with both units as its text.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
            const QString piece = text.mid(i, n);
            const char16_t c = piece[0].unicode();
            Qt::Key key = Qt::Key_unknown;
            if (n == 1 && c >= 0x20 && c < 0x7F)
                key = static_cast<Qt::Key>(QChar(c).toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, target, key, piece, Qt::NoModifier);
            i += n;
        }
    }

    void perform(const Action& a)
    {
        // Every kind of action quietly does nothing when its window is not shown or its control
        // does not exist. The model is then left untouched and no fault is recorded.
        switch (a.kind) {
        case Action::Click: {
            Form* form = formOf(a.win);
            QWidget* aimed = form ? form->control(a.control) : nullptr;
            if (!form || !form->isVisible() || !aimed)
                return;
            // For example, clickIn at 0.97, 0.5 on a list 100 by 20 pixels clicks at (97, 10),
            // near the arrow. The point is then mapped into form coordinates for clickAt.
            const QPoint spot = a.at.isNull() ? aimed->rect().center()
                                              : QPoint(int(a.at.x() * aimed->width()), int(a.at.y() * aimed->height()));
            clickAt(a.win, form, aimed->mapTo(form, spot), a.control);
            return;
        }
        case Action::ClickAt: {
            Form* form = formOf(a.win);
            if (!form || !form->isVisible())
                return;
            // The clamp keeps a fraction of 1.0, which a hand-written row might hold, on the last
            // pixel. On a form 800 wide, a fraction of 1.0 gives 799.
            const QPoint at(std::clamp(int(a.at.x() * form->width()), 0, form->width() - 1),
                            std::clamp(int(a.at.y() * form->height()), 0, form->height() - 1));
            clickAt(a.win, form, at);
            return;
        }
        case Action::Type: return type(a);
        case Action::Pick: return pick(a);
        case Action::Key: return press(a.key);
        case Action::Close: {
            Form* form = formOf(a.win);
            if (!form || !form->isVisible())
                return;
            // The model hears of the close before the form closes. Its snapshot is read only after
            // play() has processed events.
            model_.closeFromTitleBar(a.win);
            form->close();
            ++stats_.closes;
            return;
        }
        case Action::Activate:
            // Only fronts a window that is shown. The model is never told, since activating
            // changes none of its state.
            if (Form* form = formOf(a.win); form && form->isVisible())
                ensureActive(form);
            return;
        }
    }

    // Clicks into a box or a list's edit field, then types or pastes there.
    void type(const Action& a)
    {
        // The click goes to the middle of the edit field itself (a list's line edit when it has
        // one), so the caret lands inside the field. A fault from that click stops the typing.
        Form* form = formOf(a.win);
        QWidget* aimed = form ? form->control(a.control) : nullptr;
        if (!form || !form->isVisible() || !aimed)
            return;
        QWidget* spot = editField(aimed) ? editField(aimed) : aimed;
        clickAt(a.win, form, spot->mapTo(form, spot->rect().center()));
        if (!fault_.isEmpty())
            return;
        QWidget* focus = QApplication::focusWidget();
        const QString focused = focus ? controlName(form, focus) : QString();
        // Where the model says the control takes text, the click must have moved the focus onto
        // it. Otherwise the text would land somewhere the model does not expect.
        if (model_.editable(a.win, a.control) && focused != a.control) {
            fail(QStringLiteral("a click into %1 left the focus on %2").arg(a.control, focused));
            return;
        }
        QLineEdit* field = focus && focus->window() == form ? editField(focus) : nullptr;
        if (!field || !field->isEnabled())
            return;  // the keys would go to a button: the learner does not type there
        // The model must agree with the windows on every field that really took the focus, or its
        // text would drift.
        if (!model_.editable(a.win, focused)) {
            fail(QStringLiteral("typing reached %1, which the model says takes no text").arg(focused));
            return;
        }
        // Above 200 units the text is pasted with Ctrl+V after Ctrl+A, matching textCode()'s
        // threshold.
        const bool paste = a.text.size() > 200;
        const bool selectAll = a.selectAll || paste;
        const QString before = model_.text(focused);
        // The range to replace is read from the real field: the selection, or an empty range at
        // the caret. It is spliced into the model's text. This relies on the two texts being
        // equal, which check() confirms after each action.
        qsizetype from = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        qsizetype to = field->hasSelectedText() ? field->selectionEnd() : field->cursorPosition();
        if (selectAll) {
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            from = 0;
            to = before.size();
            // The splice assumes Ctrl+A selected exactly the model's text; when it did not,
            // nothing further is typed.
            if (field->selectedText() != before) {
                fail(QStringLiteral("Ctrl+A in %1 selected %2").arg(focused, describe(field->selectedText())));
                return;
            }
        }
        if (paste) {
            QGuiApplication::clipboard()->setText(a.text);
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            ++stats_.pastes;
        } else {
            typeCodePoints(focus, a.text);
            // This counts UTF-16 units, not key events: an emoji of two units adds 2 but is sent
            // as a single event.
            stats_.keysTyped += static_cast<int>(a.text.size());
        }
        // For example, with a model text of "abc", a selection from 1 to 2 and a typed "XY", the
        // model becomes "aXYc".
        model_.setText(focused, before.left(from) + a.text + before.mid(to));
    }

    // Drops a role list down and clicks one of its items.
    void pick(const Action& a)
    {
        // Does nothing unless the quiz holds a visible, enabled QComboBox by that name.
        Form* form = formOf(Win::Quiz);
        auto* list = form ? form->get<QComboBox>(a.control) : nullptr;
        if (!form || !list || !list->isVisible() || !list->isEnabled())
            return;
        ensureActive(form);
        std::optional<QString> itemText;
        // The item's text is looked up only when the control is one of the role lists in the key
        // tables. a.item must be below that set's item count. For any other list the model is not
        // told of the pick.
        for (key::Set s : key::kSets) {
            for (std::string_view l : key::roleLists(s)) {
                if (q(l) == a.control)
                    itemText = q(key::roleItems(s)[static_cast<std::size_t>(a.item)]);
            }
        }
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QRect item = view->visualRect(view->model()->index(a.item, 0));
        // The item must be laid out in a shown view before the click; otherwise the pick is
        // recorded as a fault.
        if (!view->isVisible() || item.isEmpty()) {
            fail(QStringLiteral("the list of %1 did not drop down with item %2").arg(a.control).arg(a.item));
            return;
        }
        // The mouse travels down to the item before it clicks, as a hand does.
        QTest::mouseMove(view->viewport(), item.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        ++stats_.picks;
        if (itemText)
            model_.setText(a.control, *itemText);
    }

    // Tab, Shift+Tab, Enter, Space or Esc to the focused control of the window in use.
    void press(Qt::Key key)
    {
        // Keys go to the active window. When that is not one of the four forms or is hidden, the
        // first shown window in the order Quit, Quiz, Information, Instructions is fronted and
        // used instead.
        QWidget* top = QApplication::activeWindow();
        std::optional<Win> w = winOf(top);
        if (!w || !top->isVisible()) {
            for (Win candidate : {Win::Quit, Win::Quiz, Win::Information, Win::Instructions}) {
                if (Form* form = formOf(candidate); form && form->isVisible()) {
                    ensureActive(form);
                    top = form;
                    w = candidate;
                    break;
                }
            }
        }
        if (!w)
            return;
        Form* form = formOf(*w);
        QWidget* focus = form->focusWidget();
        // A focus widget that is hidden cannot take keys, so it counts as no focus.
        if (focus && !focus->isVisible())
            focus = nullptr;
        const QString focused = focus ? controlName(form, focus) : QString();
        const bool isButton = qobject_cast<QAbstractButton*>(focus) != nullptr;
        // Space, Return or Enter on a focused button counts as clicking it. On any other widget,
        // Return, Enter and Escape change nothing in the model.
        const bool pressesButton = isButton && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
        if (pressesButton && *w == Win::Quit && focused == u"Command1" && !mayEnd_)
            return;  // "OUI" only at the end of a sequence

        std::optional<QString> expectedFocus;
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            expectedFocus = model_.nextFocus(*w, focused, key == Qt::Key_Tab);

        QLineEdit* field = focus ? editField(focus) : nullptr;
        // Space in an enabled edit field types a blank over the selection, or at the caret, in the
        // model too.
        if (key == Qt::Key_Space && field && field->isEnabled() && !focused.isEmpty()) {
            const qsizetype from = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
            const qsizetype to = field->hasSelectedText() ? field->selectionEnd() : field->cursorPosition();
            const QString before = model_.text(focused);
            if (!model_.editable(*w, focused))
                fail(QStringLiteral("Space reached %1, which the model says takes no text").arg(focused));
            model_.setText(focused, before.left(from) + u' ' + before.mid(to));
        }
        if (pressesButton)
            model_.click(*w, focused);

        // Shift+Tab is sent as Backtab with Shift held. Enter is sent with the keypad modifier,
        // since it is the keypad's key.
        const Qt::KeyboardModifiers mods = key == Qt::Key_Backtab ? Qt::ShiftModifier
                                           : key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                  : Qt::NoModifier;
        QTest::keyClick(focus ? focus : top, key, mods);
        ++stats_.keyPresses;

        // Tab and Shift+Tab are checked against the model's focus order right after the key press.
        if (expectedFocus) {
            ++stats_.focusChecks;
            QWidget* now = form->focusWidget();
            const QString landed = now ? controlName(form, now) : QString();
            if (landed != *expectedFocus)
                fail(QStringLiteral("%1 from %2 on %3 went to %4, not %5")
                         .arg(key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"),
                              focused.isEmpty() ? QStringLiteral("nothing") : focused, windowName(*w), landed,
                              *expectedFocus));
        }
    }

    // The windows as they are, read the way the model's snapshot is keyed.
    QString actual(const QString& key) const
    {
        // Keys have the form "Window.property" or "Window/Control.property"; the last dot starts
        // the property. For example, "Form1/SOMME.shown" reads whether SOMME is visible within
        // Form1.
        const qsizetype slash = key.indexOf(u'/');
        const qsizetype dot = key.lastIndexOf(u'.');
        const QString winName = key.left(slash < 0 ? dot : slash);
        Form* form = nullptr;
        for (Win w : keld::test::kAllWindows) {
            if (windowName(w) == winName)
                form = formOf(w);
        }
        const QString prop = key.mid(dot + 1);
        const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        // A window key answers "1" or "0": "made" asks whether the window exists, and any other
        // property asks whether it is visible.
        if (slash < 0)
            return prop == u"made" ? flag(form != nullptr) : flag(form && form->isVisible());
        if (!form)
            return QStringLiteral("(no window)");
        QWidget* c = form->control(key.mid(slash + 1, dot - slash - 1));
        if (!c)
            return QStringLiteral("(no control)");
        // A control key answers "shown" and "enabled" as flags. Any other property gives the
        // control's text: a list's current text, or a box's text.
        if (prop == u"shown")
            return flag(c->isVisibleTo(form));
        if (prop == u"enabled")
            return flag(c->isEnabled());
        if (auto* list = qobject_cast<QComboBox*>(c))
            return list->currentText();
        if (auto* box = qobject_cast<QLineEdit*>(c))
            return box->text();
        return QStringLiteral("(no text)");
    }

    void check()
    {
        // The count of end requests must match the model at every step, not only at the end.
        if (f_.endRequests != (model_.ended() ? 1 : 0))
            fail(QStringLiteral("the end of the program was asked for %1 times").arg(f_.endRequests));
        const QMap<QString, QString> expected = model_.snapshot();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString real = actual(it.key());
            if (real != it.value()) {
                // Both texts are shown around the first unit where they part, so a long difference
                // can still be read.
                const qsizetype from = firstDifference(real, it.value());
                fail(QStringLiteral("%1 is %2, the model says %3")
                         .arg(it.key(), describe(real, from), describe(it.value(), from)));
            }
        }
        // Each window the model reports as shown for the first time must have opened with the
        // focus on the named control.
        for (const auto& [w, control] : model_.takeFirstFocus()) {
            Form* form = formOf(w);
            const QString focused = form && form->focusWidget() ? controlName(form, form->focusWidget()) : QString();
            if (focused != control)
                fail(QStringLiteral("%1 first shown with the focus on %2, not %3").arg(windowName(w), focused, control));
        }
        checkInvariants();
    }

    // What holds whatever the model says, read from the windows alone.
    void checkInvariants()
    {
        // A window whose only focusable control is one button keeps the focus there.
        for (const auto& [w, button] : {std::pair{Win::Information, u"Command1"_qs}, std::pair{Win::Instructions, u"Command6"_qs}}) {
            Form* form = formOf(w);
            if (form && form->isVisible() && QApplication::activeWindow() == form
                && controlName(form, form->focusWidget()) != button)
                fail(QStringLiteral("%1 is in use with the focus on %2, not %3")
                         .arg(windowName(w), controlName(form, form->focusWidget()), button));
        }
        Form* quiz = formOf(Win::Quiz);
        // These checks apply only once the quiz window exists and until the program has ended.
        if (!quiz || model_.ended())
            return;
        Form* quit = formOf(Win::Quit);
        const bool quizUp = quiz->isVisible();
        const bool quitUp = quit && quit->isVisible();
        if (quizUp == quitUp)
            fail(QStringLiteral("once the quiz has started exactly one of Form1 and Form4 is up (Form1 %1, Form4 %2)")
                     .arg(quizUp)
                     .arg(quitUp));
        if (quizUp && !(quiz->windowState() & Qt::WindowMaximized))
            fail(QStringLiteral("the quiz window is up but not maximised"));
        int grades = 0;
        for (const QString& label : keld::test::gradeLabels())
            grades += quiz->control(label)->isVisibleTo(quiz) ? 1 : 0;
        if (grades > 1)
            fail(QStringLiteral("%1 grade labels are shown").arg(grades));

        // The open page is the one whose VALIDER button shows. A disabled button marks that page
        // as validated.
        int open = 0;
        int validatedPages = 0;
        bool openValidated = false;
        for (const key::Page& p : key::kPages) {
            QWidget* button = quiz->control(q(p.validateButton));
            if (button->isVisibleTo(quiz)) {
                open = p.number;
                openValidated = !button->isEnabled();
                validatedPages += button->isEnabled() ? 0 : 1;
            }
        }
        bool scoreRead = false;
        bool playedRead = false;
        // Both boxes are read in the default locale, which replay() and playSeed() set. Under
        // French, "5,5" reads as 5.5.
        const double score = QLocale().toDouble(quiz->get<QLineEdit>(u"SOMME")->text(), &scoreRead);
        const double played = QLocale().toDouble(quiz->get<QLineEdit>(u"somme2")->text(), &playedRead);
        // The score must be a whole number of halves, lie between 0 and the points played, and the
        // points played must be 4 per validated page. For example, 2 validated pages require
        // somme2 to be 8, and a score of 5.5 then passes.
        if (!scoreRead || !playedRead || std::fmod(score * 2, 1.0) != 0 || score > played || score < 0
            || played != 4.0 * validatedPages)
            fail(QStringLiteral("score %1 out of %2 after %3 validated pages")
                     .arg(quiz->get<QLineEdit>(u"SOMME")->text(), quiz->get<QLineEdit>(u"somme2")->text())
                     .arg(validatedPages));
        for (const key::SlotControls& s : key::kSlots) {
            for (const auto& [ok, non] : {std::pair{s.nameOk, s.nameNon}, std::pair{s.roleOk, s.roleNon}}) {
                const int shown = (quiz->control(q(ok))->isVisibleTo(quiz) ? 1 : 0)
                                  + (quiz->control(q(non))->isVisibleTo(quiz) ? 1 : 0);
                // For each slot, the name and the role must each show exactly one right or wrong
                // mark on a validated page, and no mark while the page is still open.
                if (shown != (openValidated ? 1 : 0))
                    fail(QStringLiteral("%1 marks of %2/%3 shown on page %4 (%5)")
                             .arg(shown)
                             .arg(q(ok), q(non))
                             .arg(open)
                             .arg(openValidated ? QStringLiteral("validated") : QStringLiteral("open")));
            }
        }
    }

    // f_ is constructed first and destroyed last, so the windows exist throughout the run. log_
    // goes before f_, so warnings raised while the fixture tears down are not logged.
    keld::test::Fixture f_;
    QuizModel model_;
    WarningLog log_;
    QString fault_;
    // Set by play() for each action; it gates "OUI" in clickAt and press.
    bool mayEnd_ = false;
    Stats stats_;
};

// Plays a whole sequence on fresh windows; the first fault, with where it happened.
std::optional<QString> replay(const Actions& actions, const QLocale& locale = QLocale::c())
{
    // The locale must be set before Run makes the windows, because the score checks read numbers
    // in the default locale. The test's cleanup() later puts the C locale back.
    QLocale::setDefault(locale);
    Run run;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Actions after the model has ended are dropped, as playSeed never draws any past that
        // point.
        if (run.model().ended())
            break;
        if (auto fault = run.play(actions[i]))
            return QStringLiteral("after action %1, %2:\n%3").arg(i).arg(actions[i].code(), *fault);
    }
    if (auto fault = run.finish())
        return QStringLiteral("at the end: ") + *fault;
    return std::nullopt;
}

// Removes what the fault does not need, by halves, then one action at a time.
Actions shrink(Actions actions, const QLocale& locale, std::chrono::seconds budget)
{
    QElapsedTimer clock;
    clock.start();
    // The budget is checked only between replays, so the final replay may run past it.
    const auto inTime = [&] { return clock.elapsed() < std::chrono::milliseconds(budget).count(); };
    // Tries removing chunks of half the length, then a quarter, and so on down to single actions.
    // For example, 8 actions are tried as [0,4) and [4,8), then in chunks of 2, then 1. An empty
    // sequence leaves the inner loop at once.
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1 && inTime(); chunk /= 2) {
        for (std::size_t from = 0; from < actions.size() && inTime();) {
            Actions fewer = actions;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(from),
                        fewer.begin() + static_cast<std::ptrdiff_t>(std::min(from + chunk, fewer.size())));
            // Any fault keeps the shorter sequence, even if it is not the first fault. The
            // position is then retried, because other actions have moved into it. That is why
            // randomSequences replays the result again to print its fault.
            if (replay(fewer, locale))
                actions = std::move(fewer);
            else
                from += chunk;
        }
        if (chunk == 1)
            break;
    }
    return actions;
}

// ---------------------------------------------------------------------------
// Random learners.

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t raw() { return engine_(); }
    // n must be positive. The modulo bias is negligible for the small n used here.
    int below(int n) { return static_cast<int>(raw() % static_cast<std::uint64_t>(n)); }
    // Draws 0 to 999999 and is true below p × 10⁶, so 0 is never true and 1 is always true. For
    // example, chance(0.006) is true for draws 0 to 5999.
    bool chance(double p) { return static_cast<double>(raw() % 1000000) < p * 1000000; }
    // Returns a value in [0, 0.999999], never 1. A clickAt drawn from it therefore stays inside
    // the window without needing the clamp.
    double unit() { return static_cast<double>(raw() % 1000000) / 1000000.0; }
    template <class T>
    const T& of(const std::vector<T>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; }

private:
    std::mt19937_64 engine_;
};

const std::vector<QString>& pieces()
{
    // Mixes ASCII, French accents, emoji made of several units or code points, right-to-left
    // scripts, invisible marks and spaces, quiz-like words, and shifted punctuation. The mix
    // exercises typing, pasting and literal escaping.
    static const std::vector<QString> p{
        u"A"_qs, u"Z"_qs, u"e"_qs, u"q"_qs, u"7"_qs, u" "_qs, u"-"_qs, u"'"_qs, u"."_qs, u","_qs, u"\""_qs,
        u"é"_qs, u"è"_qs, u"ê"_qs, u"à"_qs, u"ç"_qs, u"ô"_qs, u"É"_qs, u"À"_qs, u"Ç"_qs, u"Œ"_qs, u"œ"_qs,
        u"😀"_qs, u"🎉"_qs, u"👍🏽"_qs, u"🇫🇷"_qs, u"שלום"_qs, u"مرحبا"_qs, u"\u200f"_qs, u"\u00a0"_qs,
        u"DE GAULLE"_qs, u"fonction"_qs, u"FONCTION"_qs, u"~`!@#$%^&*()_+={}[]|\\:;<>?/"_qs};
    return p;
}

// The text that the learner means to be right, when there is one for that box.
std::optional<QString> rightAnswer(const QuizModel& m, const QString& control, Dice& dice)
{
    // Only name boxes and role lists on the open page have a right text. When a figure has two
    // forms, either one is drawn at even odds, so two calls can return different forms.
    for (int s = 1; s <= key::kSlotCount; ++s) {
        const key::Figure fig = key::figure(m.page(), s);
        if (control == m.nameBox(s))
            return q(fig.formCount() == 2 && dice.chance(0.5) ? fig.form(1) : fig.form(0));
        if (control == m.roleList(s))
            return q(fig.role);
    }
    return std::nullopt;
}

// A near miss: the right text with its case, blanks or accents changed.
QString nearMiss(QString t, Dice& dice)
{
    switch (dice.below(5)) {
    case 0: return t.toLower();
    case 1: return t.toUpper();
    case 2: return u' ' + t;
    case 3: return t + u' ';
    default:
        // Doubles the first blank when there is one. Otherwise it swaps E for É and é for e, so a
        // text without any of these comes back unchanged.
        if (const qsizetype at = t.indexOf(u' '); at >= 0)
            return t.insert(at, u' ');
        return t.replace(u'E', u'É').replace(u'é', u'e');
    }
}

QString randomText(const QuizModel& m, const QString& control, double skill, Dice& dice)
{
    // With chance skill the learner leaves a right text as it is. Otherwise, with chance skill
    // they type the right text, and failing that, with chance 0.3 a near miss.
    const std::optional<QString> right = rightAnswer(m, control, dice);
    // A skilled learner leaves a right answer alone and types at most the other form.
    if (right && m.text(control) == *right && dice.chance(skill))
        return rightAnswer(m, control, dice).value();
    if (right && dice.chance(skill))
        return *right;
    if (right && dice.chance(0.3))
        return nearMiss(*right, dice);
    // Rarely (0.6%) the learner uses a long text: 1 to 4 pieces repeated to reach 1000 to 98999
    // units, rounded down to whole units. For example, the unit "é7" with a draw of 4000 gives
    // 2500 copies, 5000 units, which Run::type pastes.
    if (dice.chance(0.006)) {
        QString unit;
        for (int n = 1 + dice.below(4); n > 0; --n)
            unit += dice.of(pieces());
        const qsizetype count = std::max<qsizetype>(1, (1000 + dice.below(99000)) / unit.size());
        return unit.repeated(count);
    }
    QString t;
    // Otherwise 1 to 8 pieces are joined. In a fifth of cases the text gets two leading blanks and
    // one trailing blank.
    for (int n = 1 + dice.below(8); n > 0; --n)
        t += dice.of(pieces());
    if (dice.chance(0.2))
        t = u"  "_qs + t + u" "_qs;
    return t;
}

// The name boxes and role lists of the open page that do not hold a right answer yet.
QStringList unanswered(const QuizModel& m, bool names)
{
    QStringList left;
    for (int s = 1; s <= key::kSlotCount; ++s) {
        const key::Figure fig = key::figure(m.page(), s);
        if (names) {
            // A name counts as answered when the model accepts it for the figure. A role counts
            // only when its text is exactly equal.
            if (!QuizModel::accepts(fig, m.text(m.nameBox(s))))
                left << m.nameBox(s);
        } else if (m.text(m.roleList(s)) != q(fig.role)) {
            left << m.roleList(s);
        }
    }
    return left;
}

struct Choice {
    double weight;
    std::function<Action()> make;
};

// x falls in [0, total), and the weights are subtracted until x falls inside one of them. For
// example, with weights 8, 20, 6 and a unit of 0.5, x = 17 passes the first weight and lands in
// the second. The last choice covers rounding at the top. Only the chosen make() runs, so only it
// draws from the dice.
Action pickWeighted(const std::vector<Choice>& choices, Dice& dice)
{
    double total = 0;
    for (const Choice& c : choices)
        total += c.weight;
    double x = dice.unit() * total;
    for (const Choice& c : choices) {
        if (x < c.weight)
            return c.make();
        x -= c.weight;
    }
    return choices.back().make();
}

// Offers the actions that suit what the model shows and weights them by skill. The choices capture
// the model, the dice and local lambdas by reference, and all of them run before nextAction
// returns.
Action nextAction(const QuizModel& m, double skill, Dice& dice)
{
    std::vector<Choice> c;
    const auto key = [&dice] {
        static const std::vector<Qt::Key> keys{Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Tab,   Qt::Key_Backtab,
                                               Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                               Qt::Key_Space,  Qt::Key_Escape};
        return Action::press(dice.of(keys));
    };
    const auto point = [&dice](Win w) { return Action::clickAt(w, dice.unit(), dice.unit()); };
    // Key presses weigh 8 at skill 0 and 3.2 at skill 1, so clumsier learners press more keys.
    c.push_back({8 * (1 - 0.6 * skill), key});

    if (m.visible(Win::Instructions)) {
        c.push_back({20, [] { return Action::click(Win::Instructions, QStringLiteral("Command6")); }});
        c.push_back({6, [&] { return point(Win::Instructions); }});
        c.push_back({0.3, [] { return Action::close(Win::Instructions); }});
        for (const char* name : {"Label1", "Label2", "Label3", "Text1", "Combo1"})
            c.push_back({1, [name] { return Action::click(Win::Instructions, QString::fromLatin1(name)); }});
        c.push_back({1, [&] {
                         const QString box = dice.chance(0.5) ? u"Text1"_qs : u"Combo1"_qs;
                         return Action::type(Win::Instructions, box, randomText(m, box, 0, dice), dice.chance(0.5));
                     }});
    }
    if (m.visible(Win::Quiz)) {
        const QStringList boxes{u"Text1"_qs, u"Text3"_qs, u"Text4"_qs, u"Text5"_qs};
        const QStringList namesLeft = unanswered(m, true);
        const QStringList rolesLeft = unanswered(m, false);
        c.push_back({22, [&, boxes, namesLeft] {
                         // A learner hits a name box that still lacks its answer with chance
                         // skill; otherwise they pick any of the four boxes.
                         const QString box = !namesLeft.isEmpty() && dice.chance(skill)
                                                 ? namesLeft[dice.below(static_cast<int>(namesLeft.size()))]
                                                 : boxes[dice.below(4)];
                         return Action::type(Win::Quiz, box, randomText(m, box, skill, dice), skill > 0.8 || dice.chance(0.5));
                     }});
        c.push_back({8, [&] {
                         const QString list = m.roleList(1 + dice.below(4));
                         return Action::type(Win::Quiz, list, randomText(m, list, skill, dice), skill > 0.8 || dice.chance(0.7));
                     }});
        // A skilled learner picks from a list still wrong, and picks the figure's item there, each
        // with chance skill. Otherwise the row and the item are drawn at random.
        c.push_back({12, [&, rolesLeft] {
                         int row = 1 + dice.below(4);
                         if (!rolesLeft.isEmpty() && dice.chance(skill)) {
                             const QString list = rolesLeft[dice.below(static_cast<int>(rolesLeft.size()))];
                             for (int r = 1; r <= key::kSlotCount; ++r)
                                 row = m.roleList(r) == list ? r : row;
                         }
                         int item = dice.below(key::kItemCount);
                         if (dice.chance(skill))
                             item = key::figure(m.page(), row).item;
                         return Action::pick(m.roleList(row), item);
                     }});
        c.push_back({2, [&] {
                         // Boxes and lists that are not answers, including the score boxes, so
                         // typing into them is tried too.
                         static const QStringList others{u"Text6"_qs, u"Text7"_qs, u"SOMME"_qs, u"somme2"_qs,
                                                         u"Combo1"_qs, u"Combo5"_qs, u"Combo8"_qs, u"Combo13"_qs,
                                                         u"Combo17"_qs, u"Combo20"_qs};
                         const QString box = others[dice.below(static_cast<int>(others.size()))];
                         return Action::type(Win::Quiz, box, randomText(m, box, skill, dice), dice.chance(0.3));
                     }});
        const bool allRight = namesLeft.isEmpty() && rolesLeft.isEmpty();
        // VALIDER weighs 35 at skill 1 once every answer is right, 5 − 3 × skill while some are
        // wrong, and 1 after validation. The button of any page is aimed at, so checkAimed sees
        // the overlap.
        c.push_back({m.validated() ? 1.0 : allRight ? 5.0 + 30 * skill : 5.0 - 3 * skill, [&] { return Action::click(Win::Quiz, q(key::page(1 + dice.below(key::kPageCount)).validateButton)); }});
        // Aims at the next-page picture of one of pages 1 to 9. It weighs 25 after validation and
        // 1 before, so hidden pictures are clicked too.
        c.push_back({m.validated() ? 25.0 : 1.0, [&] {
                         const int p = 1 + dice.below(9);
                         return Action::click(Win::Quiz, q(key::page(p).nextPagePicture));
                     }});
        c.push_back({2, [&] {
                         return Action::clickIn(Win::Quiz, m.roleList(1 + dice.below(4)), dice.unit(), dice.unit());
                     }});
        c.push_back({2, [] { return Action::click(Win::Quiz, QStringLiteral("Command6")); }});
        c.push_back({2, [] { return Action::click(Win::Quiz, QStringLiteral("Label31")); }});
        c.push_back({10 * (1 - 0.6 * skill), [&] { return point(Win::Quiz); }});
        c.push_back({1.5, [] { return Action::close(Win::Quiz); }});
    }
    if (m.visible(Win::Quit)) {
        c.push_back({10, [] { return Action::click(Win::Quit, QStringLiteral("Command2")); }});
        c.push_back({3, [&] { return point(Win::Quit); }});
        c.push_back({3, [] { return Action::close(Win::Quit); }});
    }
    if (m.visible(Win::Information)) {
        // Label3 is listed twice, which doubles its weight.
        for (const char* name : {"Command1", "Label3", "Label3", "Image1", "Label4", "Label5", "Label1", "Label7"})
            c.push_back({1.2, [name] { return Action::click(Win::Information, QString::fromLatin1(name)); }});
        c.push_back({3, [&] { return point(Win::Information); }});
        c.push_back({1.5, [] { return Action::close(Win::Information); }});
    }
    // Each shown window may be brought to the front, with weight 1.
    for (Win w : keld::test::kAllWindows) {
        if (m.visible(w))
            c.push_back({1, [w] { return Action::activate(w); }});
    }
    return pickWeighted(c, dice);
}

struct Outcome {
    QLocale locale;
    Stats stats;
    Actions actions;
    std::optional<QString> fault;
    // page and the Stats grade fields are filled only for a sequence that runs its whole length
    // without a fault.
    int page = 0;
    int halves = 0;
};

// Plays one seeded sequence, choosing each action from the model's state.
Outcome playSeed(std::uint64_t seed)
{
    // One seed draws the skill, the length of 150 to 300 actions, the locale (French or C at even
    // odds) and every action. The same seed therefore gives the same sequence as long as the
    // program behaves the same.
    Dice dice(seed);
    const std::vector<double> skills{0.0, 0.3, 0.6, 0.9, 1.0};
    const double skill = dice.of(skills);
    const int length = 150 + dice.below(151);
    Outcome out;
    out.locale = dice.chance(0.5) ? QLocale(QLocale::French, QLocale::France) : QLocale::c();
    QLocale::setDefault(out.locale);
    Run run;
    for (int i = 0; i < length && !run.model().ended(); ++i) {
        // Each action is drawn from the model's state before it is played and is recorded, so
        // replay() can play the sequence again without dice.
        out.actions.push_back(nextAction(run.model(), skill, dice));
        if (auto fault = run.play(out.actions.back())) {
            out.fault = QStringLiteral("after action %1, %2:\n%3").arg(i).arg(out.actions.back().code(), *fault);
            out.stats = run.stats();
            return out;
        }
    }
    out.page = run.model().page();
    out.halves = run.model().halfPoints();
    out.stats = run.stats();
    // Page, grade and ended are read before finish(), which ends the program and would change
    // them.
    out.stats.reachedLastPage = out.page == key::kPageCount ? 1 : 0;
    out.stats.ended = run.model().ended() ? 1 : 0;
    if (const std::optional<QString> grade = run.model().grade())
        out.stats.grades[*grade] += 1;
    if (auto fault = run.finish())
        out.fault = QStringLiteral("at the end: ") + *fault;
    return out;
}

// An unset or unreadable variable, including an empty one, gives the default.
std::uint64_t envNumber(const char* name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : otherwise;
}

// Each action goes on its own line, indented eight spaces and ending in a comma, ready for an
// Actions{...} list in replays_data().
QString rowCode(const Actions& actions)
{
    QStringList lines;
    for (const Action& a : actions)
        lines << QStringLiteral("        ") + a.code() + u',';
    return lines.join(u'\n');
}

}  // namespace

// Lets Actions be a column of QTest data.
Q_DECLARE_METATYPE(Actions)

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, undoing the default locale that replay()
    // and playSeed() set.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void randomSequences()
    {
        constexpr std::uint64_t kFirstSeed = 20240601;
        const std::uint64_t first = envNumber("KELD_SEED", kFirstSeed);
        // KELD_SEED alone plays that one seed. With neither variable set, 60 seeds are played from
        // kFirstSeed.
        const std::uint64_t count = envNumber("KELD_SOAK_SEQUENCES", qEnvironmentVariableIsSet("KELD_SEED") ? 1 : 60);
        QElapsedTimer clock;
        clock.start();
        Stats total;
        for (std::uint64_t seed = first; seed < first + count; ++seed) {
            qInfo("seed %llu", static_cast<unsigned long long>(seed));
            const Outcome out = playSeed(seed);
            total.add(out.stats);
            if (out.fault) {
                // The first fault shrinks its sequence for up to a minute, then replays the result
                // so the printed fault belongs to the shrunk row. QFAIL stops the test, so the
                // remaining seeds are not played.
                const Actions small = shrink(out.actions, out.locale, std::chrono::seconds(60));
                const std::optional<QString> again = replay(small, out.locale);
                QFAIL(qPrintable(QStringLiteral("seed %1 (KELD_SEED=%1 to replay), locale %2: %3\n"
                                                "shrunk to %4 actions:\n%5\n%6")
                                     .arg(seed)
                                     .arg(out.locale.name(), *out.fault)
                                     .arg(small.size())
                                     .arg(rowCode(small), again.value_or(QStringLiteral("(the shrunk sequence passes)")))));
            }
        }
        // The summary is printed only when every seed passed.
        qInfo("%llu sequences in %lld ms: %d actions, %d clicks that ran a handler, %d keys typed, %d pastes, "
              "%d items picked, %d key presses (%d focus moves checked), %d title-bar closes; "
              "%d reached page 10, %d ended on the instructions window",
              static_cast<unsigned long long>(count), static_cast<long long>(clock.elapsed()), total.actions,
              total.handlerClicks, total.keysTyped, total.pastes, total.picks, total.keyPresses, total.focusChecks,
              total.closes, total.reachedLastPage, total.ended);
        QStringList grades;
        for (auto it = total.grades.cbegin(); it != total.grades.cend(); ++it)
            grades << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("grades reached: %s", qPrintable(grades.join(QStringLiteral(", "))));
    }

    // Short sequences that once went wrong, played with the same checks.
    void replays_data()
    {
        // Each row gives the locale to play in and the actions, played through replay() with every
        // check and then finish().
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Actions>("actions");
        // A click on a list's arrow drops it down and a click elsewhere folds
        // it; picking from it straight after must still take the item.
        QTest::newRow("pick after the list was dropped down by its arrow")
            << QLocale::c()
            << Actions{Action::press(Qt::Key_Return),           Action::click(Win::Quiz, u"Command1"_qs),
                       Action::click(Win::Quiz, u"Image1"_qs),    Action::click(Win::Quiz, u"Command2"_qs),
                       Action::click(Win::Quiz, u"Image3"_qs),    Action::click(Win::Quiz, u"Command3"_qs),
                       Action::click(Win::Quiz, u"Image4"_qs),    Action::clickIn(Win::Quiz, u"Combo4"_qs, 0.97, 0.5),
                       Action::pick(u"Combo4"_qs, 0)};
        // Closes each window from its title bar, closing the quiz twice, so the program must still
        // leave no window up and end exactly once.
        QTest::newRow("every window closed from its title bar")
            << QLocale::c() << Actions{Action::click(Win::Instructions, u"Command6"_qs), Action::click(Win::Quiz, u"Command6"_qs),
                       Action::close(Win::Quiz), Action::close(Win::Information), Action::close(Win::Quit),
                       Action::close(Win::Quiz)};
    }

    void replays()
    {
        QFETCH(QLocale, locale);
        QFETCH(Actions, actions);
        const std::optional<QString> fault = replay(actions, locale);
        // The fault text, with the action where it arose, becomes the failure message.
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }
};

QTEST_MAIN(RandomTest)
#include "test_random.moc"
