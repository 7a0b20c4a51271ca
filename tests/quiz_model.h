#pragma once
// A small independent model of the whole program as the learner sees it:
// which windows are up, the open page and whether it is validated, the score,
// the marks, the texts of the boxes and lists, the information window's note
// and date. It is written from the rules of the quiz alone, with the tests'
// own answer key (answer_key.h) for what each page accepts, teaches and opens
// with; nothing is taken from the program. Every property a learner can see
// is given as one entry of a snapshot, "Window/Control.property" -> value, so
// that the real windows can be read the same way and compared entry by entry.

#include "answer_key.h"

#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace keld::test {

enum class Win { Instructions, Quiz, Quit, Information };  // Form5, Form1, Form4, Form6
inline constexpr std::array<Win, 4> kAllWindows{Win::Instructions, Win::Quiz, Win::Quit, Win::Information};

inline QString windowName(Win w)
{
    switch (w) {
    case Win::Instructions: return QStringLiteral("Form5");
    case Win::Quiz: return QStringLiteral("Form1");
    case Win::Quit: return QStringLiteral("Form4");
    case Win::Information: return QStringLiteral("Form6");
    }
    return {};
}

enum class Mark { None, Ok, Non };

// Focusable controls of each window, in ascending tab index.
inline const QStringList& tabOrder(Win w)
{
    static const QStringList quiz{
        u"Command1"_qs, u"Text4"_qs, u"SOMME"_qs, u"Command2"_qs, u"Text6"_qs, u"Command3"_qs, u"Command4"_qs,
        u"Command5"_qs, u"Command6"_qs, u"Text1"_qs, u"Text3"_qs, u"Text5"_qs, u"Command7"_qs, u"Command8"_qs,
        u"Command9"_qs, u"Combo1"_qs, u"somme2"_qs, u"Text7"_qs, u"Combo2"_qs, u"Combo3"_qs, u"Combo4"_qs,
        u"Combo5"_qs, u"Command10"_qs, u"Command11"_qs, u"Combo6"_qs, u"Combo7"_qs, u"Combo8"_qs, u"Combo9"_qs,
        u"Combo10"_qs, u"Combo11"_qs, u"Combo12"_qs, u"Combo13"_qs, u"Combo14"_qs, u"Combo15"_qs, u"Combo16"_qs,
        u"Combo17"_qs, u"Combo18"_qs, u"Combo19"_qs, u"Combo20"_qs};
    static const QStringList quit{u"Command1"_qs, u"Command2"_qs};
    static const QStringList single{u"Command1"_qs};
    static const QStringList instructions{u"Command6"_qs};
    switch (w) {
    case Win::Quiz: return quiz;
    case Win::Quit: return quit;
    case Win::Information: return single;
    case Win::Instructions: return instructions;
    }
    return single;
}

inline const std::array<QString, 6>& gradeLabels()
{
    static const std::array<QString, 6> labels{u"Label9"_qs, u"Label10"_qs, u"Label12"_qs,
                                               u"Label29"_qs, u"Label30"_qs, u"Label11"_qs};
    return labels;
}

// The score as the score boxes write it: whole, or with one half after the
// regional decimal separator.
inline QString scoreText(int halves)
{
    QString text = QString::number(halves / 2);
    if (halves % 2)
        text += QLocale().decimalPoint() + u'5';
    return text;
}

class QuizModel {
public:
    QuizModel() { roles_.fill(q(key::page(1).placeholder)); }

    bool ended() const { return ended_; }
    bool started() const { return started_; }
    bool visible(Win w) const { return visible_[idx(w)]; }
    bool made(Win w) const { return made_[idx(w)]; }
    int page() const { return page_; }
    bool validated() const { return validated_; }
    int halfPoints() const { return halves_; }

    // The controls whose first showing put the focus on a known control,
    // taken once by the checker.
    std::vector<std::pair<Win, QString>> takeFirstFocus() { return std::exchange(firstFocus_, {}); }

    QString roleList(int row) const { return q(key::roleLists(key::page(page_).set)[row - 1]); }
    static QString nameBox(int slot) { return q(key::kSlots[slot - 1].nameBox); }

