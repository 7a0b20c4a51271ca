#pragma once
// The quiz's answer key, written out once by hand for the tests: what each
// of the forty figures accepts and teaches, the five role sets in their
// stored order, and which controls a page uses. Nothing here is read from
// the program's own table, so a swapped role, a changed word or a wrong name
// to learn in the program cannot agree with the tests by construction.

#include <QString>

#include <array>
#include <string_view>

namespace keld::test {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

namespace key {

inline constexpr int kPageCount = 10;
inline constexpr int kSlotCount = 4;
inline constexpr int kItemCount = 8;

enum class Set { A, B, C, D, E };
inline constexpr std::array<Set, 5> kSets{Set::A, Set::B, Set::C, Set::D, Set::E};
constexpr std::size_t index(Set s) { return static_cast<std::size_t>(s); }

// The eight role texts of each set, in the order the lists hold them.
// Item 1 of set B has two blanks between "et" and "en".
inline constexpr std::array<std::array<std::string_view, kItemCount>, 5> kRoleSets{{
    {
        "Président de la république française de 1913 à 1920 restaure la confiance de la monnaie en 1926-1928",
        "Président des E.U oblige l' URSS à reculer lors de la crise de Cuba en 1962",
        "Commandant en chef des troupes alliées en mars 1918",
        "Installe une dictature fasciste en Italie",
        "Organise la révolution d'octobre 1917",
        "Président des E.U. Fondateur de la SDN",
        "Dernier tsar de la Russie, abdique en 1917",
        "Président du conseil du gouvernement du front populaire en 1936",
    },
    {
        "Lance l'appel du 18/06/1940, fonde la 5ème République en 1958 et  en devient le 1er président",
        "Dictateur nazi du 3ème Reich",
        "Vainqueur de Verdun en 1916, chef de l'Etat français de 1940 à 1945",
        "Elu président de la république en 1969",
        "Un des chefs de l'insurrection algérienne",
        "Fondateur du conseil national de la résistance en 1943",
        "Artisan du rapprochement franco-allemand entre 1925 et 1932",
        "Président de la république française de 1981 à 1995",
    },
    {
        "Président du soviet de St Pétersbourg en 1905 et en 1917",
        "Conduit le R.U à la victoire lors de la seconde guerre mondiale",
        "Devient maître de l'Egypte en 1954, nationalise le canal de Suez",
        "Artisan de l'indépendance de l'Inde",
        "Président des E.U de 1981 à 1989",
        "Fondateur de la CECA",
        "Surnommé le tigre, dirige le gouvernement français à la fin de la 1ère guerre mondiale",
        "Vice-président du conseil en 1940. Mène une politique de collaboration avec le régime d'Hitler.",
    },
    {
        "Président de la république français de 1974 à 1981",
        "Conduit l'Indonésie à l'indépendance",
        "Conduit le Sénégal à l'indépendance",
        "Engage l'URSS dans la modernisation en 1985",
        "Secrétaire Général du PC de l'URSS de 1922 à 1953",
        "Dirige le débarquement américain lors de la 2ème guerre mondiale",
        "Dirigeant de l'O.L.P",
        "Organise un plan pour la reconstruction européenne après la seconde guerre mondiale",
    },
    {
        "1er président de la C.E.C.A",
        "Décide le lancement de la bombe atomique sur le Japon en 1945",
        "Artisan de l'indépendance du Viêt-nam",
        "Président du conseil en 1954, conclut les accords de Genève",
        "Lance la politique du New-Deal aux E.U en 1933",
        "Président du syndicat solidarité en Pologne, conteste la domination soviétique",
        "Economiste britannique",
        "Acteur de la destalinisation en 1956",
    },
}};

// The list that holds each set in rows 1 to 4.
inline constexpr std::array<std::array<std::string_view, kSlotCount>, 5> kSetLists{{
    {"Combo1", "Combo10", "Combo15", "Combo20"},
    {"Combo2", "Combo9", "Combo14", "Combo19"},
    {"Combo3", "Combo8", "Combo13", "Combo18"},
    {"Combo4", "Combo7", "Combo12", "Combo17"},
    {"Combo5", "Combo6", "Combo11", "Combo16"},
}};

// Per slot (and role row): the name box and the two pairs of marks.
struct SlotControls {
    std::string_view nameBox;
    std::string_view nameOk, nameNon;
    std::string_view roleOk, roleNon;
};
inline constexpr std::array<SlotControls, kSlotCount> kSlots{{
    {"Text1", "Label1", "Label2", "Label13", "Label14"},
    {"Text3", "Label3", "Label4", "Label15", "Label16"},
    {"Text4", "Label5", "Label6", "Label17", "Label18"},
    {"Text5", "Label7", "Label8", "Label19", "Label20"},
}};

// What a page's lists show when it opens: the text they were made with where
// the set is met for the first time, the lower-case one where it comes back.
inline constexpr std::string_view kFirstPlaceholder = "FONCTION";
inline constexpr std::string_view kAgainPlaceholder = "fonction";

struct Name {
    std::array<std::string_view, 2> forms;  // in the order tested; the second empty when there is one
    std::string_view learnt;                // shown in the box after the check
};

constexpr Name one(std::string_view form) { return {{form, {}}, form}; }
constexpr Name two(std::string_view first, std::string_view second, std::string_view learnt)
{
    return {{first, second}, learnt};
}

struct Page {
    int number;
    std::string_view validateButton;
    Set set;
    std::array<int, kSlotCount> items;  // the expected item of the set, from 1, rows 1 to 4
    std::array<Name, kSlotCount> names;
    std::string_view nextPagePicture;   // empty on the last page
    std::string_view placeholder;
};

inline constexpr std::array<Page, kPageCount> kPages{{
    {1, "Command1", Set::A, {5, 2, 8, 3},
     {one("LENINE"), one("KENNEDY"), one("BLUM"), one("FOCH")},
     "Image1", kFirstPlaceholder},
    {2, "Command2", Set::B, {6, 1, 3, 7},
     {one("MOULIN"), one("DE GAULLE"), one("PETAIN"), one("BRIAND")},
     "Image3", kFirstPlaceholder},
    {3, "Command3", Set::C, {2, 6, 1, 4},
     {one("CHURCHILL"), one("SCHUMAN"), two("TROTSKY", "TROTSKI", "TROTSKI(Y)"), one("GANDHI")},
     "Image4", kFirstPlaceholder},
    {4, "Command4", Set::D, {5, 6, 8, 2},
     {one("STALINE"), one("EISENHOWER"), one("MARSHALL"), one("SUKARNO")},
     "Image5", kFirstPlaceholder},
    {5, "Command5", Set::A, {7, 4, 1, 6},
     {one("NICOLAS 2"), one("MUSSOLINI"), one("POINCARE"), one("WILSON")},
     "Image6", kAgainPlaceholder},
    {6, "Command7", Set::B, {4, 8, 5, 2},
     {one("POMPIDOU"), one("MITTERRAND"), two("BELLA", "BEN BELLA", "(BEN) BELLA"), one("HITLER")},
     "Image7", kAgainPlaceholder},
    {7, "Command8", Set::D, {1, 4, 7, 3},
     {one("GISCARD D'ESTAING"), one("GORBATCHEV"), one("ARAFAT"), one("SENGHOR")},
     "Image8", kAgainPlaceholder},
    {8, "Command9", Set::E, {6, 8, 1, 4},
     {one("WALESA"), two("KHROUCHTCHEV", "KROUCHTCHEV", "K(H)ROUCHTCHEV"), one("MONNET"),
      two("MENDES-FRANCE", "MENDES FRANCE", "MENDES-FRANCE")},
     "Image9", kFirstPlaceholder},
    {9, "Command10", Set::C, {7, 8, 3, 5},
     {one("CLEMENCEAU"), one("LAVAL"), one("NASSER"), one("REAGAN")},
     "Image10", kAgainPlaceholder},
    {10, "Command11", Set::E, {3, 5, 7, 2},
     {one("HO CHI MINH"), one("ROOSEVELT"), one("KEYNES"), one("TRUMAN")},
     {}, kAgainPlaceholder},
}};

constexpr const Page& page(int number) { return kPages[static_cast<std::size_t>(number - 1)]; }

constexpr const std::array<std::string_view, kItemCount>& roleItems(Set s) { return kRoleSets[index(s)]; }

constexpr const std::array<std::string_view, kSlotCount>& roleLists(Set s) { return kSetLists[index(s)]; }

// One figure as the learner meets it: slot `slot` of page `page`.
struct Figure {
    int page;
    int slot;
    int item;                 // of the page's set, from 0
    std::string_view role;    // the exact expected role text
    const Name& name;

