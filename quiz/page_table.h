#pragma once
// The content of the quiz: ten pages of four figures, and the five role sets
// whose lists the pages share. Pages hold control names, never widgets: the
// quiz window resolves them once, when it is built (quiz_window.h).

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace keld {

inline constexpr int kPageCount = 10;
inline constexpr int kSlotCount = 4;

enum class RoleSet { A, B, C, D, E };

struct Slot {
    std::string_view portrait;
    std::string_view firstForm;
    std::string_view secondForm;  // empty when the figure has one accepted name
    std::string_view nameToLearn;
    std::string_view expectedRole;
};

struct Page {
    std::string_view validateButton;
    RoleSet roleSet;
    std::array<Slot, kSlotCount> figures;
    std::string_view nextPagePicture;  // empty on the last page
    // The set whose lists the turn to the next page gives the placeholder
    // "fonction": the finished set, but the set that comes back on the way
    // into pages 9 and 10. None on the last page.
    std::optional<RoleSet> relabelledOnTurn;
};

// Per slot (and role row) 1 to 4: the controls shared by every page.
struct SlotNames {
    std::string_view nameBox;
    std::string_view nameOk, nameNon;
    std::string_view roleOk, roleNon;
};
inline constexpr std::array<SlotNames, kSlotCount> kSlotNames{{
    {"Text1", "Label1", "Label2", "Label13", "Label14"},
    {"Text3", "Label3", "Label4", "Label15", "Label16"},
    {"Text4", "Label5", "Label6", "Label17", "Label18"},
    {"Text5", "Label7", "Label8", "Label19", "Label20"},
}};

inline constexpr std::string_view kPlaceholderFirst = "FONCTION";
inline constexpr std::string_view kPlaceholderAgain = "fonction";

// Page `number`, 1 to 10.
const Page& page(int number);

// The eight role texts of a set, in stored order.
std::span<const std::string_view> roleItems(RoleSet set);

// The four role lists that hold a set, rows 1 to 4.
const std::array<std::string_view, kSlotCount>& roleLists(RoleSet set);

}  // namespace keld
