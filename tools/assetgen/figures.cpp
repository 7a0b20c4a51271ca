/*
 * Holds one hand-written description per portrait, forty rows covering ten pages of four slots
 * each, and hands them out through figures() in table order. Each row gives its slot, picture
 * size, bit depth (8 or 24), tone, background, and settings for face, hair, dress and accessories.
 * Named colour constants are shared between rows, while one-off colours are written inline. Rows
 * use designated initialisers, so any field a row leaves out takes the default Figure declares.
 * The fields a row gives must follow Figure's declaration order or the row will not compile.
 */
#include "figures.h"

#include <iterator>

namespace keld::assetgen {
namespace {

// Skin tones, lit as in a studio print.
constexpr QRgb pale = 0xE9C3A6;
// Skin of rows 1_2, 3_1, 4_2, 7_2, 8_1 and 8_2; row 9_4 writes its own skin value inline, so
// changing this leaves 9_4 as it is.
constexpr QRgb ruddy = 0xE6AE90;
// Skin of row 7_1.
constexpr QRgb fair = 0xEEC8AE;
// Skin of rows 4_1, 5_2, 8_4, 9_2 and 10_1.
constexpr QRgb olive = 0xCDA07A;
// Skin of rows 4_4, 6_3, 7_3 and 9_3.
constexpr QRgb tan = 0xB98A62;
// Skin of row 3_4.
constexpr QRgb brown = 0x9A6A48;
// Skin of row 7_4.
constexpr QRgb dark = 0x6E4630;

// Shared by hair, hat and tie fields: hat and tie in 1_3, hair in 4_4, tie in 5_3 and 5_4, so a
// change here recolours all of these.
constexpr QRgb black = 0x1A1A1C;
// Hair of rows 2_1 and 2_2.
constexpr QRgb darkBrown = 0x3A2A20;
// Hair of row 5_1.
constexpr QRgb brownHair = 0x6A4A30;
// Hair of row 1_1; its facial hair is a separate inline value.
constexpr QRgb auburn = 0x9A5A34;
// Hair of rows 1_3 and 5_3.
constexpr QRgb grey = 0x9A9896;
// Hair in 1_4, 2_3 and 9_1, and facial hair in 1_4 and 2_3; brows in those rows use their own
// inline values.
constexpr QRgb white = 0xE8E6E2;
constexpr QRgb fairHair = 0xB89A70;

// Dress colour of most suited rows, across pages 1 to 8; rows with a different suit write another
// constant or an inline value.
constexpr QRgb suitDark = 0x2A2C34;
// Dress of rows 1_2 and 7_1.
constexpr QRgb suitBlue = 0x263048;
// Dress of rows 10_2 and 10_4.
constexpr QRgb suitGrey = 0x54565C;
// Dress of rows 2_2 and 10_1.
constexpr QRgb khaki = 0x8A7A52;
// Dress of row 4_2.
constexpr QRgb olivedrab = 0x5E5A3A;
constexpr QRgb fieldGrey = 0x7A7C72;
// Dress of row 2_3.
constexpr QRgb horizonBlue = 0x6A7488;
// Dress of row 9_4.
constexpr QRgb navy = 0x22283A;

// One row per portrait, in the order of the pages and their slots.
const Figure portraits[] = {
    // Page 1
    {.slot = "1_1", .width = 148, .height = 177, .bitsPerPixel = 8, .tone = Tone::Sepia, .background = 0xB8A890,
     .faceWidth = 0.98, .faceLength = 1.0, .jaw = 0.95, .chin = 0.8, .ears = 1.0, .age = 0.4, .turn = 0.15, .skin = pale,
     .hair = Hair::Fringe, .hairColour = auburn, .brows = 0.9, .eyes = Eyes::Slanted,
     .moustache = Moustache::Trim, .beard = Beard::Goatee, .facialHair = 0xA8663C,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::DottedTie, .tieColour = 0x303040},
    {.slot = "1_2", .width = 171, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x8A9AB0,
     .faceWidth = 1.0, .faceLength = 1.0, .jaw = 1.0, .chin = 1.0, .age = 0.05, .turn = -0.1, .skin = ruddy,
     .hair = Hair::Quiff, .hairColour = 0x7A5232, .hairVolume = 1.3, .eyes = Eyes::Smiling,
     .mouth = Mouth::Grin,
     .dress = Dress::Suit, .dressColour = suitBlue, .neckwear = Neckwear::Tie, .tieColour = 0x1C2030},
    {.slot = "1_3", .width = 148, .height = 177, .bitsPerPixel = 8, .tone = Tone::Tinted, .background = 0xA8A8A0,
     .faceWidth = 0.86, .faceLength = 1.14, .jaw = 0.85, .chin = 0.8, .nose = 1.15, .age = 0.6, .skin = pale,
     .hair = Hair::SweptBack, .hairColour = grey, .eyes = Eyes::Normal, .glasses = Glasses::PinceNez,
     .moustache = Moustache::Drooping, .facialHair = 0x6A6460,
     .headgear = Headgear::WideHat, .hatColour = black, .hatTilt = -4,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::HighCollar, .tieColour = black},
    {.slot = "1_4", .width = 167, .height = 177, .bitsPerPixel = 8, .tone = Tone::Sepia, .background = 0xA89E8A,
     .faceWidth = 0.98, .faceLength = 1.0, .jaw = 0.95, .age = 0.8, .skin = pale,
     .hair = Hair::Short, .hairColour = white, .brows = 1.2, .browColour = 0xC8C4BE, .eyes = Eyes::Stern,
     .moustache = Moustache::Bushy, .facialHair = white, .mouth = Mouth::Frown,
     .headgear = Headgear::MarshalKepi, .hatColour = 0x2A2A36,
     .dress = Dress::Uniform, .dressColour = 0x2E3242, .neckwear = Neckwear::HighCollar, .medals = true},
    // Page 2
    {.slot = "2_1", .width = 136, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xB0B0AC,
     .faceWidth = 0.92, .faceLength = 1.02, .jaw = 0.9, .age = 0.15, .turn = 0.2, .skin = pale,
     .hair = Hair::Short, .hairColour = darkBrown, .eyes = Eyes::Normal, .mouth = Mouth::Thin,
     .headgear = Headgear::Fedora, .hatColour = 0x2E2A28, .hatTilt = 12,
     .dress = Dress::Overcoat, .dressColour = 0x3A3632, .neckwear = Neckwear::Scarf, .tieColour = 0x5A5650},
    {.slot = "2_2", .width = 135, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xA0A4A8,
     .faceWidth = 0.86, .faceLength = 1.18, .jaw = 0.84, .chin = 0.85, .ears = 1.15, .nose = 1.45, .age = 0.35, .skin = pale,
     .hair = Hair::Short, .hairColour = darkBrown, .eyes = Eyes::HeavyLidded,
     .moustache = Moustache::Small, .mouth = Mouth::Thin,
     .headgear = Headgear::GeneralKepi, .hatColour = 0x504A3A,
     .dress = Dress::Uniform, .dressColour = khaki, .neckwear = Neckwear::Tie, .tieColour = 0x6A5E40},
    {.slot = "2_3", .width = 165, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0x9A9C9E,
     .faceWidth = 0.96, .faceLength = 1.02, .jaw = 0.92, .age = 1.0, .skin = pale,
     .hair = Hair::Short, .hairColour = white, .brows = 0.8, .browColour = 0xD0CCC6, .eyes = Eyes::Normal,
     .moustache = Moustache::Walrus, .facialHair = white, .mouth = Mouth::Thin,
     .headgear = Headgear::MarshalKepi, .hatColour = 0x30303A,
     .dress = Dress::Uniform, .dressColour = horizonBlue, .neckwear = Neckwear::HighCollar, .medals = true},
    {.slot = "2_4", .width = 138, .height = 177, .bitsPerPixel = 8, .tone = Tone::Sepia, .background = 0xB4A690,
     .faceWidth = 1.0, .faceLength = 1.02, .jaw = 1.0, .jowls = 0.3, .age = 0.6, .turn = -0.15, .skin = pale,
     .hair = Hair::Untidy, .hairColour = 0x4A3E36, .hairVolume = 1.2, .brows = 1.2, .eyes = Eyes::HeavyLidded,
     .moustache = Moustache::Drooping, .facialHair = 0x3A302A,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x2A2A2A,
     .prop = Prop::Cigarette},
    // Page 3
    {.slot = "3_1", .width = 164, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0x9EA2A6,
     .faceWidth = 1.12, .faceLength = 0.98, .jaw = 1.22, .chin = 1.1, .jowls = 1.0, .nose = 0.9, .age = 0.7, .skin = ruddy,
     .hair = Hair::Wisps, .hairColour = 0xB8A898, .brows = 0.6, .eyes = Eyes::Stern, .mouth = Mouth::Frown,
     .dress = Dress::Suit, .dressColour = 0x2C2C30, .neckwear = Neckwear::DottedBowTie, .tieColour = 0x1E2A48,
     .prop = Prop::Cigar},
    {.slot = "3_2", .width = 177, .height = 227, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xA6A6A2,
     .faceWidth = 0.84, .faceLength = 1.2, .jaw = 0.8, .chin = 0.8, .ears = 1.45, .nose = 1.15, .age = 0.5, .skin = pale,
     .hair = Hair::Fringe, .hairColour = 0x5A5450, .eyes = Eyes::HeavyLidded, .mouth = Mouth::Thin,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x3A3A40},
    {.slot = "3_3", .width = 137, .height = 177, .bitsPerPixel = 24, .tone = Tone::Sepia, .background = 0xB8AA94,
     .faceWidth = 0.94, .faceLength = 1.02, .jaw = 0.9, .chin = 0.8, .age = 0.25, .turn = 0.1, .skin = pale,
     .hair = Hair::Bushy, .hairColour = 0x2A2420, .hairVolume = 1.5, .brows = 1.1, .glasses = Glasses::PinceNez,
     .moustache = Moustache::Trim, .beard = Beard::Goatee, .mouth = Mouth::Thin,
     .dress = Dress::Tunic, .dressColour = 0x2A2826, .neckwear = Neckwear::None},
    {.slot = "3_4", .width = 140, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0xB0AA9A,
     .faceWidth = 0.86, .faceLength = 1.08, .jaw = 0.8, .chin = 0.75, .ears = 1.5, .nose = 1.15, .age = 0.9, .skin = brown,
     .hair = Hair::None, .hairColour = 0x3A3A3A, .brows = 0.6, .browColour = 0xB0A8A0, .glasses = Glasses::Round,
     .moustache = Moustache::Small, .facialHair = 0xD8D4CC, .mouth = Mouth::Smile,
     .dress = Dress::Shawl, .dressColour = 0xEEEAE0, .neckwear = Neckwear::None},
    // Page 4
    {.slot = "4_1", .width = 171, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0x8A8884,
     .faceWidth = 1.02, .faceLength = 1.0, .jaw = 1.0, .age = 0.6, .skin = olive,
     .hair = Hair::BrushedBack, .hairColour = 0x4A4644, .hairVolume = 1.9, .brows = 1.9, .eyes = Eyes::Narrow,
     .moustache = Moustache::Bushy, .moustacheSize = 1.3, .facialHair = 0x3A3432,
     .dress = Dress::Tunic, .dressColour = 0xA4A49E, .neckwear = Neckwear::HighCollar},
    {.slot = "4_2", .width = 177, .height = 176, .bitsPerPixel = 8, .tone = Tone::Tinted, .background = 0xA2A2A2,
     .faceWidth = 1.04, .faceLength = 1.04, .jaw = 1.0, .age = 0.45, .skin = ruddy,
     .hair = Hair::Wisps, .hairColour = 0xC8B08A, .brows = 0.7, .eyes = Eyes::Smiling, .mouth = Mouth::Grin,
     .dress = Dress::ArmyJacket, .dressColour = olivedrab, .neckwear = Neckwear::Tie, .tieColour = 0x6A6040, .fiveStars = true},
    {.slot = "4_3", .width = 147, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0x9CA0A8,
     .faceWidth = 1.02, .faceLength = 1.0, .jaw = 1.2, .chin = 1.35, .age = 0.65, .skin = pale,
     .hair = Hair::SideParted, .hairColour = 0xB4B2AE, .hairVolume = 0.55, .brows = 1.2, .browColour = 0x8A8680,
     .eyes = Eyes::Stern, .mouth = Mouth::Thin,
     .dress = Dress::Uniform, .dressColour = 0x6A6244, .neckwear = Neckwear::Tie, .tieColour = 0x5A5236, .ribbonRows = true},
    {.slot = "4_4", .width = 177, .height = 152, .bitsPerPixel = 8, .tone = Tone::Tinted, .background = 0xA8A49A,
     .faceWidth = 1.06, .faceLength = 0.98, .jaw = 1.05, .age = 0.2, .skin = tan,
     .hair = Hair::Short, .hairColour = black, .eyes = Eyes::Smiling, .mouth = Mouth::Grin,
     .headgear = Headgear::Peci, .hatColour = 0x141414,
     .dress = Dress::WhiteJacket, .dressColour = 0xE4E0D6, .neckwear = Neckwear::HighCollar},
    // Page 5
    {.slot = "5_1", .width = 171, .height = 177, .bitsPerPixel = 8, .tone = Tone::Sepia, .background = 0xB0A48E,
     .faceWidth = 0.94, .faceLength = 1.0, .jaw = 0.95, .age = 0.3, .skin = pale,
     .hair = Hair::SideParted, .hairColour = brownHair, .eyes = Eyes::Normal,
     .moustache = Moustache::Trim, .beard = Beard::Full, .mouth = Mouth::Neutral,
     .dress = Dress::Uniform, .dressColour = 0x3A3A44, .neckwear = Neckwear::HighCollar, .epaulettes = true},
    {.slot = "5_2", .width = 176, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xA4A6A8,
     .faceWidth = 1.04, .faceLength = 1.06, .jaw = 1.3, .chin = 1.35, .nose = 1.0, .age = 0.4, .skin = olive,
     .hair = Hair::None, .hairColour = 0x3A3A3A, .brows = 1.2, .eyes = Eyes::Stern, .mouth = Mouth::Frown,
     .dress = Dress::BlackShirt, .dressColour = 0x161616, .neckwear = Neckwear::None},
    {.slot = "5_3", .width = 132, .height = 177, .bitsPerPixel = 8, .tone = Tone::Sepia, .background = 0xB4A68E,
     .faceWidth = 0.96, .faceLength = 1.0, .jaw = 0.9, .age = 0.6, .skin = pale,
     .hair = Hair::None, .hairColour = grey, .brows = 0.8, .browColour = 0xA8A4A0,
     .moustache = Moustache::Trim, .beard = Beard::Pointed, .facialHair = 0xE0DCD6,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::WingCollar, .tieColour = black},
    {.slot = "5_4", .width = 125, .height = 177, .bitsPerPixel = 8, .tone = Tone::Sepia, .background = 0xAEA28E,
     .faceWidth = 0.84, .faceLength = 1.22, .jaw = 0.82, .chin = 0.95, .nose = 1.15, .age = 0.55, .skin = pale,
     .hair = Hair::SideParted, .hairColour = 0xA8A49E, .hairVolume = 0.8, .glasses = Glasses::PinceNez, .mouth = Mouth::Thin,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::HighCollar, .tieColour = black},
    // Page 6
    {.slot = "6_1", .width = 140, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x8E98A2,
     .faceWidth = 1.0, .faceLength = 1.04, .jaw = 1.02, .jowls = 0.3, .age = 0.45, .skin = pale,
     .hair = Hair::SweptBack, .hairColour = 0x1E1C1C, .brows = 2.0, .eyes = Eyes::HeavyLidded, .mouth = Mouth::Smile,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x2A2A3A,
     .prop = Prop::Cigarette},
    {.slot = "6_2", .width = 158, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x7A8CA6,
     .faceWidth = 0.96, .faceLength = 1.04, .jaw = 0.96, .age = 0.55, .skin = pale,
     .hair = Hair::Fringe, .hairColour = 0xB0ACA4, .hairVolume = 1.7, .brows = 1.1, .browColour = 0x6A645C,
     .eyes = Eyes::Narrow, .mouth = Mouth::Thin,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x5A2A2A},
    {.slot = "6_3", .width = 164, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x9EAAB2,
     .faceWidth = 1.02, .faceLength = 1.02, .jaw = 1.0, .age = 0.25, .skin = tan,
     .hair = Hair::Curly, .hairColour = 0x1E1814, .hairVolume = 1.2,
     .moustache = Moustache::Trim, .facialHair = 0x1E1814, .mouth = Mouth::Grin,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x2A3040},
    {.slot = "6_4", .width = 154, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xA0A0A0,
     .faceWidth = 0.94, .faceLength = 1.04, .jaw = 0.92, .age = 0.3, .skin = pale,
     .hair = Hair::ForelockLeft, .hairColour = 0x2A2624, .eyes = Eyes::Stern,
     .moustache = Moustache::Toothbrush, .facialHair = 0x1E1A18, .mouth = Mouth::Thin,
     .dress = Dress::Uniform, .dressColour = 0x7A6A4A, .neckwear = Neckwear::Tie, .tieColour = 0x5A4A30},
    // Page 7
    {.slot = "7_1", .width = 131, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x8C9CB0,
     .faceWidth = 0.84, .faceLength = 1.18, .jaw = 0.82, .chin = 0.9, .nose = 1.1, .age = 0.35, .skin = fair,
     .hair = Hair::Fringe, .hairColour = 0x6A5A4A, .eyes = Eyes::Normal, .mouth = Mouth::Smile,
     .dress = Dress::Suit, .dressColour = suitBlue, .neckwear = Neckwear::Tie, .tieColour = 0x2A3454},
    {.slot = "7_2", .width = 161, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x8A96A0,
     .faceWidth = 1.06, .faceLength = 0.98, .jaw = 1.06, .chin = 1.05, .age = 0.35, .skin = ruddy,
     .hair = Hair::Fringe, .hairColour = 0x7A7068, .eyes = Eyes::Normal, .mouth = Mouth::Smile,
     .dress = Dress::Suit, .dressColour = 0x30343C, .neckwear = Neckwear::Tie, .tieColour = 0x6A2A2A, .birthmark = true},
    {.slot = "7_3", .width = 177, .height = 165, .bitsPerPixel = 24, .tone = Tone::Colour, .background = 0x9CA49A,
     .faceWidth = 0.98, .faceLength = 1.0, .jaw = 0.95, .age = 0.4, .skin = tan,
     .hair = Hair::None, .hairColour = 0x2A2A2A, .eyes = Eyes::Normal,
     .moustache = Moustache::Trim, .beard = Beard::Stubble, .facialHair = 0x3A3634, .mouth = Mouth::Neutral,
     .headgear = Headgear::Keffiyeh,
     .dress = Dress::ArmyJacket, .dressColour = 0x5E6040, .neckwear = Neckwear::None},
    {.slot = "7_4", .width = 143, .height = 177, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x9AA8B4,
     .faceWidth = 0.96, .faceLength = 1.04, .jaw = 0.95, .age = 0.4, .skin = dark,
     .hair = Hair::Short, .hairColour = 0x6A6866, .hairVolume = 0.6, .glasses = Glasses::Round, .mouth = Mouth::Neutral,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x3A2A2A},
    // Page 8
    {.slot = "8_1", .width = 177, .height = 118, .bitsPerPixel = 8, .tone = Tone::Colour, .background = 0x98A2A8,
     .faceWidth = 1.0, .faceLength = 1.0, .jaw = 1.0, .age = 0.25, .skin = ruddy,
     .hair = Hair::SweptBack, .hairColour = 0x5A4432, .hairVolume = 1.3, .eyes = Eyes::Normal,
     .moustache = Moustache::Walrus, .facialHair = 0x4A3626, .mouth = Mouth::Neutral,
     .dress = Dress::Suit, .dressColour = 0x40444A, .neckwear = Neckwear::Tie, .tieColour = 0x3A3A3A, .lapelBadge = true},
    {.slot = "8_2", .width = 115, .height = 177, .bitsPerPixel = 8, .tone = Tone::Tinted, .background = 0xA4A8AA,
     .faceWidth = 1.12, .faceLength = 0.96, .jaw = 1.15, .chin = 1.1, .jowls = 0.5, .ears = 1.1, .age = 0.6, .zoom = 1.3,
     .skin = ruddy,
     .hair = Hair::None, .hairColour = 0x8A847E, .brows = 0.7, .eyes = Eyes::Smiling, .mouth = Mouth::GapGrin,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x3A3A44, .medals = true},
    {.slot = "8_3", .width = 91, .height = 177, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xA6A8A8,
     .faceWidth = 0.96, .faceLength = 1.0, .jaw = 0.9, .age = 0.6, .zoom = 1.4, .skin = pale,
     .hair = Hair::Receding, .hairColour = 0xB2AEA8, .hairVolume = 0.9, .browColour = 0x8A8680,
     .moustache = Moustache::Small, .moustacheSize = 1.4, .facialHair = 0xF4F2EE, .mouth = Mouth::Neutral,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x2A2A30},
    {.slot = "8_4", .width = 177, .height = 170, .bitsPerPixel = 8, .tone = Tone::Grey, .background = 0xA2A2A0,
     .faceWidth = 1.08, .faceLength = 1.06, .jaw = 1.14, .chin = 1.1, .jowls = 0.6, .nose = 1.5, .age = 0.45, .skin = olive,
     .hair = Hair::Receding, .hairColour = 0x1E1C1A, .hairVolume = 1.4, .brows = 2.1, .eyes = Eyes::HeavyLidded,
     .mouth = Mouth::Neutral,
     .dress = Dress::Suit, .dressColour = suitDark, .neckwear = Neckwear::Tie, .tieColour = 0x303036},
    // Page 9
    {.slot = "9_1", .width = 169, .height = 177, .bitsPerPixel = 24, .tone = Tone::Sepia, .background = 0xB2A48C,
     .faceWidth = 1.04, .faceLength = 1.0, .jaw = 1.05, .jowls = 0.4, .age = 1.0, .zoom = 0.92, .skin = pale,
     .hair = Hair::None, .hairColour = white, .brows = 1.6, .browColour = 0xE0DCD6, .eyes = Eyes::Slanted,
     .moustache = Moustache::Walrus, .moustacheSize = 1.4, .facialHair = 0xF4F2EE, .mouth = Mouth::Neutral,
     .headgear = Headgear::SoftCap, .hatColour = 0x5A544E, .hatTilt = -5,
     .dress = Dress::Overcoat, .dressColour = 0x3A3632, .neckwear = Neckwear::Tie, .tieColour = 0x2A2A2A,
     .gloves = true},
    {.slot = "9_2", .width = 140, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0xA0A2A0,
     .faceWidth = 1.0, .faceLength = 1.0, .jaw = 1.0, .jowls = 0.3, .age = 0.45, .skin = olive,
     .hair = Hair::SideParted, .hairColour = 0x1A1816, .hairVolume = 1.2, .brows = 1.3, .eyes = Eyes::HeavyLidded,
     .moustache = Moustache::Small, .facialHair = 0x1A1816, .mouth = Mouth::Smile,
     .dress = Dress::Suit, .dressColour = 0x2A2A2E, .neckwear = Neckwear::WhiteTie, .tieColour = 0xF4F2EE},
    {.slot = "9_3", .width = 153, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0x9EA6A8,
     .faceWidth = 1.04, .faceLength = 1.04, .jaw = 1.05, .nose = 1.35, .age = 0.3, .skin = tan,
     .hair = Hair::SweptBack, .hairColour = 0x1C1A18, .brows = 1.3, .eyes = Eyes::Smiling,
     .moustache = Moustache::Small, .facialHair = 0x1C1A18, .mouth = Mouth::Grin,
     .dress = Dress::Suit, .dressColour = 0x3A3C42, .neckwear = Neckwear::Tie, .tieColour = 0x2A2A2E},
    {.slot = "9_4", .width = 154, .height = 177, .bitsPerPixel = 24, .tone = Tone::Colour, .background = 0x6E8CB4,
     .faceWidth = 1.0, .faceLength = 1.02, .jaw = 1.0, .age = 0.5, .skin = 0xEAAE92,
     .hair = Hair::Pompadour, .hairColour = 0x4A3424, .hairVolume = 1.05, .eyes = Eyes::Smiling, .mouth = Mouth::Grin,
     .dress = Dress::Suit, .dressColour = navy, .neckwear = Neckwear::Tie, .tieColour = 0xB02A2A},
    // Page 10
    {.slot = "10_1", .width = 172, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0xA8A69A,
     .faceWidth = 0.88, .faceLength = 1.08, .jaw = 0.78, .chin = 0.7, .age = 0.6, .skin = olive,
     .hair = Hair::SweptBack, .hairColour = 0x5A5650, .hairVolume = 0.8, .eyes = Eyes::Smiling,
     .moustache = Moustache::Small, .beard = Beard::Wispy, .facialHair = 0xE4E2DC, .mouth = Mouth::Neutral,
     .dress = Dress::Tunic, .dressColour = khaki, .neckwear = Neckwear::None},
    {.slot = "10_2", .width = 169, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0x9CA2AA,
     .faceWidth = 1.02, .faceLength = 1.06, .jaw = 1.05, .chin = 1.1, .age = 0.5, .turn = 0.1, .skin = pale,
     .hair = Hair::SweptBack, .hairColour = 0x9A9690, .glasses = Glasses::PinceNez, .mouth = Mouth::Grin,
     .dress = Dress::Suit, .dressColour = suitGrey, .neckwear = Neckwear::Tie, .tieColour = 0x30303A,
     .prop = Prop::Holder},
    {.slot = "10_3", .width = 159, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0xA4A6A0,
     .faceWidth = 0.86, .faceLength = 1.24, .jaw = 0.84, .chin = 0.85, .nose = 1.15, .age = 0.45, .zoom = 0.9, .skin = pale,
     .hair = Hair::Receding, .hairColour = 0x3A2E26, .brows = 1.2, .eyes = Eyes::HeavyLidded,
     .moustache = Moustache::Trim, .moustacheSize = 1.1, .facialHair = 0x2E2620, .mouth = Mouth::Thin,
     .dress = Dress::ThreePiece, .dressColour = 0x3A3A3C, .neckwear = Neckwear::Tie, .tieColour = 0x4A3A3A},
    {.slot = "10_4", .width = 159, .height = 177, .bitsPerPixel = 24, .tone = Tone::Tinted, .background = 0x98A0AA,
     .faceWidth = 1.0, .faceLength = 1.0, .jaw = 0.98, .age = 0.5, .skin = pale,
     .hair = Hair::SideParted, .hairColour = 0xA8A49E, .hairVolume = 0.8, .eyes = Eyes::Smiling,
     .glasses = Glasses::Round, .mouth = Mouth::Grin,
     .dress = Dress::Suit, .dressColour = suitGrey, .neckwear = Neckwear::BowTie, .tieColour = 0x2A2A3A},
};

}  // namespace

// Returns a fresh copy of the whole table each call, page by page and slot by slot, so editing the
// returned list never changes the table.
QList<Figure> figures()
{
    // std::end on the built-in array points one past its last row, so the list's length follows
    // the table when rows are added or removed.
    return QList<Figure>(std::begin(portraits), std::end(portraits));
}

}  // namespace keld::assetgen
