// The real program on a real X desktop: its own X server, a window manager
// that draws title bars and turns Alt+F4 into a polite close request, and the
// server's own mouse and keyboard. Each road is what a learner does, step by
// step; after every step exactly the expected windows must be on screen, or
// the program must have ended with status 0. While it runs, the program may
// never stay without a window on screen.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

#ifndef KELD_PROGRAM
#error "KELD_PROGRAM must name the program binary"
#endif
#ifndef KELD_SKIP_STATUS
#error "KELD_SKIP_STATUS must give the exit status CTest reads as skipped"
#endif

namespace {

const QString kInstructions = QStringLiteral("MODE D'EMPLOI");
const QString kQuiz = QStringLiteral("QUESTIONNAIRE HISTORIQUE");
const QString kConfirm = QStringLiteral("AUREVOIR");
const QString kInformation = QStringLiteral("Information");
const QStringList kCaptions{kInstructions, kQuiz, kConfirm, kInformation};

// Worked out here from twips, not through the program's own helper.
QRect pixels(int x, int y, int w, int h) { return {x / 15, y / 15, w / 15, h / 15}; }
QPoint middle(int x, int y, int w, int h) { return pixels(x, y, w, h).center(); }

// Where the small windows put their client area on the screen.
QRect placeOf(const QString& caption)
{
    if (caption == kInstructions)
        return pixels(2235, 1770, 6075, 6270);
    if (caption == kConfirm)
        return pixels(3150, 3120, 4860, 2550);
    if (caption == kInformation)
        return pixels(1815, 2025, 6225, 5670);
    return {};
}

// Every control of the quiz window lies inside this much of its client area.
constexpr QSize kQuizControlsReach{11895 / 15, 8055 / 15};

// How long one step may take to show its windows, and how long the program
// may go without any window while it runs (a window swap unmaps one before
// the window manager maps the other; on a loaded machine, or in a sanitizer
// build, that can take a while).
constexpr int kStepTimeoutMs = 8000;
constexpr int kNoWindowGraceMs = 3000;
// How long the windows of a settled step must stay as they are.
constexpr int kSteadyMs = 200;

struct Step {
    enum Kind { Click, Key, CloseFromTitleBar };
    Kind kind = Click;
    QString window;
    QPoint at;        // Click: spot of the window's client area
    QString key;      // Key: an xdotool key name
    QStringList shownAfter;  // empty: the program has ended
    QString describe() const
    {
        switch (kind) {
        case Click:
            return QStringLiteral("click at %1,%2 in \"%3\"").arg(at.x()).arg(at.y()).arg(window);
        case Key:
            return QStringLiteral("key %1 in \"%2\"").arg(key, window);
        case CloseFromTitleBar:
            return QStringLiteral("close \"%1\" from its title bar").arg(window);
        }
        return {};
    }
};

Step click(const QString& window, QPoint at, QStringList after)
{
    return {Step::Click, window, at, {}, std::move(after)};
}
Step press(const QString& window, const QString& key, QStringList after)
{
    return {Step::Key, window, {}, key, std::move(after)};
}
Step closeFromTitleBar(const QString& window, QStringList after)
{
    return {Step::CloseFromTitleBar, window, {}, {}, std::move(after)};
}

const QPoint kStartButton = middle(1560, 3960, 3015, 975);           // "COMMENCER LE QUESTIONNAIRE"
const QPoint kQuitLabel = middle(7800, 7440, 1335, 375);             // " QUITTER"
const QPoint kInformationButton = middle(10920, 7560, 975, 495);     // "information"
const QPoint kYes = middle(240, 1440, 1335, 495);                    // "OUI"
const QPoint kNo = middle(3120, 1440, 1335, 495);                    // "NON"
const QPoint kBack = middle(2400, 3720, 2175, 375);                  // "RETOUR"

struct WindowInfo {
    QRect client;  // on the screen
    bool viewable = false;
};

// The children die with the test program, whatever ends it.
void tieToParent(QProcess& process)
{
#ifdef Q_OS_LINUX
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process);
#endif
}

void stop(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

}  // namespace

Q_DECLARE_METATYPE(QList<Step>)

