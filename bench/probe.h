#pragma once
// Start-up probes: a probe runs a window's start code, waits until the
// window's first frame has been painted and handed to the platform, and then
// reports what the process has spent so far. bench/run.sh compares the
// program's probes with the same probe around a bare Qt window.

#include <QWidget>

#include <functional>

namespace keld::bench {

// Runs `then` from the event loop once `window` has painted its first frame.
// The top-level window is painted first and flushed at the end of the same
// pass, so a call queued from its first Paint runs after the flush.
void afterFirstFrame(QWidget& window, std::function<void()> then);

// The same for a window that does not exist yet: `isWindow` picks it out when
// its first Paint event goes by.
void afterFirstFrameOf(std::function<bool(const QObject*)> isWindow, std::function<void()> then);

// Prints one line "probe=NAME user_ms=... sys_ms=... maxrss_kib=...", the
// "key=value" fields of `extra`, and the resident memory at the end split into
// the process's own pages and mapped files (rssanon_kib=... rssfile_kib=...).
void report(const char* name, const QString& extra = {});

// The probe's mode: the first argument that does not start with '-', or
// `fallback`.
QString modeArgument(int argc, char** argv, const char* fallback);

}  // namespace keld::bench
