#pragma once
// A small independent model of the whole program as the learner sees it:
// which windows are up, the open page and whether it is validated, the score,
// the marks, the texts of the boxes and lists, the information window's note
// and date. It is written from the rules of the quiz alone; the only thing it
// takes from the program is the content of the page table (names, roles,
// control names). Every observable property is given as one entry of a
// snapshot, "Window/Control.property" -> value, so that the real windows can
// be read the same way and compared entry by entry.

#include "quiz/page_table.h"

#include <QHash>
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

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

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
    QuizModel()
    {
        for (int set = 0; set < 5; ++set) {
            for (std::string_view list : roleLists(static_cast<RoleSet>(set))) {
                comboText_.insert(q(list), u"FONCTION"_qs);
                comboEnabled_.insert(q(list), true);
            }
        }
    }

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

    QString roleList(int row) const { return q(roleLists(keld::page(page_).roleSet)[row - 1]); }
    QString nameBox(int slot) const { return q(kSlotControls[slot - 1].nameBox); }

    std::optional<QString> grade() const
    {
        if (!(validated_ && page_ == kPageCount))
            return std::nullopt;
        const int h = halves_;
        if (h < 20) return gradeLabels()[0];
        if (h < 40) return gradeLabels()[1];
        if (h < 60) return gradeLabels()[2];
        if (h < 70) return gradeLabels()[3];
        if (h < 80) return gradeLabels()[4];
        return gradeLabels()[5];
    }

    QString text(const QString& control) const
    {
        if (comboText_.contains(control))
            return comboText_.value(control);
        for (int s = 0; s < kSlotCount; ++s) {
            if (control == q(kSlotControls[s].nameBox))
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
            if (comboText_.contains(c))
                return inOpenSet(c);
            for (int p = 1; p <= kPageCount; ++p) {
                if (c == q(keld::page(p).validateButton))
                    return p <= page_;
            }
            if (c == u"Text6") return validated_ && page_ < kPageCount;
            return true;  // name boxes, Text7, score boxes, Command6: always up
        }
        if (w == Win::Information) {
            if (c == u"Image1" || c == u"Label4") return note_;
            if (c == u"Label5") return date_;
        }
        return true;
    }

    bool controlEnabled(Win w, const QString& c) const
    {
        if (w == Win::Instructions)
            return c != u"Text1" && c != u"Combo1";
        if (w != Win::Quiz)
            return true;
        if (comboEnabled_.contains(c))
            return comboEnabled_.value(c);
        for (int p = 1; p <= kPageCount; ++p) {
            if (c == q(keld::page(p).validateButton))
                return p > page_ || (p == page_ && !validated_);
        }
        for (const SlotControls& s : kSlotControls) {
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
        return comboText_.contains(c) || c == u"Text6" || c == u"Text7" || c.startsWith(u"Text");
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
        if (comboText_.contains(control)) {
            comboText_[control] = text;
            return;
        }
        for (int s = 0; s < kSlotCount; ++s) {
            if (control == q(kSlotControls[s].nameBox))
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
            if (c == q(keld::page(page_).validateButton))
                validatePage();
            else if (validated_ && page_ < kPageCount && c == q(keld::page(page_).nextPagePicture))
                showNextPage();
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

    // Every observable property, keyed "Window/Control.property" ("Window.visible" for a window).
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
            for (int p = 1; p <= kPageCount; ++p) {
                const Page& pg = keld::page(p);
                const QString button = q(pg.validateButton);
                put(w, button, "shown", flag(p <= page_));
                put(w, button, "enabled", flag(controlEnabled(w, button)));
                for (const Slot& slot : pg.figures)
                    put(w, q(slot.portrait), "shown", flag(p == page_));
                if (!pg.nextPagePicture.empty())
                    put(w, q(pg.nextPagePicture), "shown", flag(p == page_ && validated_));
            }
            for (auto it = comboText_.cbegin(); it != comboText_.cend(); ++it) {
                put(w, it.key(), "shown", flag(inOpenSet(it.key())));
                put(w, it.key(), "enabled", flag(comboEnabled_.value(it.key())));
                put(w, it.key(), "text", it.value());
            }
            for (int slotIndex = 0; slotIndex < kSlotCount; ++slotIndex) {
                const SlotControls& sc = kSlotControls[slotIndex];
                put(w, q(sc.nameBox), "text", names_[slotIndex]);
                put(w, q(sc.nameBox), "enabled", flag(!validated_));
                put(w, q(sc.nameOk), "shown", flag(nameMarks_[slotIndex] == Mark::Ok));
                put(w, q(sc.nameNon), "shown", flag(nameMarks_[slotIndex] == Mark::Non));
                put(w, q(sc.roleOk), "shown", flag(roleMarks_[slotIndex] == Mark::Ok));
                put(w, q(sc.roleNon), "shown", flag(roleMarks_[slotIndex] == Mark::Non));
            }
            put(w, u"Text6"_qs, "shown", flag(validated_ && page_ < kPageCount));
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

    bool inOpenSet(const QString& list) const
    {
        return std::ranges::any_of(roleLists(keld::page(page_).roleSet),
                                   [&](std::string_view l) { return q(l) == list; });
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

    void validatePage()
    {
        const Page& pg = keld::page(page_);
        for (int r = 0; r < kSlotCount; ++r) {
            const QString list = roleList(r + 1);
            const QString expected = q(pg.figures[r].expectedRole);
            const bool right = comboText_.value(list) == expected;
            halves_ += right ? 1 : 0;
            roleMarks_[r] = right ? Mark::Ok : Mark::Non;
            comboText_[list] = expected;
            comboEnabled_[list] = false;
        }
        played_ += 4;
        for (int s = 0; s < kSlotCount; ++s) {
            const Slot& slot = pg.figures[s];
            const bool right = names_[s] == q(slot.firstForm)
                               || (!slot.secondForm.empty() && names_[s] == q(slot.secondForm));
            halves_ += right ? 1 : 0;
            nameMarks_[s] = right ? Mark::Ok : Mark::Non;
            names_[s] = q(slot.nameToLearn);
        }
        validated_ = true;
    }

    void showNextPage()
    {
        const RoleSet finished = keld::page(page_).roleSet;
        const RoleSet next = keld::page(page_ + 1).roleSet;
        // The switches into pages 9 and 10 write the placeholder into the set
        // they open; the others into the set they leave.
        const RoleSet placeholderSet = page_ >= 8 ? next : finished;
        for (std::string_view l : roleLists(finished))
            comboEnabled_[q(l)] = true;
        for (std::string_view l : roleLists(placeholderSet))
            comboText_[q(l)] = u"fonction"_qs;
        nameMarks_.fill(Mark::None);
        roleMarks_.fill(Mark::None);
        names_.fill(QString());
        ++page_;
        validated_ = false;
    }

    std::array<bool, 4> visible_{true, false, false, false};
    std::array<bool, 4> made_{true, false, false, false};
    bool ended_ = false;
    bool started_ = false;
    int page_ = 1;
    bool validated_ = false;
    int halves_ = 0;
    int played_ = 0;
    std::array<Mark, kSlotCount> nameMarks_{};
    std::array<Mark, kSlotCount> roleMarks_{};
    std::array<QString, kSlotCount> names_{};
    QHash<QString, QString> comboText_;
    QHash<QString, bool> comboEnabled_;
    QString text6_ = u"question suivante"_qs;
    QString text7_ = u"sur"_qs;
    bool note_ = false;
    bool date_ = true;
    std::vector<std::pair<Win, QString>> firstFocus_;
};

}  // namespace keld::test