    // The typed name scores: it is one of the figure's accepted forms.
    static bool accepts(const key::Figure& figure, const QString& typed)
    {
        return typed == q(figure.form(0)) || (figure.formCount() == 2 && typed == q(figure.form(1)));
    }

    std::optional<QString> grade() const
    {
        if (!(validated_ && page_ == key::kPageCount))
            return std::nullopt;
        const int h = halves_;
        if (h < 20) return gradeLabels()[0];
        if (h < 40) return gradeLabels()[1];
        if (h < 60) return gradeLabels()[2];
        if (h < 70) return gradeLabels()[3];
        if (h < 80) return gradeLabels()[4];
        return gradeLabels()[5];
    }

    // What the box or list shows; a hidden list's text is nothing the learner can know.
    QString text(const QString& control) const
    {
        if (const int row = openRow(control); row >= 0)
            return roles_[row];
        for (int s = 0; s < key::kSlotCount; ++s) {
            if (control == q(key::kSlots[s].nameBox))
                return names_[s];
        }
        if (control == u"Text6") return text6_;
        if (control == u"Text7") return text7_;
        if (control == u"SOMME") return scoreText(halves_);
        if (control == u"somme2") return QString::number(played_);
        return {};
    }

    bool controlVisible(Win w, const QString& c) const
    {
        if (!visible(w))
            return false;
        if (w == Win::Quiz) {
            if (isRoleList(c))
                return openRow(c) >= 0;
            for (const key::Page& p : key::kPages) {
                if (c == q(p.validateButton))
                    return p.number <= page_;
            }
            if (c == u"Text6") return validated_ && page_ < key::kPageCount;
            return true;  // name boxes, Text7, score boxes, Command6: always up
        }
        if (w == Win::Information) {
            if (c == u"Image1" || c == u"Label4") return note_;
            if (c == u"Label5") return date_;
        }
        return true;
    }

    // Hidden lists and buttons are asked only once they are shown again.
    bool controlEnabled(Win w, const QString& c) const
    {
        if (w == Win::Instructions)
            return c != u"Text1" && c != u"Combo1";
        if (w != Win::Quiz)
            return true;
        if (isRoleList(c))
            return openRow(c) >= 0 && !validated_;
        for (const key::Page& p : key::kPages) {
            if (c == q(p.validateButton))
                return p.number > page_ || (p.number == page_ && !validated_);
        }
        for (const key::SlotControls& s : key::kSlots) {
            if (c == q(s.nameBox))
                return !validated_;
        }
        return c != u"SOMME" && c != u"somme2";
    }

    // Takes typing: an enabled text box or role list on a window that is up.
    bool editable(Win w, const QString& c) const
    {
        if (w != Win::Quiz || !controlVisible(w, c) || !controlEnabled(w, c))
            return false;
        return isRoleList(c) || c.startsWith(u"Text");
    }

    bool focusable(Win w, const QString& c) const
    {
        return tabOrder(w).contains(c) && controlVisible(w, c) && controlEnabled(w, c);
    }

    // Where Tab (forward) or Shift+Tab takes the focus from `from` (empty: none).
    std::optional<QString> nextFocus(Win w, const QString& from, bool forward) const
    {
        const QStringList& order = tabOrder(w);
        const qsizetype n = order.size();
        qsizetype at = order.indexOf(from);
        if (at < 0)
            at = forward ? n - 1 : 0;
        for (qsizetype step = 1; step <= n; ++step) {
            const qsizetype i = ((at + (forward ? step : -step)) % n + n) % n;
            if (focusable(w, order[i]))
                return order[i];
        }
        return std::nullopt;
    }

    // The learner's text now stands in a box or a list's edit field.
    void setText(const QString& control, const QString& text)
    {
        if (const int row = openRow(control); row >= 0)
            roles_[row] = text;
        for (int s = 0; s < key::kSlotCount; ++s) {
            if (control == q(key::kSlots[s].nameBox))
                names_[s] = text;
        }
        if (control == u"Text6") text6_ = text;
        if (control == u"Text7") text7_ = text;
    }

