#include "companions/information_window.h"

#include "forms/form_builder.h"

namespace keld {

const FormDef& informationWindowDef()
{
    static const FormDef def{{"Form6", "Information", 1815, 2025, 6225, 5670, 0x000000,
                              ":/assets/icons/eye.ico", false},
                             {}};
    return def;
}

std::unique_ptr<Form> createInformationWindow(Windows& /*windows*/)
{
    return buildForm(informationWindowDef());
}

void ShowInformation(Windows& windows) { windows.information().setVisible(true); }
void CloseInformation(Windows& windows) { windows.information().setVisible(false); }
void ShowProgrammerNote(Form& /*information*/) {}
void HideProgrammerNote(Form& /*information*/) {}
void HideDateLabel(Form& /*information*/) {}

}  // namespace keld
