#include "quiz/page_check.h"

#include "forms/form_builder.h"
#include "quiz/final_grade.h"
#include "quiz/page_table.h"
#include "quiz/score_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace keld {

namespace {

void addToScoreBox(Form& quiz, QStringView box, double points)
{
    auto* text = quiz.get<QLineEdit>(box);
    text->setText(writeScore(readScore(text->text()) + points));
}

void show(Form& quiz, std::string_view name) { quiz.control(toQString(name))->setVisible(true); }

}  // namespace

void AddHalfPoint(Form& quiz) { addToScoreBox(quiz, u"SOMME", 0.5); }

void AddPagePoints(Form& quiz) { addToScoreBox(quiz, u"somme2", 4.0); }

void ValidatePage(Form& quiz, int number)
{
    const Page& p = page(number);
    const auto& lists = roleLists(p.roleSet);
    std::array<QComboBox*, kSlotCount> roles{};
    std::array<QLineEdit*, kSlotCount> names{};
    for (int s = 0; s < kSlotCount; ++s) {
        roles[s] = quiz.get<QComboBox>(toQString(lists[s]));
        names[s] = quiz.get<QLineEdit>(toQString(kSlotControls[s].nameBox));
    }

    quiz.control(toQString(p.validateButton))->setEnabled(false);
    for (QComboBox* list : roles)
        list->setEnabled(false);

    for (int s = 0; s < kSlotCount; ++s) {
        if (roles[s]->currentText() == toQString(p.figures[s].expectedRole)) {
            AddHalfPoint(quiz);
            show(quiz, kSlotControls[s].roleOk);
        } else {
            show(quiz, kSlotControls[s].roleNon);
        }
    }
    for (int s = 0; s < kSlotCount; ++s)
        roles[s]->setEditText(toQString(p.figures[s].expectedRole));

    AddPagePoints(quiz);

    for (QLineEdit* box : names)
        box->setEnabled(false);

    if (!p.nextPagePicture.empty()) {
        show(quiz, p.nextPagePicture);
        show(quiz, "Text6");
    }

    for (int s = 0; s < kSlotCount; ++s) {
        const Slot& slot = p.figures[s];
        const QString typed = names[s]->text();
        const bool right = typed == toQString(slot.firstForm)
                           || (!slot.secondForm.empty() && typed == toQString(slot.secondForm));
        if (right) {
            show(quiz, kSlotControls[s].nameOk);
            AddHalfPoint(quiz);
        } else {
            show(quiz, kSlotControls[s].nameNon);
        }
    }
    for (int s = 0; s < kSlotCount; ++s)
        names[s]->setText(toQString(p.figures[s].nameToLearn));

    if (p.nextPagePicture.empty())
        ShowFinalGrade(quiz);
}

}  // namespace keld
