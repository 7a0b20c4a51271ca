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
    static const FormDef def{{"Form6", "Information", 1815, 2025, 6225, 5670, kBlack,
                              ":/assets/icons/eye.ico", false},
                             kControls};
    return def;
}

std::unique_ptr<Form> createInformationWindow(Windows& windows)
{
    auto form = buildForm(informationWindowDef());
    Form* information = form.get();
    QObject::connect(information->get<QPushButton>(u"Command1"), &QPushButton::clicked, information,
                     [&windows] { CloseInformation(windows); });
    QObject::connect(information->get<ClickableLabel>(u"Label3"), &ClickableLabel::clicked, information,
                     [information] { ShowProgrammerNote(*information); });
    for (QStringView note : {u"Image1", u"Label4"})
        QObject::connect(information->get<ClickableLabel>(note), &ClickableLabel::clicked, information,
                         [information] { HideProgrammerNote(*information); });
    QObject::connect(information->get<ClickableLabel>(u"Label5"), &ClickableLabel::clicked, information,
                     [information] { HideDateLabel(*information); });
    // Closed from its title bar, the window goes away as with "RETOUR" and
    // keeps its note and date label as they were.
    information->setCloseHandler([&windows] { CloseInformation(windows); });
    return form;
}

void ShowInformation(Windows& windows)
{
    Form& information = windows.information();
    // The maximised quiz window can cover it entirely: a second click brings
    // it back to the front, restored if it was minimised, where it was left.
    information.setWindowState(information.windowState() & ~Qt::WindowMinimized);
    information.setVisible(true);
    information.raise();
    information.activateWindow();
}

void CloseInformation(Windows& windows) { windows.information().setVisible(false); }

void ShowProgrammerNote(Form& information)
{
    information.control(u"Image1")->setVisible(true);
    information.control(u"Label4")->setVisible(true);
}

void HideProgrammerNote(Form& information)
{
    information.control(u"Image1")->setVisible(false);
    information.control(u"Label4")->setVisible(false);
}

void HideDateLabel(Form& information) { information.control(u"Label5")->setVisible(false); }

}  // namespace keld
