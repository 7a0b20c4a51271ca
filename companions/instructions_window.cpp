#include "companions/instructions_window.h"

#include "forms/form_builder.h"
#include "quiz/page_table.h"

namespace keld {

const FormDef& instructionsWindowDef()
{
    static const FormDef def{{"Form5", "MODE D'EMPLOI", 2235, 1770, 6075, 6270, 0x00FFFF,
                              ":/assets/icons/handshake.ico", false},
                             {}};
    return def;
}

std::unique_ptr<Form> createInstructionsWindow(Windows& /*windows*/)
{
    return buildForm(instructionsWindowDef());
}

void StartQuiz(Windows& windows)
{
    windows.instructions().setVisible(false);
    Form& quiz = windows.quiz();
    quiz.setVisible(true);
    const Page& first = page(1);
    for (std::string_view list : roleLists(first.roleSet))
        quiz.control(toQString(list))->setVisible(true);
    for (const Slot& figure : first.figures)
        quiz.control(toQString(figure.portrait))->setVisible(true);
}

}  // namespace keld