class DesktopTest : public QObject {
    Q_OBJECT
public:
    bool noDesktop() const { return noDesktop_; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void road_data();
    void road();

private:
    QString tool(const QString& name, const QStringList& args, int* status = nullptr,
                 QString* errors = nullptr) const;
    QString startServer();
    QString startWindowManager();
    QString launch();
    QStringList shownWindows() const;
    QString windowId(const QString& caption) const;
    WindowInfo windowInfo(const QString& id) const;
    bool maximised(const QString& id) const;
    QString perform(const Step& step) const;
    QString settle(const QStringList& expected, const QString& after);
    QString checkLooks(const QStringList& shown) const;
    bool running() const { return program_ && program_->state() != QProcess::NotRunning; }
    QString programOutput() const;

    bool noDesktop_ = false;
    QHash<QString, QString> tools_;
    QString display_;
    QProcessEnvironment env_;
    QTemporaryDir home_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> program_;
};

void DesktopTest::initTestCase()
{
    const QStringList needed{"Xvfb", "openbox", "xdotool", "xdpyinfo", "xwininfo", "xprop"};
    QStringList missing;
    for (const QString& name : needed) {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            missing << name;
        tools_.insert(name, path);
    }
    if (!missing.isEmpty()) {
        const QString why = QStringLiteral("no X desktop to run on: %1 not found (packages xvfb openbox xdotool "
                                           "x11-utils, see scripts/setup.sh)")
                                .arg(missing.join(u", "));
        // CI installs them itself: there a missing tool is a broken set-up,
        // and a skip would let the only test of the real desktop go unnoticed.
        if (qEnvironmentVariable("CI") == u"true")
            QFAIL(qPrintable(why));
        noDesktop_ = true;
        QSKIP(qPrintable(why));
    }
    QVERIFY(QFileInfo(QStringLiteral(KELD_PROGRAM)).isExecutable());
    QVERIFY(home_.isValid());

    const QString serverFault = startServer();
    QVERIFY2(serverFault.isEmpty(), qPrintable(serverFault));
    const QString managerFault = startWindowManager();
    QVERIFY2(managerFault.isEmpty(), qPrintable(managerFault));
}

void DesktopTest::cleanupTestCase()
{
    stop(program_.get());
    stop(windowManager_.get());
    stop(server_.get());
}

void DesktopTest::cleanup()
{
    if (QTest::currentTestFailed() && program_)
        qWarning("program output:\n%s", qPrintable(programOutput()));
    stop(program_.get());
    program_.reset();
}

QString DesktopTest::startServer()
{
    // A display number that nobody holds; the server writes it back on
    // standard output once it takes connections.
    for (int n = 91; n < 140; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        auto server = std::make_unique<QProcess>();
        tieToParent(*server);
        server->start(tools_["Xvfb"], {QStringLiteral(":%1").arg(n), "-nolisten", "tcp", "-screen", "0",
                                       "1280x1024x24", "-displayfd", "1"});
        if (!server->waitForStarted(5000))
            return QStringLiteral("Xvfb does not start");
        QElapsedTimer clock;
        clock.start();
        while (server->state() == QProcess::Running && !server->canReadLine() && clock.elapsed() < 10000)
            server->waitForReadyRead(100);
        if (server->state() != QProcess::Running)
            continue;  // someone took the number meanwhile
        if (server->readLine().trimmed() != QByteArray::number(n)) {
            stop(server.get());
            continue;
        }
        display_ = QStringLiteral(":%1").arg(n);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", display_);
        env_.remove("WAYLAND_DISPLAY");
        server_ = std::move(server);
        int status = -1;
        tool("xdpyinfo", {"-display", display_}, &status);
        return status == 0 ? QString() : QStringLiteral("Xvfb on %1 does not answer").arg(display_);
    }
    return QStringLiteral("no free display between :91 and :139 for Xvfb");
}

QString DesktopTest::startWindowManager()
{
    // The stock configuration, whatever the account running the tests keeps.
    QProcessEnvironment env = env_;
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    env.insert("XDG_CONFIG_DIRS", "/etc/xdg");
    windowManager_ = std::make_unique<QProcess>();
    tieToParent(*windowManager_);
    windowManager_->setProcessEnvironment(env);
    windowManager_->start(tools_["openbox"], {"--sm-disable"});
    if (!windowManager_->waitForStarted(5000))
        return QStringLiteral("openbox does not start");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && windowManager_->state() == QProcess::Running) {
        if (tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
            return {};
        QThread::msleep(50);
    }
    return QStringLiteral("openbox did not take over the display: %1")
        .arg(QString::fromLocal8Bit(windowManager_->readAllStandardError()));
}

QString DesktopTest::tool(const QString& name, const QStringList& args, int* status, QString* errors) const
{
    QProcess process;
    process.setProcessEnvironment(env_);
    process.start(tools_.value(name), args);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        if (status)
            *status = -1;
        if (errors)
            *errors = QStringLiteral("%1 timed out").arg(name);
        return {};
    }
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString DesktopTest::launch()
{
    program_ = std::make_unique<QProcess>();
    tieToParent(*program_);
    QProcessEnvironment env = env_;
    env.insert("QT_QPA_PLATFORM", "xcb");
    program_->setProcessEnvironment(env);
    program_->start(QStringLiteral(KELD_PROGRAM), {});
    if (!program_->waitForStarted(5000))
        return QStringLiteral("the program does not start: %1").arg(program_->errorString());
    return {};
}

QString DesktopTest::programOutput() const
{
    return QString::fromLocal8Bit(program_->readAllStandardError() + program_->readAllStandardOutput());
}

QString DesktopTest::windowId(const QString& caption) const
{
    // Captions are matched whole; none of them holds a regex character.
    return tool("xdotool", {"search", "--onlyvisible", "--name", '^' + caption + '$'})
        .split('\n', Qt::SkipEmptyParts)
        .value(0);
}

QStringList DesktopTest::shownWindows() const
{
    // One search for all four, as a search walks the whole window tree.
    const QString any = '^' + QStringList(kCaptions).join(u'|').prepend(u'(').append(u')') + '$';
    const QStringList names =
        tool("xdotool", {"search", "--onlyvisible", "--name", any, "getwindowname", "%@"}).split('\n');
    QStringList shown;
    for (const QString& caption : kCaptions) {
        if (names.contains(caption))
            shown << caption;
    }
    return shown;
}

WindowInfo DesktopTest::windowInfo(const QString& id) const
{
    const QString text = tool("xwininfo", {"-id", id});
    const auto number = [&text](const char* label) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return re.match(text).captured(1).toInt();
    };
    WindowInfo info;
    info.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                        number("Height"));
    info.viewable = text.contains("Map State: IsViewable");
    return info;
}

