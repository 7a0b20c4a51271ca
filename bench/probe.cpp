/*
 * Measures a start-up from outside the program's own code. An event filter waits for a chosen
 * window's first Paint event and then queues a callback. Tools here also read the process's CPU
 * time and resident memory and print them as one line of key=value fields. A probe calls
 * afterFirstFrame or afterFirstFrameOf before entering the event loop. It calls report after the
 * loop has returned.
 */
#include "probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <sys/resource.h>

#include <cstdio>

namespace keld::bench {

namespace {

// Watches one object, or the whole application when the window is not made
// yet, for the first Paint event of the window picked out, then removes itself.
class FirstPaintFilter : public QObject {
public:
    // `isWindow` decides which watched object counts. `then` runs once, from the event loop, after
    // that object's first Paint.
    FirstPaintFilter(std::function<bool(const QObject*)> isWindow, std::function<void()> then)
        : isWindow_(std::move(isWindow)), then_(std::move(then))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Paint events of any other object pass by untouched.
        if (event->type() == QEvent::Paint && isWindow_(watched)) {
            // The filter removes itself both from the watched object and from the application,
            // because it may have been installed on either one. Removing a filter that was never
            // installed does nothing.
            watched->removeEventFilter(this);
            QCoreApplication::instance()->removeEventFilter(this);
            // The call is queued rather than made here, so `then` runs after the current paint
            // pass, and its flush, have finished.
            QMetaObject::invokeMethod(QCoreApplication::instance(), then_, Qt::QueuedConnection);
            // The filter is inside its own eventFilter call here, so it is deleted later, once
            // control is back in the event loop.
            deleteLater();
        }
        // False lets the Paint event reach the window, so the frame is still drawn.
        return false;
    }

private:
    std::function<bool(const QObject*)> isWindow_;
    std::function<void()> then_;
};

// Seconds and microseconds become milliseconds as a double. For example, 1 s and 2500 µs give
// 1002.5.
double milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Resident memory at the end, split into the process's own pages and mapped
// files (libraries, fonts), from /proc; empty where there is no such file.
QString residentSplit()
{
    // If the file cannot be opened, the split is left out and report prints no such fields.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList fields;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        for (const QByteArray& key : {QByteArrayLiteral("RssAnon"), QByteArrayLiteral("RssFile")}) {
            if (line.startsWith(key + ':')) {
                // A line such as "RssAnon:   1234 kB" yields "1234", the first word after the
                // colon.
                const QByteArray kib = line.mid(key.size() + 1).trimmed().split(' ').value(0);
                // Gives fields like "rssanon_kib=1234", with the key lower-cased.
                fields << QStringLiteral("%1_kib=%2").arg(QString::fromLatin1(key.toLower()), QString::fromLatin1(kib));
            }
        }
    }
    // Fields come out in the file's line order, joined by single spaces.
    return fields.join(u' ');
}

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then)
{
    // Only the address is captured, and it is used only for comparison.
    const QObject* target = &window;
    auto* filter = new FirstPaintFilter([target](const QObject* o) { return o == target; }, std::move(then));
    // Parenting to the application frees the filter with it if the window never paints.
    filter->setParent(QCoreApplication::instance());
    window.installEventFilter(filter);
}

void afterFirstFrameOf(std::function<bool(const QObject*)> isWindow, std::function<void()> then)
{
    // The window does not exist yet, so the filter watches the whole application and tests each
    // painting object with `isWindow`.
    auto* filter = new FirstPaintFilter(std::move(isWindow), std::move(then));
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void report(const char* name, const QString& extra)
{
    // getrusage fills user and system CPU time and peak resident size. On Linux, ru_maxrss is in
    // kilobytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QStringList fields{extra, residentSplit()};
    // Drops an empty `extra` or an empty memory split, so the line gets no stray spaces.
    fields.removeAll(QString());
    std::printf("probe=%s user_ms=%.3f sys_ms=%.3f maxrss_kib=%ld%s%s\n", name, milliseconds(usage.ru_utime),
                milliseconds(usage.ru_stime), usage.ru_maxrss, fields.isEmpty() ? "" : " ",
                qPrintable(fields.join(u' ')));
    // Flushed at once so the line is written out before the process goes on to exit.
    std::fflush(stdout);
}

QString modeArgument(int argc, char** argv, const char* fallback)
{
    // argv[0], the program itself, is skipped. With arguments {"probe", "-v", "quiz"}, the result
    // is "quiz".
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return QString::fromLocal8Bit(argv[i]);
    }
    return QString::fromLatin1(fallback);
}

}  // namespace keld::bench