    // A click on a control (or Space or Enter on a focused button).
    void click(Win w, const QString& c)
    {
        if (!controlVisible(w, c) || !controlEnabled(w, c))
            return;
        switch (w) {
        case Win::Instructions:
            if (c == u"Command6")
                startQuiz();
            return;
        case Win::Quiz:
            if (c == q(key::page(page_).validateButton))
                validatePage();
            else if (validated_ && page_ < key::kPageCount && c == q(key::page(page_).nextPagePicture))
                openNextPage();
            else if (c == u"Command6")
                show(Win::Information);
            else if (c == u"Label31")
                askToQuit();
            return;
        case Win::Quit:
            if (c == u"Command1")
                endProgram();
            else if (c == u"Command2")
                cancelQuit();
            return;
        case Win::Information:
            if (c == u"Command1")
                visible_[idx(Win::Information)] = false;
            else if (c == u"Label3")
                note_ = true;
            else if (c == u"Image1" || c == u"Label4")
                note_ = false;
            else if (c == u"Label5")
                date_ = false;
            return;
        }
    }

    // The close button of a window's title bar.
    void closeFromTitleBar(Win w)
    {
        if (!visible(w))
            return;
        switch (w) {
        case Win::Instructions: endProgram(); return;  // before the start the only window
        case Win::Quiz: askToQuit(); return;
        case Win::Quit: cancelQuit(); return;
        case Win::Information: visible_[idx(Win::Information)] = false; return;
        }
    }

    // Every property the learner can see, keyed "Window/Control.property"
    // ("Window.visible" for a window). A hidden control gives only that it is
    // hidden; the quiz window's controls are read as it would show them, so
    // that what it shows again after "NON" is checked as well.
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> s;
        const auto put = [&s](Win w, const QString& c, const char* prop, const QString& value) {
            s.insert(windowName(w) + u'/' + c + u'.' + QLatin1String(prop), value);
        };
        const auto flag = [](bool b) { return b ? u"1"_qs : u"0"_qs; };
        for (Win w : kAllWindows) {
            s.insert(windowName(w) + QStringLiteral(".made"), flag(made(w)));
            if (made(w))
                s.insert(windowName(w) + QStringLiteral(".visible"), flag(visible(w)));
        }
        if (made(Win::Quiz)) {
            const Win w = Win::Quiz;
            for (const key::Page& pg : key::kPages) {
                const QString button = q(pg.validateButton);
                put(w, button, "shown", flag(pg.number <= page_));
                if (pg.number <= page_)
                    put(w, button, "enabled", flag(controlEnabled(w, button)));
                for (int slot = 1; slot <= key::kSlotCount; ++slot)
                    put(w, QStringLiteral("Portrait%1_%2").arg(pg.number).arg(slot), "shown", flag(pg.number == page_));
                if (!pg.nextPagePicture.empty())
                    put(w, q(pg.nextPagePicture), "shown", flag(pg.number == page_ && validated_));
            }
            for (key::Set set : key::kSets) {
                for (std::string_view name : key::roleLists(set)) {
                    const QString list = q(name);
                    const int row = openRow(list);
                    put(w, list, "shown", flag(row >= 0));
                    if (row >= 0) {
                        put(w, list, "enabled", flag(!validated_));
                        put(w, list, "text", roles_[row]);
                    }
                }
            }
            for (int slotIndex = 0; slotIndex < key::kSlotCount; ++slotIndex) {
                const key::SlotControls& sc = key::kSlots[slotIndex];
                put(w, q(sc.nameBox), "text", names_[slotIndex]);
                put(w, q(sc.nameBox), "enabled", flag(!validated_));
                put(w, q(sc.nameOk), "shown", flag(nameMarks_[slotIndex] == Mark::Ok));
                put(w, q(sc.nameNon), "shown", flag(nameMarks_[slotIndex] == Mark::Non));
                put(w, q(sc.roleOk), "shown", flag(roleMarks_[slotIndex] == Mark::Ok));
                put(w, q(sc.roleNon), "shown", flag(roleMarks_[slotIndex] == Mark::Non));
            }
            const bool text6Up = validated_ && page_ < key::kPageCount;
            put(w, u"Text6"_qs, "shown", flag(text6Up));
            if (text6Up)
                put(w, u"Text6"_qs, "text", text6_);
            put(w, u"Text7"_qs, "text", text7_);
            put(w, u"Text7"_qs, "enabled", flag(true));
            put(w, u"SOMME"_qs, "text", scoreText(halves_));
            put(w, u"somme2"_qs, "text", QString::number(played_));
            put(w, u"SOMME"_qs, "enabled", flag(false));
            put(w, u"somme2"_qs, "enabled", flag(false));
            const std::optional<QString> g = grade();
            for (const QString& label : gradeLabels())
                put(w, label, "shown", flag(g == label));
        }
        if (made(Win::Information)) {
            put(Win::Information, u"Image1"_qs, "shown", flag(note_));
            put(Win::Information, u"Label4"_qs, "shown", flag(note_));
            put(Win::Information, u"Label5"_qs, "shown", flag(date_));
            put(Win::Information, u"Command1"_qs, "shown", flag(true));
        }
        return s;
    }

