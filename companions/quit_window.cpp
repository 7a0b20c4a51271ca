#include "companions/quit_window.h"

#include "forms/form_builder.h"

namespace keld {

const FormDef& quitWindowDef()
{
    static const FormDef def{{"Form4", "AUREVOIR", 3150, 3120, 4860, 2550, 0xFFFF00,
                              ":/assets/icons/traffic_light.ico", false},
                             {}};
    return def;
}

std::unique_ptr<Form> createQuitWindow(Windows& /*windows*/)
{
    return buildForm(quitWindowDef());
}

void AskToQuit(Windows& windows)
{
    windows.quiz().setVisible(false);
    windows.quitConfirm().setVisible(true);
}

void CancelQuit(Windows& windows)
{
    windows.quitConfirm().setVisible(false);
    windows.quiz().setVisible(true);
}

void ConfirmQuit(Windows& windows) { windows.endProgram(); }

}  // namespace keld
