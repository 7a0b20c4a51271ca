/*
 * Builds the start-up window from six control definitions. It shows an example answer and the
 * rules for answering, and resolves only the start button. StartQuiz takes the windows as plain
 * forms and a callback. It hides the instructions, shows the quiz and then lets the callback open
 * the first page. The other controls have no handlers.
 */
#include "companions/instructions_window.h"

#include "forms/form_builder.h"

#include <QPushButton>

#include <array>

namespace keld {

namespace {

constexpr Rgb kCyan = 0x00FFFF;
constexpr FontDef kSansSerif{"MS Sans Serif", 9.75, false};

// The example answer is the accepted name of the figure whose role the
// example list shows, written as the learner is asked to write it.
constexpr std::array<ControlDef, 6> kControls{{
    {.name = "Combo1", .kind = Kind::ComboBox, .x = 1800, .y = 3360, .w = 2655, .h = 315,
     .text = "DICTATEUR ALLEMAND", .enabled = false, .tabIndex = 4},
    {.name = "Text1", .kind = Kind::TextBox, .x = 2040, .y = 2640, .w = 2055, .h = 375,
     .text = "HITLER", .enabled = false, .tabIndex = 2},
    {.name = "Command6", .kind = Kind::CommandButton, .x = 1560, .y = 3960, .w = 3015, .h = 975,
     .text = "COMMENCER LE QUESTIONNAIRE", .tabIndex = 0},
    {.name = "Label2", .kind = Kind::Label, .x = 1320, .y = 5280, .w = 3735, .h = 735,
     .text = "N.B : si vous devez écrire un chiffre, écrivez le en chiffre arabe et non romain ex: 1, 2, 3...",
     .backColour = kCyan, .font = kSansSerif, .tabIndex = 5},
    {.name = "Label3", .kind = Kind::Label, .x = 2760, .y = 2040, .w = 615, .h = 255,
     .text = "exemple:", .backColour = kCyan, .tabIndex = 3},
    {.name = "Label1", .kind = Kind::Label, .x = 960, .y = 120, .w = 4335, .h = 1575,
     .text = "Pour mettre la réponse il faut sélectionner le champ avec la souris puis écrire le NOM de "
             "la personne en majuscules sans mettre d'accent, sélectionner sa fonction en dessous dans "
             "le menu déroulant et appuyer sur Valider puis ensuite sur question suivante.",
     .backColour = kCyan, .font = kSansSerif, .tabIndex = 1},
}};

}  // namespace

const FormDef& instructionsWindowDef()
{
    // A function-local static builds the definition once, on the first call.
    static const FormDef def{{"Form5", "MODE D'EMPLOI", 2235, 1770, 6075, 6270, kCyan,
                              ":/assets/icons/handshake.ico", false},
                             kControls};
    return def;
}

InstructionsWindow::InstructionsWindow(WindowResources& resources)
{
    buildForm(*this, instructionsWindowDef(), resources);
    // Only the start button is connected, in Windows::instructions, so it is the only control
    // kept.
    ui_.start = resolveControl<QPushButton>(*this, "Command6");
}

void StartQuiz(Form& instructions, Form& quiz, const std::function<void()>& openFirstPage)
{
    // The instructions are hidden before the quiz is shown, so the two are never on screen
    // together.
    instructions.setVisible(false);
    quiz.setVisible(true);
    // The callback runs last, so the page opens on a quiz window that is already visible.
    openFirstPage();
}

}  // namespace keld
