/*
 * Describes the quiz window as data for the form builder: one FormDef whose control table gives
 * each widget's name, kind, place, size, colours, text and state at creation. Small helpers fix
 * what a group of controls shares, such as the single spot of all VALIDER buttons or the hidden
 * state of portraits and marks, so each table row adds only its own values. Rows come topmost
 * first, and most page controls start hidden; which ones a page shows is decided at run time from
 * the names in page_table. The table is built once, on the first call to quizWindowDef.
 */
#include "quiz/quiz_layout.h"

#include "quiz/page_table.h"

#include <array>

namespace keld {

namespace {

// The window's own colour: labels painted with it show only their text.
constexpr Rgb kWindowColour = 0xC000C0;
// Colours are packed as 0xRRGGBB.
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kPaleCyan = 0xC0FFFF;
constexpr Rgb kGrey = 0xC0C0C0;
constexpr Rgb kLavender = 0x8080FF;

// Shared by the eight number labels, Label21 to Label28.
constexpr FontDef kNumberFont{"MS Serif", 9.75, true};
// Only the " QUITTER" label uses it, drawn red on yellow with a single border; quiz_window
// resolves that label as a ClickableLabel.
constexpr FontDef kQuitFont{"Perpetua Titling MT", 12, true};
// Only Text6, the "question suivante" caption, uses it; that text box has no border and the window
// colour, so it reads as plain text.
constexpr FontDef kNextQuestionFont{"MS Sans Serif", 12, false};

// A Qt resource path, so the icon comes from the resources compiled into the program.
constexpr std::string_view kNextPageIcon = ":/assets/icons/next_page.ico";

// Named values for the visible field, so a call such as validateButton("Command1", kShown, 0)
// reads plainly.
constexpr bool kShown = true;
constexpr bool kHidden = false;

// Each kind of control below shares its size, colours and state at creation
// with the others of its group; a row then gives only what tells it apart.

// Five lists of a row lie exactly on one another, one per role set.
ControlDef roleList(std::string_view name, int y, RoleSet set, int tab)
{
    // Not constexpr, unlike the other helpers, because roleItems is an ordinary function. Every
    // list starts hidden with "FONCTION" in its edit field; OpenFirstPage and ShowNextPage show
    // the four lists of the current page's set, and a later page turn may write "fonction" there
    // instead.
    return {.name = name, .kind = Kind::ComboBox, .x = 240, .y = y, .w = 7455, .h = 315,
            .text = kPlaceholderFirst, .visible = kHidden, .tabIndex = tab, .items = roleItems(set)};
}

// Every page's VALIDER button stands at one place, the later page above.
constexpr ControlDef validateButton(std::string_view name, bool visible, int tab)
{
    // Nothing hides a used button: ValidatePage disables it and ShowNextPage shows the next page's
    // button on the same spot, which covers it because later pages' buttons come earlier in the
    // topmost-first table.
    return {.name = name, .kind = Kind::CommandButton, .x = 2400, .y = 7200, .w = 1455, .h = 495,
            .text = "VALIDER", .visible = visible, .tabIndex = tab};
}

constexpr ControlDef nextPagePicture(std::string_view name)
{
    // All share this one spot and start hidden; ValidatePage shows the current page's picture
    // together with the "question suivante" caption, and ShowNextPage hides both again.
    return {.name = name, .kind = Kind::Image, .x = 5400, .y = 7560, .w = 480, .h = 480,
            .visible = kHidden, .picture = kNextPageIcon};
}

constexpr ControlDef portrait(std::string_view name, int x, int y, int w, int h, std::string_view picture)
{
    // Place and size differ per picture, but each starts hidden; a page's four are shown when the
    // page opens and hidden when it is left.
    return {.name = name, .kind = Kind::Image, .x = x, .y = y, .w = w, .h = h,
            .visible = kHidden, .picture = picture};
}

constexpr ControlDef nameBox(std::string_view name, std::string_view container, int x, int y, int tab)
{
    // The four name boxes serve every page. container names the control the box sits in, or is
    // empty for the window itself: Text5 alone is placed on the window, at y 3960, which is
    // Frame2's 3600 plus the 360 the other three boxes use inside it.
    return {.name = name, .kind = Kind::TextBox, .container = container, .x = x, .y = y, .w = 1935, .h = 375,
            .textColour = kBlack, .backColour = kWhite, .tabIndex = tab};
}

// The numbers above the portrait slots and beside the role rows.
constexpr ControlDef number(std::string_view name, std::string_view caption, int x, int y, int tab)
{
    // The row numbers at x 7800 share their y values, 5160 to 6600, with the role rows they label;
    // the slot numbers sit at y 120, above the portraits.
    return {.name = name, .kind = Kind::Label, .x = x, .y = y, .w = 375, .h = 255, .text = caption,
            .textColour = kYellow, .backColour = kWindowColour, .font = kNumberFont, .tabIndex = tab};
}

// "OK" and "NON" beside a name box or a role row.
constexpr ControlDef mark(std::string_view name, std::string_view caption, int x, int y, int tab)
{
    // A row's OK and NON share one place; ValidatePage shows one of the two and ShowNextPage hides
    // both.
    return {.name = name, .kind = Kind::Label, .x = x, .y = y, .w = 375, .h = 255, .text = caption,
            .backColour = kWindowColour, .visible = kHidden, .tabIndex = tab};
}

constexpr ControlDef grade(std::string_view name, std::string_view caption, int x, int w, int h, int tab)
{
    // The six grades share the line y 6600 and overlap between x 9120 and 11295; ShowFinalGrade
    // shows only the one the score earns.
    return {.name = name, .kind = Kind::Label, .x = x, .y = 6600, .w = w, .h = h, .text = caption,
            .textColour = kPaleCyan, .backColour = kWindowColour, .visible = kHidden, .tabIndex = tab};
}

// The labels and frames carry their tab index too, though they never take the focus.
std::array<ControlDef, 121> makeControls()
{
    using enum RoleSet;
    // The order is the stacking order, topmost first, so where controls overlap (the five lists of
    // a role row, the VALIDER buttons, the next-page pictures, the grades) an earlier entry covers
    // a later one. Tab indices are set per entry and do not follow this order. SOMME and somme2
    // start at "0" and disabled, so only ValidatePage changes them.
    return {{
        roleList("Combo20", 6600, A, 70),
        roleList("Combo19", 6600, B, 69),
        roleList("Combo18", 6600, C, 68),
        roleList("Combo17", 6600, D, 67),
        roleList("Combo16", 6600, E, 66),
        roleList("Combo15", 6120, A, 65),
        roleList("Combo14", 6120, B, 64),
        roleList("Combo13", 6120, C, 63),
        roleList("Combo12", 6120, D, 62),
        roleList("Combo11", 6120, E, 61),
        roleList("Combo10", 5640, A, 60),
        roleList("Combo9", 5640, B, 59),
        roleList("Combo8", 5640, C, 58),
        roleList("Combo7", 5640, D, 57),
        roleList("Combo6", 5640, E, 56),
        validateButton("Command11", kHidden, 53),
        validateButton("Command10", kHidden, 52),
        roleList("Combo5", 5160, E, 51),
        roleList("Combo4", 5160, D, 42),
        roleList("Combo3", 5160, C, 41),
        roleList("Combo2", 5160, B, 40),
        {.name = "Text7", .kind = Kind::TextBox, .x = 10080, .y = 5640, .w = 495, .h = 375, .text = "sur", .backColour = kGrey, .tabIndex = 23, .border = Border::None},
        roleList("Combo1", 5160, A, 21),
        validateButton("Command9", kHidden, 16),
        validateButton("Command8", kHidden, 15),
        validateButton("Command7", kHidden, 14),
        nameBox("Text5", {}, 9360, 3960, 13),
        {.name = "Command6", .kind = Kind::CommandButton, .x = 10920, .y = 7560, .w = 975, .h = 495, .text = "information", .tabIndex = 10},
        validateButton("Command5", kHidden, 9),
        validateButton("Command4", kHidden, 8),
        validateButton("Command3", kHidden, 7),
        {.name = "Text6", .kind = Kind::TextBox, .x = 4680, .y = 7080, .w = 1935, .h = 375, .text = "question suivante", .backColour = kWindowColour, .font = kNextQuestionFont, .visible = kHidden, .tabIndex = 6, .border = Border::None},
        validateButton("Command2", kHidden, 5),
        {.name = "Frame3", .kind = Kind::Frame, .x = 9000, .y = 5280, .w = 2535, .h = 1215, .text = "POINT", .tabIndex = 3},
        {.name = "somme2", .kind = Kind::TextBox, .container = "Frame3", .x = 1560, .y = 360, .w = 615, .h = 375, .text = "0", .enabled = false, .tabIndex = 22},
        {.name = "SOMME", .kind = Kind::TextBox, .container = "Frame3", .x = 240, .y = 360, .w = 615, .h = 375, .text = "0", .enabled = false, .tabIndex = 4},
        {.name = "Frame2", .kind = Kind::Frame, .x = 600, .y = 3600, .w = 10935, .h = 1215, .text = "REPONSE", .backColour = kLavender, .tabIndex = 1},
        nameBox("Text3", "Frame2", 3360, 360, 12),
        nameBox("Text1", "Frame2", 360, 360, 11),
        nameBox("Text4", "Frame2", 6240, 360, 2),
        validateButton("Command1", kShown, 0),
        {.name = "Label31", .kind = Kind::Label, .x = 7800, .y = 7440, .w = 1335, .h = 375, .text = " QUITTER", .textColour = kRed, .backColour = kYellow, .font = kQuitFont, .tabIndex = 71, .border = Border::Single},
        grade("Label30", "TRES BIEN", 9600, 1095, 255, 55),
        grade("Label29", "BIEN", 9480, 975, 375, 54),
        nextPagePicture("Image10"),
        nextPagePicture("Image9"),
        portrait("Portrait10_4", 9240, 600, 2385, 2655, ":/assets/portraits/Portrait10_4.bmp"),
        portrait("Portrait10_3", 6600, 600, 2385, 2655, ":/assets/portraits/Portrait10_3.bmp"),
        portrait("Portrait10_2", 3600, 600, 2535, 2655, ":/assets/portraits/Portrait10_2.bmp"),
        portrait("Portrait10_1", 840, 480, 2580, 2655, ":/assets/portraits/Portrait10_1.bmp"),
        portrait("Portrait9_4", 9120, 720, 2310, 2655, ":/assets/portraits/Portrait9_4.bmp"),
        portrait("Portrait9_3", 6480, 600, 2295, 2655, ":/assets/portraits/Portrait9_3.bmp"),
        portrait("Portrait9_2", 3840, 600, 2100, 2655, ":/assets/portraits/Portrait9_2.bmp"),
        portrait("Portrait9_1", 960, 480, 2535, 2655, ":/assets/portraits/Portrait9_1.bmp"),
        number("Label28", "4", 7800, 6600, 50),
        number("Label27", "3", 7800, 6120, 49),
        number("Label26", "2", 7800, 5640, 48),
        number("Label25", "1", 7800, 5160, 47),
        number("Label24", "4", 10080, 120, 46),
        number("Label23", "3", 7560, 120, 45),
        number("Label22", "2", 4920, 120, 44),
        number("Label21", "1", 1680, 120, 43),
        mark("Label20", "NON", 8280, 6600, 39),
        mark("Label19", "OK", 8280, 6600, 38),
        mark("Label18", "NON", 8280, 6120, 37),
        mark("Label17", "OK", 8280, 6120, 36),
        mark("Label16", "NON", 8280, 5640, 35),
        mark("Label15", "OK", 8280, 5640, 34),
        mark("Label14", "NON", 8280, 5160, 33),
        mark("Label13", "OK", 8280, 5160, 32),
        mark("Label8", "NON", 10080, 4920, 31),
        mark("Label7", "OK", 10080, 4920, 30),
        mark("Label6", "NON", 7320, 4920, 29),
        mark("Label5", "OK", 7320, 4920, 28),
        mark("Label4", "NON", 4800, 4920, 27),
        mark("Label3", "OK", 4800, 4920, 26),
        mark("Label2", "NON", 1680, 4920, 25),
        mark("Label1", "OK", 1680, 4920, 24),
        grade("Label12", "pas mal", 9840, 735, 255, 20),
        grade("Label11", "VOUS ETES UN CHAMPION", 9120, 2175, 375, 19),
        grade("Label10", "pas brillant du tout", 9360, 1575, 375, 18),
        grade("Label9", "Très insuffisant", 9600, 1215, 255, 17),
        portrait("Portrait8_4", 9120, 720, 2655, 2550, ":/assets/portraits/Portrait8_4.bmp"),
        portrait("Portrait8_3", 7320, 600, 1365, 2655, ":/assets/portraits/Portrait8_3.bmp"),
        portrait("Portrait8_2", 4080, 480, 1725, 2655, ":/assets/portraits/Portrait8_2.bmp"),
        portrait("Portrait8_1", 840, 1080, 2655, 1770, ":/assets/portraits/Portrait8_1.bmp"),
        portrait("Portrait7_4", 9240, 600, 2145, 2655, ":/assets/portraits/Portrait7_4.bmp"),
        portrait("Portrait7_3", 6360, 360, 2655, 2475, ":/assets/portraits/Portrait7_3.bmp"),
        portrait("Portrait7_2", 3840, 480, 2415, 2655, ":/assets/portraits/Portrait7_2.bmp"),
        portrait("Portrait7_1", 1320, 480, 1965, 2655, ":/assets/portraits/Portrait7_1.bmp"),
        portrait("Portrait6_4", 9120, 600, 2310, 2655, ":/assets/portraits/Portrait6_4.bmp"),
        portrait("Portrait6_3", 6360, 480, 2460, 2655, ":/assets/portraits/Portrait6_3.bmp"),
        portrait("Portrait6_2", 3840, 480, 2370, 2655, ":/assets/portraits/Portrait6_2.bmp"),
        portrait("Portrait6_1", 1320, 600, 2100, 2655, ":/assets/portraits/Portrait6_1.bmp"),
        nextPagePicture("Image8"),
        nextPagePicture("Image7"),
        nextPagePicture("Image6"),
        portrait("Portrait5_4", 9240, 360, 1875, 2655, ":/assets/portraits/Portrait5_4.bmp"),
        portrait("Portrait5_3", 6480, 600, 1980, 2655, ":/assets/portraits/Portrait5_3.bmp"),
        portrait("Portrait5_2", 3600, 360, 2640, 2655, ":/assets/portraits/Portrait5_2.bmp"),
        portrait("Portrait5_1", 1080, 360, 2565, 2655, ":/assets/portraits/Portrait5_1.bmp"),
        portrait("Portrait4_4", 9000, 840, 2655, 2280, ":/assets/portraits/Portrait4_4.bmp"),
        portrait("Portrait4_3", 6480, 720, 2205, 2655, ":/assets/portraits/Portrait4_3.bmp"),
        portrait("Portrait4_2", 3600, 600, 2655, 2640, ":/assets/portraits/Portrait4_2.bmp"),
        portrait("Portrait4_1", 840, 360, 2565, 2655, ":/assets/portraits/Portrait4_1.bmp"),
        portrait("Portrait3_4", 9240, 480, 2100, 2655, ":/assets/portraits/Portrait3_4.bmp"),
        portrait("Portrait3_3", 6600, 720, 2055, 2655, ":/assets/portraits/Portrait3_3.bmp"),
        portrait("Portrait3_2", 3720, 360, 2655, 3405, ":/assets/portraits/Portrait3_2.bmp"),
        portrait("Portrait3_1", 960, 360, 2460, 2655, ":/assets/portraits/Portrait3_1.bmp"),
        portrait("Portrait2_4", 9120, 600, 2070, 2655, ":/assets/portraits/Portrait2_4.bmp"),
        portrait("Portrait2_3", 6480, 600, 2475, 2655, ":/assets/portraits/Portrait2_3.bmp"),
        portrait("Portrait2_2", 3960, 600, 2025, 2655, ":/assets/portraits/Portrait2_2.bmp"),
        portrait("Portrait2_1", 1320, 600, 2040, 2655, ":/assets/portraits/Portrait2_1.bmp"),
        portrait("Portrait1_4", 9120, 600, 2505, 2655, ":/assets/portraits/Portrait1_4.bmp"),
        portrait("Portrait1_3", 6600, 600, 2220, 2655, ":/assets/portraits/Portrait1_3.bmp"),
        portrait("Portrait1_2", 3720, 600, 2565, 2655, ":/assets/portraits/Portrait1_2.bmp"),
        portrait("Portrait1_1", 1200, 600, 2220, 2655, ":/assets/portraits/Portrait1_1.bmp"),
        nextPagePicture("Image5"),
        nextPagePicture("Image4"),
        nextPagePicture("Image3"),
        nextPagePicture("Image1"),
    }};
}

}  // namespace

const FormDef& quizWindowDef()
{
    // Both statics are built by the first call only and live for the rest of the program, so
    // makeControls runs once and the reference returned below stays valid.
    static const std::array<ControlDef, 121> controls = makeControls();
    static const FormDef def{{"Form1", "QUESTIONNAIRE HISTORIQUE", 1215, 1305, 11385, 8175, kWindowColour,
                              ":/assets/icons/quiz.ico", true},
                             controls};
    return def;
}

}  // namespace keld
