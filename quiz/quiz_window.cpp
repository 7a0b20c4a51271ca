#include "quiz/quiz_window.h"

#include "companions/information_window.h"
#include "companions/quit_window.h"
#include "forms/form_builder.h"
#include "forms/widgets.h"
#include "quiz/page_check.h"
#include "quiz/page_switch.h"
#include "quiz/page_table.h"
#include "quiz/quiz_layout.h"

#include <QPushButton>

namespace keld {

std::unique_ptr<Form> createQuizWindow(Windows& windows)
{
    auto form = buildForm(quizWindowDef());
    Form* quiz = form.get();
    for (int n = 1; n <= kPageCount; ++n) {
        const Page& p = page(n);
        QObject::connect(quiz->get<QPushButton>(toQString(p.validateButton)), &QPushButton::clicked,
                         quiz, [quiz, n] { ValidatePage(*quiz, n); });
        if (!p.nextPagePicture.empty())
            QObject::connect(quiz->get<ClickableLabel>(toQString(p.nextPagePicture)), &ClickableLabel::clicked,
                             quiz, [quiz, n] { ShowNextPage(*quiz, n); });
    }
    QObject::connect(quiz->get<QPushButton>(u"Command6"), &QPushButton::clicked, quiz,
                     [&windows] { ShowInformation(windows); });
    QObject::connect(quiz->get<ClickableLabel>(u"Label31"), &ClickableLabel::clicked, quiz,
                     [&windows] { AskToQuit(windows); });
    // Closed from its title bar, the quiz asks before ending, as " QUITTER" does.
    quiz->setCloseHandler([&windows] { AskToQuit(windows); });
    return form;
}

}  // namespace keld
