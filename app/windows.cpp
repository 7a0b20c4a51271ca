#include "app/windows.h"

#include "forms/widgets.h"

#include <QCoreApplication>
#include <QPushButton>

namespace keld {

Windows::Windows(std::function<void()> endProgram)
    : endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
}

Windows::~Windows() = default;

QuizWindow& Windows::quiz()
{
    if (quiz_)
        return *quiz_;
    quiz_ = std::make_unique<QuizWindow>(resources_);
    QuizWindow* quiz = quiz_.get();
    QObject::connect(quiz->ui().information, &QPushButton::clicked, quiz,
                     [this] { ShowInformation(information()); });
    // The confirmation is asked for before the quiz goes: the first time,
    // that makes it while the quiz is still on screen.
    const auto askToQuit = [this] { AskToQuit(*quiz_, quitConfirm()); };
    QObject::connect(quiz->ui().quit, &ClickableLabel::clicked, quiz, askToQuit);
    // Closed from its title bar, the quiz asks before ending, as " QUITTER" does.
    quiz->setCloseHandler(askToQuit);
    return *quiz;
}

QuitWindow& Windows::quitConfirm()
{
    if (quitConfirm_)
        return *quitConfirm_;
    quitConfirm_ = std::make_unique<QuitWindow>(resources_);
    QuitWindow* confirm = quitConfirm_.get();
    QObject::connect(confirm->ui().yes, &QPushButton::clicked, confirm, [this] { endProgram(); });
    const auto cancel = [this] { CancelQuit(*quitConfirm_, quiz()); };
    QObject::connect(confirm->ui().no, &QPushButton::clicked, confirm, cancel);
    // The quiz window is hidden while the question is asked: closing the
    // question must bring it back rather than leave nothing on screen.
    confirm->setCloseHandler(cancel);
    return *confirm;
}

InstructionsWindow& Windows::instructions()
{
    if (instructions_)
        return *instructions_;
    instructions_ = std::make_unique<InstructionsWindow>(resources_);
    InstructionsWindow* instructions = instructions_.get();
    QObject::connect(instructions->ui().start, &QPushButton::clicked, instructions, [this] {
        // The quiz window is made, hidden, before the instructions go, so that
        // the learner never looks at an empty screen while it is built.
        QuizWindow& quizWindow = quiz();
        StartQuiz(*instructions_, quizWindow, [&quizWindow] { OpenFirstPage(quizWindow); });
    });
    // Before the quiz has begun this is the only window: closing it leaves
    // nothing on screen, so the program ends with it.
    instructions->setCloseHandler([this] {
        instructions_->setVisible(false);
        endProgram();
    });
    return *instructions;
}

InformationWindow& Windows::information()
{
    if (!information_)
        information_ = std::make_unique<InformationWindow>(resources_);
    return *information_;
}

void Windows::endProgram()
{
    for (Form* form : std::initializer_list<Form*>{quiz_.get(), quitConfirm_.get(), instructions_.get(),
                                                   information_.get()}) {
        if (form) {
            form->allowClose();
            form->close();
        }
    }
    endProgram_();
}

}  // namespace keld