bool DesktopTest::maximised(const QString& id) const
{
    const QString state = tool("xprop", {"-id", id, "_NET_WM_STATE"});
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

QString DesktopTest::perform(const Step& step) const
{
    const QString id = windowId(step.window);
    if (id.isEmpty())
        return QStringLiteral("\"%1\" is not on screen").arg(step.window);
    // The window manager gives the window the keyboard and raises it first,
    // as a learner's click on it would.
    QList<QStringList> commands{{"windowactivate", "--sync", id}};
    switch (step.kind) {
    case Step::Click:
        // Without --sync: it waits for a motion that never comes when the
        // pointer already rests on the spot. The server takes the move
        // before the click either way.
        commands << QStringList{"mousemove", "--window", id, QString::number(step.at.x()),
                                QString::number(step.at.y()), "click", "1"};
        break;
    case Step::Key:
        commands << QStringList{"key", "--clearmodifiers", step.key};
        break;
    case Step::CloseFromTitleBar:
        // The window manager's own close: it asks the window politely
        // (WM_DELETE_WINDOW), as the close button of the title bar does.
        commands << QStringList{"key", "--clearmodifiers", "alt+F4"};
        break;
    }
    for (const QStringList& command : commands) {
        int status = -1;
        QString errors;
        tool("xdotool", command, &status, &errors);
        if (status != 0)
            return QStringLiteral("xdotool %1 failed to %2: %3").arg(command.join(u' '), step.describe(), errors);
    }
    return {};
}

QString DesktopTest::settle(const QStringList& expected, const QString& after)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer bare;  // since when a running program shows no window
    QStringList shown;
    for (;;) {
        if (program_->state() != QProcess::NotRunning)
            program_->waitForFinished(20);
        const bool alive = running();
        shown = alive ? shownWindows() : QStringList();
        if (expected.isEmpty() && !alive) {
            if (program_->exitStatus() != QProcess::NormalExit)
                return QStringLiteral("after %1 the program crashed").arg(after);
            if (program_->exitCode() != 0)
                return QStringLiteral("after %1 the program ended with status %2").arg(after).arg(program_->exitCode());
            return {};
        }
        if (!alive)
            return QStringLiteral("after %1 the program ended (status %2) instead of showing %3")
                .arg(after)
                .arg(program_->exitCode())
                .arg(expected.join(u" + "));
        if (shown.isEmpty()) {
            if (!bare.isValid())
                bare.start();
            else if (bare.elapsed() > kNoWindowGraceMs)
                return QStringLiteral("after %1 the program runs on with no window on screen").arg(after);
        } else {
            bare.invalidate();
        }
        if (!expected.isEmpty() && shown == expected) {
            // Still the same a moment later: nothing else follows by itself.
            QThread::msleep(kSteadyMs);
            if (!running())
                continue;
            shown = shownWindows();
            if (shown == expected)
                return {};
        }
        if (clock.elapsed() > kStepTimeoutMs)
            break;
    }
    if (expected.isEmpty())
        return QStringLiteral("after %1 the program is still running, showing [%2]").arg(after, shown.join(u", "));
    return QStringLiteral("after %1 the screen shows [%2], expected [%3]")
        .arg(after, shown.join(u", "), expected.join(u", "));
}

