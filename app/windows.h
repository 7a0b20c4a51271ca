#pragma once
// How the pieces fit: the program is four windows, each built from a table of
// control definitions (forms/), and a dozen click handlers, free functions
// named after what they do (quiz/, companions/). Each window connects its own
// controls to its own handlers and resolves, as it is built, the controls
// they touch. The Windows registry owns the four windows, makes each one the
// first time it is asked for, and connects what one window does to another:
// the start button to the quiz, "information" and " QUITTER" to their windows.

#include "companions/information_window.h"
#include "companions/instructions_window.h"
#include "companions/quit_window.h"
#include "quiz/quiz_window.h"

#include <functional>
#include <memory>

namespace keld {

class Windows {
public:
    // `endProgram` ends the event loop; by default QCoreApplication::exit(0).
    explicit Windows(std::function<void()> endProgram = {});
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    QuizWindow& quiz();                 // Form1
    QuitWindow& quitConfirm();          // Form4
    InstructionsWindow& instructions(); // Form5
    InformationWindow& information();   // Form6

    // The window if it has already been made, else nullptr.
    QuizWindow* quizIfMade() const { return quiz_.get(); }
    QuitWindow* quitConfirmIfMade() const { return quitConfirm_.get(); }
    InstructionsWindow* instructionsIfMade() const { return instructions_.get(); }
    InformationWindow* informationIfMade() const { return information_.get(); }

    // "OUI": closes every window, shown or hidden, and ends the event loop.
    void endProgram();

    WindowResources& resources() { return resources_; }

private:
    std::function<void()> endProgram_;
    WindowResources resources_;
    std::unique_ptr<QuizWindow> quiz_;
    std::unique_ptr<QuitWindow> quitConfirm_;
    std::unique_ptr<InstructionsWindow> instructions_;
    std::unique_ptr<InformationWindow> information_;
};

}  // namespace keld
