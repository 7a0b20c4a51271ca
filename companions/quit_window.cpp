/*
 * Builds the "AUREVOIR" confirmation window from six control definitions. It resolves its "OUI"
 * and "NON" buttons, which Windows connects. AskToQuit and CancelQuit swap which of the quiz and
 * the confirmation is visible. Each one activates the window it shows, so exactly one of the two
 * stays on screen with the input.
 */
#include "companions/quit_window.h"

#include "forms/form_builder.h"

#include <QPushButton>

#include <array>

namespace keld {

namespace {

constexpr Rgb kYellow = 0xFFFF00;

// "OUI" sits at the left and "NON" at the right, but "OUI" has tab index 0.
constexpr std::array<ControlDef, 6> kControls{{
    {.name = "Command2", .kind = Kind::CommandButton, .x = 3120, .y = 1440, .w = 1335, .h = 495,
     .text = "NON", .backColour = 0x400000, .tabIndex = 1},
    {.name = "Command1", .kind = Kind::CommandButton, .x = 240, .y = 1440, .w = 1335, .h = 495,
     .text = "OUI", .tabIndex = 0},
    {.name = "Image3", .kind = Kind::Image, .x = 2160, .y = 1920, .w = 480, .h = 480,
     .picture = ":/assets/icons/trefoil.ico"},
    {.name = "Image2", .kind = Kind::Image, .x = 720, .y = 840, .w = 480, .h = 480,
     .picture = ":/assets/icons/face_neutral.ico"},
    {.name = "Image1", .kind = Kind::Image, .x = 3600, .y = 840, .w = 480, .h = 480,
     .picture = ":/assets/icons/face_smiling.ico"},
    {.name = "Label1", .kind = Kind::Label, .x = 1320, .y = 360, .w = 2655, .h = 255,
     .text = "Voulez vous quitter le questionnaire?", .backColour = kYellow, .tabIndex = 2},
}};

}  // namespace

const FormDef& quitWindowDef()
{
    // A function-local static builds the definition once, on the first call.
    static const FormDef def{{"Form4", "AUREVOIR", 3150, 3120, 4860, 2550, kYellow,
                              ":/assets/icons/traffic_light.ico", false},
                             kControls};
    return def;
}

QuitWindow::QuitWindow(WindowResources& resources)
{
    buildForm(*this, quitWindowDef(), resources);
    // The assignment is positional, so the order must follow the Ui fields, yes before no:
    // Command1 "OUI", then Command2 "NON".
    ui_ = {resolveControl<QPushButton>(*this, "Command1"), resolveControl<QPushButton>(*this, "Command2")};
}

void AskToQuit(Form& quiz, Form& confirm)
{
    // The quiz is hidden first, so the question is the only window left showing.
    quiz.setVisible(false);
    confirm.setVisible(true);
    // The question is activated so that it takes keyboard input at once.
    confirm.activateWindow();
}

void CancelQuit(Form& confirm, Form& quiz)
{
    // CancelQuit mirrors AskToQuit step by step, restoring the quiz and giving it input back.
    confirm.setVisible(false);
    quiz.setVisible(true);
    quiz.activateWindow();
}

}  // namespace keld
