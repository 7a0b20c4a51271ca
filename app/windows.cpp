#include "app/windows.h"

#include "companions/information_window.h"
#include "companions/instructions_window.h"
#include "companions/quit_window.h"
#include "forms/fonts.h"
#include "quiz/quiz_window.h"

#include <QCoreApplication>

namespace keld {

Windows::Windows(std::function<void()> endProgram)
    : endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
    useWindowFonts();
}

Windows::~Windows() = default;

Form& Windows::quiz()
{
    if (!quiz_)
        quiz_ = createQuizWindow(*this);
    return *quiz_;
}

Form& Windows::quitConfirm()
{
    if (!quitConfirm_)
        quitConfirm_ = createQuitWindow(*this);
    return *quitConfirm_;
}

Form& Windows::instructions()
{
    if (!instructions_)
        instructions_ = createInstructionsWindow(*this);
    return *instructions_;
}

Form& Windows::information()
{
    if (!information_)
        information_ = createInformationWindow(*this);
    return *information_;
}

void Windows::endProgram()
{
    for (Form* form : {quiz_.get(), quitConfirm_.get(), instructions_.get(), information_.get()}) {
        if (form) {
            form->allowClose();
            form->close();
        }
    }
    endProgram_();
}

}  // namespace keld
