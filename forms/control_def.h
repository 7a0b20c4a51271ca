#pragma once
// A window is described as data: one WindowDef and one table of ControlDefs,
// every place and size in twips exactly as the window is measured. The builder
// (form_builder.h) turns such a table into Qt widgets.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace keld {

// 1440 twips to the inch, 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

using Rgb = std::uint32_t;  // 0xRRGGBB

enum class Kind { Label, TextBox, ComboBox, CommandButton, Image, Frame };

enum class Border { Default, None, Single };

struct FontDef {
    std::string_view family;
    double points = 8.25;
    bool bold = false;
};

struct ControlDef {
    std::string_view name;
    Kind kind = Kind::Label;
    std::string_view container = {};  // empty: the window itself, otherwise a Frame's name
    int x = 0, y = 0, w = 0, h = 0;   // twips, from the container's top-left corner
    std::string_view text = {};       // caption or text, UTF-8
    std::optional<Rgb> textColour = {};
    std::optional<Rgb> backColour = {};
    std::optional<FontDef> font = {};
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;                // -1: takes no part in the tab order
    Border border = Border::Default;
    std::string_view picture = {};    // Qt resource path of an image control's picture
    std::span<const std::string_view> items = {};  // a combo box's list, in stored order
};

struct WindowDef {
    std::string_view name;
    std::string_view caption;
    int x = 0, y = 0, w = 0, h = 0;   // client area on the screen, twips
    Rgb background = 0;
    std::string_view icon = {};       // Qt resource path
    bool maximised = false;           // window state when first shown
};

// A form is one window definition with its controls, topmost first.
struct FormDef {
    WindowDef window;
    std::span<const ControlDef> controls;
};

}  // namespace keld
