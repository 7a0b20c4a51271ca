#pragma once

#include "forms/control_def.h"
#include "forms/form.h"
#include "forms/resources.h"

class QPushButton;

namespace keld {

class ClickableLabel;

// Form6, "Information".
const FormDef& informationWindowDef();

class InformationWindow : public Form {
    Q_OBJECT
public:
    struct Ui {
        QPushButton* back;            // "RETOUR"
        ClickableLabel* programmer;   // "LE PROGRAMMEUR"
        ClickableLabel* notePicture;  // the note, hidden at first
        ClickableLabel* noteText;
        ClickableLabel* date;         // "2 juin 1998"
    };

    explicit InformationWindow(WindowResources& resources);
    const Ui& ui() const { return ui_; }

private:
    Ui ui_{};
};

void ShowInformation(InformationWindow& information);     // "information" on the quiz window
void CloseInformation(InformationWindow& information);    // "RETOUR"
void ShowProgrammerNote(InformationWindow& information);  // "LE PROGRAMMEUR"
void HideProgrammerNote(InformationWindow& information);  // the note's picture or text
void HideDateLabel(InformationWindow& information);       // "2 juin 1998"

}  // namespace keld