    constexpr std::string_view form(int which) const { return name.forms[static_cast<std::size_t>(which)]; }
    constexpr int formCount() const { return name.forms[1].empty() ? 1 : 2; }
};

constexpr Figure figure(int pageNumber, int slot)
{
    const Page& p = page(pageNumber);
    const int item = p.items[static_cast<std::size_t>(slot - 1)] - 1;
    return {pageNumber, slot, item, roleItems(p.set)[static_cast<std::size_t>(item)],
            p.names[static_cast<std::size_t>(slot - 1)]};
}

// A slip in the key itself: every item of a set is the expected role of
// exactly one row of the two pages that use the set.
constexpr bool everyItemExpectedOnce()
{
    for (Set s : kSets) {
        std::array<int, kItemCount> uses{};
        int pages = 0;
        for (const Page& p : kPages) {
            if (p.set != s)
                continue;
            ++pages;
            for (int item : p.items) {
                if (item < 1 || item > kItemCount)
                    return false;
                ++uses[static_cast<std::size_t>(item - 1)];
            }
        }
        for (int n : uses) {
            if (n != 1)
                return false;
        }
        if (pages != 2)
            return false;
    }
    return true;
}
static_assert(everyItemExpectedOnce());

}  // namespace key
}  // namespace keld::test
