/*
 * Holds the quiz content as constant data: five sets of eight role texts, the four list names that
 * show each set, and the ten pages that say which portraits, names and roles each page asks for.
 * Pages pick their roles by 1-based position in a set, so the order of a set's texts is part of
 * the answers. The three lookups hand out references and views into these arrays, which live for
 * the whole program.
 */
#include "quiz/page_table.h"

#include <cassert>

namespace keld {

namespace {

// A set's order is both the item order of its lists, through roleItems, and the numbering that
// A(n) to E(n) use in kPages; reordering it changes which role a page expects.
constexpr std::array<std::string_view, 8> kSetA{
    "Président de la république française de 1913 à 1920 restaure la confiance de la monnaie en 1926-1928",
    "Président des E.U oblige l' URSS à reculer lors de la crise de Cuba en 1962",
    "Commandant en chef des troupes alliées en mars 1918",
    "Installe une dictature fasciste en Italie",
    "Organise la révolution d'octobre 1917",
    "Président des E.U. Fondateur de la SDN",
    "Dernier tsar de la Russie, abdique en 1917",
    "Président du conseil du gouvernement du front populaire en 1936",
};

// Item 1 has two blanks between "et" and "en".
constexpr std::array<std::string_view, 8> kSetB{
    "Lance l'appel du 18/06/1940, fonde la 5ème République en 1958 et  en devient le 1er président",
    "Dictateur nazi du 3ème Reich",
    "Vainqueur de Verdun en 1916, chef de l'Etat français de 1940 à 1945",
    "Elu président de la république en 1969",
    "Un des chefs de l'insurrection algérienne",
    "Fondateur du conseil national de la résistance en 1943",
    "Artisan du rapprochement franco-allemand entre 1925 et 1932",
    "Président de la république française de 1981 à 1995",
};

constexpr std::array<std::string_view, 8> kSetC{
    "Président du soviet de St Pétersbourg en 1905 et en 1917",
    "Conduit le R.U à la victoire lors de la seconde guerre mondiale",
    "Devient maître de l'Egypte en 1954, nationalise le canal de Suez",
    "Artisan de l'indépendance de l'Inde",
    "Président des E.U de 1981 à 1989",
    "Fondateur de la CECA",
    "Surnommé le tigre, dirige le gouvernement français à la fin de la 1ère guerre mondiale",
    "Vice-président du conseil en 1940. Mène une politique de collaboration avec le régime d'Hitler.",
};

constexpr std::array<std::string_view, 8> kSetD{
    "Président de la république français de 1974 à 1981",
    "Conduit l'Indonésie à l'indépendance",
    "Conduit le Sénégal à l'indépendance",
    "Engage l'URSS dans la modernisation en 1985",
    "Secrétaire Général du PC de l'URSS de 1922 à 1953",
    "Dirige le débarquement américain lors de la 2ème guerre mondiale",
    "Dirigeant de l'O.L.P",
    "Organise un plan pour la reconstruction européenne après la seconde guerre mondiale",
};

constexpr std::array<std::string_view, 8> kSetE{
    "1er président de la C.E.C.A",
    "Décide le lancement de la bombe atomique sur le Japon en 1945",
    "Artisan de l'indépendance du Viêt-nam",
    "Président du conseil en 1954, conclut les accords de Genève",
    "Lance la politique du New-Deal aux E.U en 1933",
    "Président du syndicat solidarité en Pologne, conteste la domination soviétique",
    "Economiste britannique",
    "Acteur de la destalinisation en 1956",
};

// The row index is the RoleSet value, so rows must follow A to E; the column is role row 1 to 4.
// The names agree with quiz_layout, where Combo1, Combo10, Combo15 and Combo20 are the set A lists
// at y 5160, 5640, 6120 and 6600.
constexpr std::array<std::array<std::string_view, kSlotCount>, 5> kRoleLists{{
    {"Combo1", "Combo10", "Combo15", "Combo20"},
    {"Combo2", "Combo9", "Combo14", "Combo19"},
    {"Combo3", "Combo8", "Combo13", "Combo18"},
    {"Combo4", "Combo7", "Combo12", "Combo17"},
    {"Combo5", "Combo6", "Combo11", "Combo16"},
}};

// Item n (from 1) of a set.
constexpr std::string_view A(int n) { return kSetA[n - 1]; }
// Callers pass 1 to 8, the positions of a set's eight texts.
constexpr std::string_view B(int n) { return kSetB[n - 1]; }
constexpr std::string_view C(int n) { return kSetC[n - 1]; }
constexpr std::string_view D(int n) { return kSetD[n - 1]; }
constexpr std::string_view E(int n) { return kSetE[n - 1]; }

// A figure with one accepted name learns that very name.
constexpr Slot one(std::string_view portrait, std::string_view name, std::string_view role)
{
    // nameToLearn repeats the one accepted name, so after VALIDER the box shows exactly the
    // spelling that would have scored.
    return {portrait, name, {}, name, role};
}

constexpr Slot two(std::string_view portrait, std::string_view first, std::string_view second,
                   std::string_view learn, std::string_view role)
{
    // learn may be neither accepted form, as with "TROTSKI(Y)" or "(BEN) BELLA".
    return {portrait, first, second, learn, role};
}

// Sets come back: A on pages 1 and 5, B on 2 and 6, C on 3 and 9, D on 4 and 7, E on 8 and 10,
// each time through the same four lists. The validate names skip Command6, the information button.
// Page 8 relabels C rather than its own E and page 9 relabels E, so the lists of pages 9 and 10
// read "fonction" when they appear; page 10 has no picture and no relabelling.
constexpr std::array<Page, kPageCount> kPages{{
    {"Command1", RoleSet::A,
     {one("Portrait1_1", "LENINE", A(5)), one("Portrait1_2", "KENNEDY", A(2)),
      one("Portrait1_3", "BLUM", A(8)), one("Portrait1_4", "FOCH", A(3))},
     "Image1", RoleSet::A},
    {"Command2", RoleSet::B,
     {one("Portrait2_1", "MOULIN", B(6)), one("Portrait2_2", "DE GAULLE", B(1)),
      one("Portrait2_3", "PETAIN", B(3)), one("Portrait2_4", "BRIAND", B(7))},
     "Image3", RoleSet::B},
    {"Command3", RoleSet::C,
     {one("Portrait3_1", "CHURCHILL", C(2)), one("Portrait3_2", "SCHUMAN", C(6)),
      two("Portrait3_3", "TROTSKY", "TROTSKI", "TROTSKI(Y)", C(1)), one("Portrait3_4", "GANDHI", C(4))},
     "Image4", RoleSet::C},
    {"Command4", RoleSet::D,
     {one("Portrait4_1", "STALINE", D(5)), one("Portrait4_2", "EISENHOWER", D(6)),
      one("Portrait4_3", "MARSHALL", D(8)), one("Portrait4_4", "SUKARNO", D(2))},
     "Image5", RoleSet::D},
    {"Command5", RoleSet::A,
     {one("Portrait5_1", "NICOLAS 2", A(7)), one("Portrait5_2", "MUSSOLINI", A(4)),
      one("Portrait5_3", "POINCARE", A(1)), one("Portrait5_4", "WILSON", A(6))},
     "Image6", RoleSet::A},
    {"Command7", RoleSet::B,
     {one("Portrait6_1", "POMPIDOU", B(4)), one("Portrait6_2", "MITTERRAND", B(8)),
      two("Portrait6_3", "BELLA", "BEN BELLA", "(BEN) BELLA", B(5)), one("Portrait6_4", "HITLER", B(2))},
     "Image7", RoleSet::B},
    {"Command8", RoleSet::D,
     {one("Portrait7_1", "GISCARD D'ESTAING", D(1)), one("Portrait7_2", "GORBATCHEV", D(4)),
      one("Portrait7_3", "ARAFAT", D(7)), one("Portrait7_4", "SENGHOR", D(3))},
     "Image8", RoleSet::D},
    {"Command9", RoleSet::E,
     {one("Portrait8_1", "WALESA", E(6)),
      two("Portrait8_2", "KHROUCHTCHEV", "KROUCHTCHEV", "K(H)ROUCHTCHEV", E(8)),
      one("Portrait8_3", "MONNET", E(1)),
      two("Portrait8_4", "MENDES-FRANCE", "MENDES FRANCE", "MENDES-FRANCE", E(4))},
     "Image9", RoleSet::C},
    {"Command10", RoleSet::C,
     {one("Portrait9_1", "CLEMENCEAU", C(7)), one("Portrait9_2", "LAVAL", C(8)),
      one("Portrait9_3", "NASSER", C(3)), one("Portrait9_4", "REAGAN", C(5))},
     "Image10", RoleSet::E},
    {"Command11", RoleSet::E,
     {one("Portrait10_1", "HO CHI MINH", E(3)), one("Portrait10_2", "ROOSEVELT", E(5)),
      one("Portrait10_3", "KEYNES", E(7)), one("Portrait10_4", "TRUMAN", E(2))},
     {}, std::nullopt},
}};

}  // namespace

const Page& page(int number)
{
    // Pages are numbered from 1; the assert is compiled out when NDEBUG is defined.
    assert(number >= 1 && number <= kPageCount);
    return kPages[static_cast<std::size_t>(number - 1)];
}

std::span<const std::string_view> roleItems(RoleSet set)
{
    // Each array converts to a span over its eight items, viewing namespace-scope data that
    // outlives every caller.
    switch (set) {
    case RoleSet::A: return kSetA;
    case RoleSet::B: return kSetB;
    case RoleSet::C: return kSetC;
    case RoleSet::D: return kSetD;
    case RoleSet::E: return kSetE;
    }
    // Reached only for a value outside the five enumerators, and then gives an empty span.
    return {};
}

const std::array<std::string_view, kSlotCount>& roleLists(RoleSet set)
{
    // Indexes by the enum's underlying value, 0 for A up to 4 for E, in declaration order.
    return kRoleLists[static_cast<std::size_t>(set)];
}

}  // namespace keld
