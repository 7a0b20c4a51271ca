#include "companions/instructions_window.h"

#include "forms/form_builder.h"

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
    windows.quiz().setVisible(true);
}

}  // namespace keld
