#pragma once
// The forty portraits as data: picture size and depth, and the features by
// which a learner knows each figure. Correct a portrait here, not in a paint
// program; the painter turns a row into a drawing.

#include <QList>
#include <QRgb>
#include <QString>

namespace keld::assetgen {

// How the finished picture is toned: older figures look like aged prints.
enum class Tone { Colour, Tinted, Sepia, Grey };

enum class Hair {
    None,        // shaved or wholly bald
    Fringe,      // bald crown, hair left at the sides and back
    Wisps,       // bald with a few strands across the top
    Receding,    // high forehead, hair from the crown back
    SweptBack,
    SideParted,
    Quiff,       // side parting with a full lift at the front
    Pompadour,
    Curly,
    Bushy,       // thick wavy mass standing out round the head
    Untidy,
    Short,
    ForelockLeft,  // parted, a lock falling across the forehead
    BrushedBack,   // thick, standing up from the forehead and combed straight back
};

enum class Eyes { Normal, Narrow, Slanted, HeavyLidded, Stern, Smiling };
enum class Glasses { None, Round, PinceNez, Dark };
enum class Moustache { None, Toothbrush, Small, Trim, Walrus, Drooping, Bushy };
enum class Beard { None, Goatee, Pointed, Full, Wispy, Stubble };
enum class Mouth { Neutral, Smile, Grin, Thin, Frown, GapGrin };
enum class Headgear { None, MarshalKepi, GeneralKepi, Fedora, WideHat, Peci, Keffiyeh, SoftCap };
enum class Dress { Suit, ThreePiece, Uniform, Tunic, Shawl, BlackShirt, Overcoat, ArmyJacket, WhiteJacket };
enum class Neckwear { None, Tie, DottedTie, BowTie, DottedBowTie, WhiteTie, WingCollar, HighCollar, Scarf };
enum class Prop { None, Cigarette, Cigar, Holder };

struct Figure {
    QString slot;  // "page_slot", as in Portrait3_2
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;
    Tone tone = Tone::Colour;
    QRgb background = 0;

    // Face, in proportions of an average head.
    double faceWidth = 1.0;
    double faceLength = 1.0;
    double jaw = 1.0;       // width at the jaw line
    double chin = 1.0;      // width of the chin
    double jowls = 0.0;     // 0 none .. 1 heavy
    double ears = 1.0;
    double nose = 1.0;
    double age = 0.3;       // lines and shading, 0 young .. 1 old
    double turn = 0.0;      // -1 looking left .. 1 right, shifts the features
    double zoom = 1.0;      // enlarges the head in a narrow frame
    QRgb skin = 0;

    Hair hair = Hair::Short;
    QRgb hairColour = 0;
    double hairVolume = 1.0;
    double brows = 1.0;     // weight of the eyebrows
    QRgb browColour = 0;    // 0: the hair colour
    Eyes eyes = Eyes::Normal;
    Glasses glasses = Glasses::None;
    Moustache moustache = Moustache::None;
    double moustacheSize = 1.0;
    Beard beard = Beard::None;
    QRgb facialHair = 0;    // 0: the hair colour
    Mouth mouth = Mouth::Neutral;

    Headgear headgear = Headgear::None;
    QRgb hatColour = 0;
    double hatTilt = 0.0;   // degrees, positive tilts the crown to the right

    Dress dress = Dress::Suit;
    QRgb dressColour = 0;
    Neckwear neckwear = Neckwear::Tie;
    QRgb tieColour = 0;
    bool medals = false;
    bool ribbonRows = false;  // service ribbons only, several full rows
    bool epaulettes = false;
    bool fiveStars = false;
    bool lapelBadge = false;
    bool birthmark = false;
    bool gloves = false;      // gloved hands crossed at the bottom of the frame
    Prop prop = Prop::None;
};

QList<Figure> figures();

}  // namespace keld::assetgen