QString DesktopTest::checkLooks(const QStringList& shown) const
{
    for (const QString& caption : shown) {
        const QString id = windowId(caption);
        const WindowInfo info = windowInfo(id);
        if (!info.viewable)
            return QStringLiteral("\"%1\" is not viewable").arg(caption);
        if (caption == kQuiz) {
            if (!maximised(id))
                return QStringLiteral("the quiz window is not maximised: %1")
                    .arg(tool("xprop", {"-id", id, "_NET_WM_STATE"}).trimmed());
            if (info.client.width() < kQuizControlsReach.width() || info.client.height() < kQuizControlsReach.height())
                return QStringLiteral("the maximised quiz window is only %1x%2 pixels")
                    .arg(info.client.width())
                    .arg(info.client.height());
            continue;
        }
        if (maximised(id))
            return QStringLiteral("\"%1\" opens maximised").arg(caption);
        if (info.client != placeOf(caption))
            return QStringLiteral("\"%1\" has its client area at %2,%3 size %4x%5, expected %6,%7 size %8x%9")
                .arg(caption)
                .arg(info.client.x())
                .arg(info.client.y())
                .arg(info.client.width())
                .arg(info.client.height())
                .arg(placeOf(caption).x())
                .arg(placeOf(caption).y())
                .arg(placeOf(caption).width())
                .arg(placeOf(caption).height());
    }
    return {};
}

void DesktopTest::road_data()
{
    QTest::addColumn<QList<Step>>("steps");

    const QStringList quiz{kQuiz};
    const QStringList confirm{kConfirm};
    const QStringList quizAndInformation{kQuiz, kInformation};
    const QStringList confirmAndInformation{kConfirm, kInformation};
    const QStringList ended;

    QTest::newRow("closing the instructions before the start ends the program")
        << QList<Step>{closeFromTitleBar(kInstructions, ended)};

    QTest::newRow("QUITTER, NON, QUITTER, OUI")
        << QList<Step>{click(kInstructions, kStartButton, quiz), click(kQuiz, kQuitLabel, confirm),
                       click(kConfirm, kNo, quiz), click(kQuiz, kQuitLabel, confirm), click(kConfirm, kYes, ended)};

    // The start button has the keyboard when the program opens.
    QTest::newRow("title-bar closes of the quiz, the confirmation and the information")
        << QList<Step>{press(kInstructions, "Return", quiz),
                       closeFromTitleBar(kQuiz, confirm),
                       closeFromTitleBar(kConfirm, quiz),
                       click(kQuiz, kInformationButton, quizAndInformation),
                       closeFromTitleBar(kInformation, quiz),
                       click(kQuiz, kInformationButton, quizAndInformation),
                       click(kInformation, kBack, quiz),
                       closeFromTitleBar(kQuiz, confirm),
                       click(kConfirm, kYes, ended)};

    QTest::newRow("the information window stays open while the learner quits")
        << QList<Step>{click(kInstructions, kStartButton, quiz),
                       click(kQuiz, kInformationButton, quizAndInformation),
                       closeFromTitleBar(kQuiz, confirmAndInformation),
                       closeFromTitleBar(kInformation, confirm),
                       closeFromTitleBar(kConfirm, quiz),
                       click(kQuiz, kInformationButton, quizAndInformation),
                       click(kQuiz, kQuitLabel, confirmAndInformation),
                       click(kConfirm, kYes, ended)};
}

void DesktopTest::road()
{
    QFETCH(QList<Step>, steps);

    const QString started = launch();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // The program opens on the instructions alone, in place and not maximised.
    QString fault = settle({kInstructions}, QStringLiteral("the start"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = checkLooks({kInstructions});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    for (const Step& step : steps) {
        fault = perform(step);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = settle(step.shownAfter, step.describe());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = checkLooks(step.shownAfter);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(step.describe(), fault)));
    }
    QVERIFY2(!running(), "the road does not end the program");
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    DesktopTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int status = QTest::qExec(&test, argc, argv);
    // Qt Test ends a skipped run with status 0, which CTest counts as passed.
    return status == 0 && test.noDesktop() ? KELD_SKIP_STATUS : status;
}

#include "test_desktop.moc"
