#pragma once

#include "forms/control_def.h"
#include "forms/form.h"
#include "forms/resources.h"

class QPushButton;

namespace keld {

// Form4, "AUREVOIR".
const FormDef& quitWindowDef();

class QuitWindow : public Form {
    Q_OBJECT
public:
    struct Ui {
        QPushButton* yes;  // "OUI" ends the program
        QPushButton* no;   // "NON"
    };

    explicit QuitWindow(WindowResources& resources);
    const Ui& ui() const { return ui_; }

private:
    Ui ui_{};
};

// " QUITTER" on the quiz window: the quiz goes, the question comes. The
// confirmation is made before the call, so the screen is never left empty.
void AskToQuit(Form& quiz, Form& confirm);

// "NON": the question goes, the quiz comes back as it was left.
void CancelQuit(Form& confirm, Form& quiz);

}  // namespace keld
