#pragma once

#include "forms/control_def.h"
#include "forms/form.h"
#include "forms/resources.h"

#include <functional>

class QPushButton;

namespace keld {

// Form5, "MODE D'EMPLOI", the start-up window.
const FormDef& instructionsWindowDef();

class InstructionsWindow : public Form {
    Q_OBJECT
public:
    struct Ui {
        QPushButton* start;  // "COMMENCER LE QUESTIONNAIRE"
    };

    explicit InstructionsWindow(WindowResources& resources);
    const Ui& ui() const { return ui_; }

private:
    Ui ui_{};
};

// "COMMENCER LE QUESTIONNAIRE": hides the instructions, shows the quiz window
// (made before, so the screen is never left empty) and opens its first page.
void StartQuiz(Form& instructions, Form& quiz, const std::function<void()>& openFirstPage);

}  // namespace keld
