// Micro-benchmarks of the quiz window: making it, the two page handlers with
// and without painting, and a learner's whole run. Run under the platform to
// be measured (QT_QPA_PLATFORM=offscreen, or xcb with a display).
#include "scripted_run.h"

#include "app/windows.h"
#include "quiz/page_check.h"
#include "quiz/page_switch.h"
#include "quiz/page_table.h"
#include "quiz/quiz_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The quiz as StartQuiz opens it, on screen, page 1 painted.
class QuizRun {
public:
    QuizRun() { restart(); }

    keld::QuizWindow& quiz() { return *quiz_; }
    int page() const { return page_; }

    void restart()
    {
        windows_.reset();
        windows_ = std::make_unique<keld::Windows>([] {});
        windows_->instructions().ui().start->click();
        quiz_ = &windows_->quiz();
        page_ = 1;
        // A real display exposes the window a little later than it is shown.
        const QDeadlineTimer deadline(5000);
        while (!quiz_->windowHandle()->isExposed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        keld::bench::paintPending();
    }

    // Page p answered, not yet validated.
    void answer()
    {
        keld::bench::answerPage(*quiz_, page_);
        keld::bench::paintPending();
    }

    // The page was turned by the caller.
    void turned()
    {
        keld::bench::paintPending();
        ++page_;
    }

    // From a validated page: the next page, or page 1 of a fresh quiz after page 10.
    void moveOn()
    {
        if (page_ < keld::kPageCount) {
            keld::ShowNextPage(*quiz_, page_++);
            keld::bench::paintPending();
        } else {
            restart();
        }
    }

private:
    std::unique_ptr<keld::Windows> windows_;
    keld::QuizWindow* quiz_ = nullptr;
    int page_ = 1;
};

// Pictures are decoded once per process: after the first window is made,
// every later one finds them decoded. The cold first creation is measured by
// `startup_probe build`, in a process of its own.
void BM_CreateQuizWindow_Warm(benchmark::State& state)
{
    keld::Windows windows([] {});
    windows.quiz();
    for (auto _ : state) {
        const auto start = Clock::now();
        auto form = std::make_unique<keld::QuizWindow>(windows.resources());
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(form.get());
    }
}

// Making the window and painting all of it once, without a platform window.
void BM_CreateAndGrabQuizWindow_Warm(benchmark::State& state)
{
    keld::Windows windows([] {});
    windows.quiz();
    for (auto _ : state) {
        const auto start = Clock::now();
        auto form = std::make_unique<keld::QuizWindow>(windows.resources());
        const QPixmap frame = form->grab();
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}

enum class Painting { None, Pending, Repaint };

void finishPainting(keld::QuizWindow& quiz, Painting painting)
{
    if (painting == Painting::Pending)
        keld::bench::paintPending();
    else if (painting == Painting::Repaint)
        quiz.repaint();
}

void BM_ValidatePage(benchmark::State& state, Painting painting)
{
    QuizRun run;
    for (auto _ : state) {
        run.answer();
        const auto start = Clock::now();
        keld::ValidatePage(run.quiz(), run.page());
        finishPainting(run.quiz(), painting);
        state.SetIterationTime(secondsSince(start));
        keld::bench::paintPending();
        run.moveOn();
    }
}

void BM_ShowNextPage(benchmark::State& state, Painting painting)
{
    QuizRun run;
    for (auto _ : state) {
        if (run.page() == keld::kPageCount)
            run.restart();
        run.answer();
        keld::ValidatePage(run.quiz(), run.page());
        keld::bench::paintPending();
        const auto start = Clock::now();
        keld::ShowNextPage(run.quiz(), run.page());
        finishPainting(run.quiz(), painting);
        state.SetIterationTime(secondsSince(start));
        run.turned();
    }
}

void BM_ScriptedRun(benchmark::State& state)
{
    for (auto _ : state) {
        QuizRun run;
        const auto start = Clock::now();
        keld::bench::playTenPages(run.quiz());
        state.SetIterationTime(secondsSince(start));
    }
}

}  // namespace

BENCHMARK(BM_CreateQuizWindow_Warm)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateAndGrabQuizWindow_Warm)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidatePage, no_paint, Painting::None)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ValidatePage, painted, Painting::Pending)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowNextPage, no_paint, Painting::None)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowNextPage, painted, Painting::Pending)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowNextPage, repainted_whole, Painting::Repaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptedRun)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
