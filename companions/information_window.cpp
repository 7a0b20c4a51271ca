/*
 * Builds the "Information" window from a table of nine control definitions. It then resolves five
 * of those controls into its Ui and connects their clicks to the free functions below. "LE
 * PROGRAMMEUR" shows a note, made of a picture and a label, that starts hidden. Clicking either
 * part of the note hides both parts. Clicking the date label hides that label. Closing the window
 * only hides it, so its state stays as the learner left it.
 */
#include "companions/information_window.h"

#include "forms/form_builder.h"
#include "forms/widgets.h"

#include <QPushButton>

#include <array>

namespace keld {

namespace {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kRed = 0xFF0000;

// Label4 and Image1 start hidden. They form the programmer's note that ShowProgrammerNote reveals.
constexpr std::array<ControlDef, 9> kControls{{
    {.name = "Command1", .kind = Kind::CommandButton, .x = 2400, .y = 3720, .w = 2175, .h = 375,
     .text = "RETOUR", .tabIndex = 3},
    {.name = "Label5", .kind = Kind::Label, .x = 3120, .y = 5175, .w = 870, .h = 270,
     .text = "2 juin 1998", .textColour = 0xC000C0, .backColour = kBlack, .tabIndex = 7},
    // Drawn over the end of Label6 so that the two read as one line: it starts
    // about a blank after "votre" as the 7.5-point interface font draws it.
    {.name = "Label7", .kind = Kind::Label, .x = 3315, .y = 1200, .w = 975, .h = 255,
     .text = "professeur", .textColour = kRed, .backColour = kBlack, .tabIndex = 6},
    {.name = "Label6", .kind = Kind::Label, .x = 1440, .y = 1200, .w = 2055, .h = 255,
     .text = "dans ce cas, informez votre", .textColour = kYellow, .backColour = kBlack, .tabIndex = 5},
    {.name = "Label4", .kind = Kind::Label, .x = 120, .y = 3720, .w = 1815, .h = 735,
     .text = "J'ai voulu garder l'ANONYMAT.", .textColour = 0x8080FF, .backColour = kBlack,
     .font = FontDef{"Verdana", 9.75, false}, .visible = false, .tabIndex = 4},
    {.name = "Image1", .kind = Kind::Image, .x = 120, .y = 2160, .w = 1770, .h = 1650,
     .visible = false, .picture = ":/assets/note.bmp"},
    {.name = "Label3", .kind = Kind::Label, .x = 2280, .y = 2880, .w = 2415, .h = 375,
     .text = "LE PROGRAMMEUR", .textColour = kRed, .backColour = kBlack,
     .font = FontDef{"Geometr415 Md BT", 12, false}, .tabIndex = 2},
    {.name = "Label2", .kind = Kind::Label, .x = 1680, .y = 1920, .w = 3855, .h = 375,
     .text = "Merci de votre compréhension", .textColour = kYellow, .backColour = kBlack,
     .font = FontDef{"AlgerianBasD", 9.75, false}, .tabIndex = 1},
    {.name = "Label1", .kind = Kind::Label, .x = 1200, .y = 120, .w = 4815, .h = 975,
     .text = "Ceci est une version Bêta, c'est-à-dire qu'il peut y avoir des \"bugs\" (erreurs de "
             "programmation) et des fautes d'orthographe.",
     .textColour = kYellow, .backColour = kBlack, .font = FontDef{"Nadianne", 9.75, true}, .tabIndex = 0},
}};

}  // namespace

const FormDef& informationWindowDef()
{
    // A function-local static builds the definition once, and every window made from it shares
    // that definition.
    static const FormDef def{{"Form6", "Information", 1815, 2025, 6225, 5670, kBlack,
                              ":/assets/icons/eye.ico", false},
                             kControls};
    return def;
}

InformationWindow::InformationWindow(WindowResources& resources)
{
    // The controls must exist before they can be resolved by name just below.
    buildForm(*this, informationWindowDef(), resources);
    // The assignment is positional, so the order must follow the Ui fields: back, programmer,
    // notePicture, noteText, date.
    ui_ = {resolveControl<QPushButton>(*this, "Command1"), resolveControl<ClickableLabel>(*this, "Label3"),
           resolveControl<ClickableLabel>(*this, "Image1"), resolveControl<ClickableLabel>(*this, "Label4"),
           resolveControl<ClickableLabel>(*this, "Label5")};
    connect(ui_.back, &QPushButton::clicked, this, [this] { CloseInformation(*this); });
    connect(ui_.programmer, &ClickableLabel::clicked, this, [this] { ShowProgrammerNote(*this); });
    // The two halves of the note get the same handler, so a click on either one hides both.
    for (ClickableLabel* note : {ui_.notePicture, ui_.noteText})
        connect(note, &ClickableLabel::clicked, this, [this] { HideProgrammerNote(*this); });
    connect(ui_.date, &ClickableLabel::clicked, this, [this] { HideDateLabel(*this); });
    // Closed from its title bar, the window goes away as with "RETOUR" and
    // keeps its note and date label as they were.
    setCloseHandler([this] { CloseInformation(*this); });
}

void ShowInformation(InformationWindow& information)
{
    // The maximised quiz window can cover it entirely: a second click brings
    // it back to the front, restored if it was minimised, where it was left.
    information.setWindowState(information.windowState() & ~Qt::WindowMinimized);
    information.setVisible(true);
    // Raising and then activating puts the window above the quiz and gives it input, even if it
    // was already visible.
    information.raise();
    information.activateWindow();
}

// The window is hidden rather than destroyed, so the next ShowInformation brings it back
// unchanged.
void CloseInformation(InformationWindow& information) { information.setVisible(false); }

// The note's picture and text are always shown together and hidden together.
void ShowProgrammerNote(InformationWindow& information)
{
    information.ui().notePicture->setVisible(true);
    information.ui().noteText->setVisible(true);
}

void HideProgrammerNote(InformationWindow& information)
{
    information.ui().notePicture->setVisible(false);
    information.ui().noteText->setVisible(false);
}

// No handler in this file sets the label visible again, so it stays hidden while this window
// lives.
void HideDateLabel(InformationWindow& information) { information.ui().date->setVisible(false); }

}  // namespace keld