private:
    static int idx(Win w) { return static_cast<int>(w); }

    static bool isRoleList(const QString& c)
    {
        return std::ranges::any_of(key::kSetLists, [&](const auto& lists) {
            return std::ranges::any_of(lists, [&](std::string_view l) { return q(l) == c; });
        });
    }

    // The row (from 0) of `list` among the open page's lists; -1 when it is not one of them.
    int openRow(const QString& list) const
    {
        const auto& lists = key::roleLists(key::page(page_).set);
        for (int r = 0; r < key::kSlotCount; ++r) {
            if (q(lists[r]) == list)
                return r;
        }
        return -1;
    }

    void show(Win w)
    {
        if (!made(w)) {
            made_[idx(w)] = true;
            const QString first = tabOrder(w).first();
            firstFocus_.emplace_back(w, first);
        }
        visible_[idx(w)] = true;
    }

    void startQuiz()
    {
        if (started_)
            return;
        started_ = true;
        visible_[idx(Win::Instructions)] = false;
        show(Win::Quiz);
    }

    void askToQuit()
    {
        visible_[idx(Win::Quiz)] = false;
        show(Win::Quit);
    }

    void cancelQuit()
    {
        visible_[idx(Win::Quit)] = false;
        show(Win::Quiz);
    }

    void endProgram()
    {
        ended_ = true;
        visible_.fill(false);
    }

    // Each answer scores half a point; the page then teaches what the key gives.
    void validatePage()
    {
        for (int s = 0; s < key::kSlotCount; ++s) {
            const key::Figure figure = key::figure(page_, s + 1);
            const bool roleRight = roles_[s] == q(figure.role);
            const bool nameRight = accepts(figure, names_[s]);
            halves_ += (roleRight ? 1 : 0) + (nameRight ? 1 : 0);
            roleMarks_[s] = roleRight ? Mark::Ok : Mark::Non;
            nameMarks_[s] = nameRight ? Mark::Ok : Mark::Non;
            roles_[s] = q(figure.role);
            names_[s] = q(figure.name.learnt);
        }
        played_ += 4;
        validated_ = true;
    }

    // The next page opens as the first did: empty boxes, no marks, and its
    // lists at the placeholder the key gives it.
    void openNextPage()
    {
        ++page_;
        validated_ = false;
        nameMarks_.fill(Mark::None);
        roleMarks_.fill(Mark::None);
        names_.fill(QString());
        roles_.fill(q(key::page(page_).placeholder));
    }

    std::array<bool, 4> visible_{true, false, false, false};
    std::array<bool, 4> made_{true, false, false, false};
    bool ended_ = false;
    bool started_ = false;
    int page_ = 1;
    bool validated_ = false;
    int halves_ = 0;
    int played_ = 0;
    std::array<Mark, key::kSlotCount> nameMarks_{};
    std::array<Mark, key::kSlotCount> roleMarks_{};
    std::array<QString, key::kSlotCount> names_{};
    std::array<QString, key::kSlotCount> roles_{};  // the open page's lists, rows 1 to 4
    QString text6_ = u"question suivante"_qs;
    QString text7_ = u"sur"_qs;
    bool note_ = false;
    bool date_ = true;
    std::vector<std::pair<Win, QString>> firstFocus_;
};

}  // namespace keld::test
