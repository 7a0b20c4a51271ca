/*
 * Builds the quiz window from its layout, then looks up every control the pages and the score need
 * by the names in page_table and keeps typed pointers in one QuizUi, so page_check and page_switch
 * never search by name. Lookup must follow buildForm, and each page's VALIDER and next-page clicks
 * are wired with that page's number. OpenFirstPage then shows page 1's lists and portraits, which
 * the layout creates hidden.
 */
#include "quiz/quiz_window.h"

#include "forms/form_builder.h"
#include "forms/utf8.h"
#include "forms/widgets.h"
#include "quiz/page_check.h"
#include "quiz/page_switch.h"
#include "quiz/quiz_layout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace keld {

namespace {

std::array<QComboBox*, kSlotCount> resolveLists(const Form& form, RoleSet set)
{
    // Entry r is the list named roleLists(set)[r], so the four lists come in row order 1 to 4, the
    // order of the figures they judge.
    std::array<QComboBox*, kSlotCount> lists{};
    for (int row = 0; row < kSlotCount; ++row)
        lists[row] = resolveControl<QComboBox>(form, roleLists(set)[row]);
    return lists;
}

PageUi resolvePage(const Form& form, const Page& p)
{
    PageUi ui{};
    ui.validate = resolveControl<QPushButton>(form, p.validateButton);
    for (int s = 0; s < kSlotCount; ++s)
        ui.portraits[s] = resolveControl<QLabel>(form, p.figures[s].portrait);
    ui.roleLists = resolveLists(form, p.roleSet);
    // The last page has neither picture nor relabelling, so both stay as ui{} left them; the
    // constructor tests nextPage before connecting it, so ShowNextPage never runs for page 10.
    if (!p.nextPagePicture.empty())
        ui.nextPage = resolveControl<ClickableLabel>(form, p.nextPagePicture);
    if (p.relabelledOnTurn)
        ui.relabelledOnTurn = resolveLists(form, *p.relabelledOnTurn);
    return ui;
}

// The grade labels, in the order of Grade.
constexpr std::array<std::string_view, kGradeCount> kGradeLabels{
    "Label9",   // "Très insuffisant"
    "Label10",  // "pas brillant du tout"
    "Label12",  // "pas mal"
    "Label29",  // "BIEN"
    "Label30",  // "TRES BIEN"
    "Label11",  // "VOUS ETES UN CHAMPION"
};

QuizUi resolveQuiz(const Form& form)
{
    QuizUi ui{};
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotNames& names = kSlotNames[s];
        ui.figureSlots[s] = {resolveControl<QLineEdit>(form, names.nameBox), resolveControl<QLabel>(form, names.nameOk),
                       resolveControl<QLabel>(form, names.nameNon), resolveControl<QLabel>(form, names.roleOk),
                       resolveControl<QLabel>(form, names.roleNon)};
    }
    // Page n goes to index n - 1, as page_table numbers pages from 1.
    for (int n = 1; n <= kPageCount; ++n)
        ui.pages[n - 1] = resolvePage(form, page(n));
    ui.score = resolveControl<QLineEdit>(form, "SOMME");
    ui.pointsPlayed = resolveControl<QLineEdit>(form, "somme2");
    ui.nextPageCaption = resolveControl<QLineEdit>(form, "Text6");
    for (int g = 0; g < kGradeCount; ++g)
        ui.grades[g] = resolveControl<QLabel>(form, kGradeLabels[g]);
    ui.information = resolveControl<QPushButton>(form, "Command6");
    ui.quit = resolveControl<ClickableLabel>(form, "Label31");
    return ui;
}

}  // namespace

QuizWindow::QuizWindow(WindowResources& resources)
{
    buildForm(*this, quizWindowDef(), resources);
    // Must follow buildForm, since the lookup finds by name the widgets that call created.
    ui_ = resolveQuiz(*this);
    for (int n = 1; n <= kPageCount; ++n) {
        const PageUi& p = ui_.page(n);
        // n is captured by value, so each button validates its own page; passing this as context
        // ends the connection along with the window.
        connect(p.validate, &QPushButton::clicked, this, [this, n] { ValidatePage(*this, n); });
        if (p.nextPage)
            connect(p.nextPage, &ClickableLabel::clicked, this, [this, n] { ShowNextPage(*this, n); });
    }
}

void OpenFirstPage(QuizWindow& quiz)
{
    const PageUi& first = quiz.ui().page(1);
    for (QComboBox* list : first.roleLists)
        list->setVisible(true);
    for (QLabel* portrait : first.portraits)
        portrait->setVisible(true);
}

}  // namespace keld
