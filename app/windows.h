#pragma once
// How the pieces fit: the program is four windows, each built from a table of
// control definitions (forms/), and a dozen click handlers, free functions
// named after what they do (quiz/, companions/). The Windows registry owns the
// four windows and makes each one the first time a handler asks for it; every
// handler reaches the windows and their controls through it, by name.

#include "forms/form.h"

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

    Form& quiz();          // Form1
    Form& quitConfirm();   // Form4
    Form& instructions();  // Form5
    Form& information();   // Form6

    // The window if a handler has already made it, else nullptr.
    Form* quizIfMade() const { return quiz_.get(); }
    Form* quitConfirmIfMade() const { return quitConfirm_.get(); }
    Form* instructionsIfMade() const { return instructions_.get(); }
    Form* informationIfMade() const { return information_.get(); }

    // Closes every window, shown or hidden, and ends the event loop.
    void endProgram();

private:
    std::function<void()> endProgram_;
    std::unique_ptr<Form> quiz_;
    std::unique_ptr<Form> quitConfirm_;
    std::unique_ptr<Form> instructions_;
    std::unique_ptr<Form> information_;
};

}  // namespace keld
