// The program's own start, measured up to a first frame:
//   instructions  start-up until "MODE D'EMPLOI" has painted its first frame;
//   quiz          then "COMMENCER LE QUESTIONNAIRE", until the quiz window's first frame;
//   play          then all ten pages, painting after every click;
//   build         start-up, then times the quiz window's first (cold) creation alone.
// Each prints one report line (probe.h) with the times it took in-process.
#include "probe.h"
#include "scripted_run.h"

#include "app/program.h"
#include "app/windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

// The probes leave the event loop with exit(), never quit(): quit() first asks
// every window to close, and the quiz window answers a close by asking the
// learner whether to leave.
namespace {

using keld::bench::afterFirstFrame;
using keld::bench::afterFirstFrameOf;

QString ms(const char* key, qint64 nanoseconds)
{
    return QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(nanoseconds / 1e6, 0, 'f', 3);
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QString mode = keld::bench::modeArgument(argc, argv, "instructions");
    if (mode != u"instructions" && mode != u"quiz" && mode != u"play" && mode != u"build") {
        std::fprintf(stderr, "usage: startup_probe [instructions|quiz|play|build]\n");
        return 2;
    }

    QApplication app(argc, argv);
    keld::Windows windows([] { QCoreApplication::exit(0); });
    QStringList fields;
    QElapsedTimer sinceClick;

    const auto quizFrame = [&] {
        fields << ms("click_to_frame_ms", sinceClick.nsecsElapsed());
        const QSize size = windows.quizIfMade()->size();
        fields << QStringLiteral("quiz_window=%1x%2").arg(size.width()).arg(size.height());
        if (mode == u"play")
            keld::bench::playTenPages(*windows.quizIfMade());
        fields << ms("total_ms", sinceStart.nsecsElapsed());
        QCoreApplication::exit(0);
    };

    const auto instructionsFrame = [&] {
        fields << ms("first_frame_ms", sinceStart.nsecsElapsed());
        if (mode == u"instructions") {
            QCoreApplication::exit(0);
        } else if (mode == u"build") {
            QElapsedTimer build;
            build.start();
            windows.quiz();
            fields << ms("build_ms", build.nsecsElapsed());
            QCoreApplication::exit(0);
        } else {
            afterFirstFrameOf([&windows](const QObject* o) { return o == windows.quizIfMade(); }, quizFrame);
            sinceClick.start();
            windows.instructions().get<QPushButton>(u"Command6")->click();
        }
    };

    keld::startProgram(windows);
    afterFirstFrame(windows.instructions(), instructionsFrame);
    const int rc = QApplication::exec();
    keld::bench::report(qPrintable(mode), fields.join(u' '));
    return rc;
}
