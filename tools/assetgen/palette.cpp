/*
 * Builds the 256-colour portrait palette from piecewise-linear ramps plus a 4 x 4 x 4 colour cube,
 * and maps RGB images onto any palette by Floyd-Steinberg diffusion over serpentine rows. The
 * ramps hold 32 + 32 + 8 x 16 = 192 entries and the cube holds 64. Because the entry order is
 * fixed, the indices written by quantise match the colour table given to the BMP writer. A cache
 * of nearest-entry lookups, keyed by rounded colour, lives only for one quantise call.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace keld::assetgen {
namespace {

// Doubles keep the fractions from mix until toRgb rounds them.
struct Rgb {
    double r, g, b;
};

QRgb toRgb(Rgb c)
{
    // Rounds to nearest and clamps each channel to 0..255.
    const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

Rgb mix(Rgb a, Rgb b, double t)
{
    // t = 0 gives a and t = 1 gives b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A piecewise-linear ramp through the given stops, sampled at n even steps.
void appendRamp(QList<QRgb>& out, const std::vector<Rgb>& stops, int n)
{
    // With two stops and n = 32, t runs from 0 to 1 in steps of 1/31. With four stops and n = 16,
    // i = 15 gives t = 3, and the min clamps k to 2 so that stops[k + 1] stays in range and t - k
    // = 1 lands on the last stop. n must be at least 2 and there must be at least two stops.
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1) * static_cast<double>(stops.size() - 1);
        const int k = std::min(static_cast<int>(t), static_cast<int>(stops.size()) - 2);
        out.append(toRgb(mix(stops[k], stops[k + 1], t - k)));
    }
}

}  // namespace

QList<QRgb> portraitPalette()
{
    QList<QRgb> palette;
    appendRamp(palette, {{0, 0, 0}, {255, 255, 255}}, 32);
    appendRamp(palette, {{18, 11, 6}, {92, 60, 36}, {170, 132, 92}, {224, 200, 160}, {252, 246, 230}}, 32);
    // Skin: pale, warm, olive and brown families, each dark to light.
    appendRamp(palette, {{52, 30, 22}, {150, 96, 78}, {222, 170, 148}, {252, 228, 214}}, 16);
    appendRamp(palette, {{44, 26, 14}, {140, 92, 58}, {212, 160, 116}, {246, 214, 180}}, 16);
    appendRamp(palette, {{38, 28, 16}, {120, 88, 56}, {188, 150, 106}, {230, 204, 164}}, 16);
    appendRamp(palette, {{24, 14, 8}, {84, 52, 32}, {140, 96, 66}, {196, 150, 116}}, 16);
    // Studio backdrops and dark suits, uniforms, ties and lips.
    appendRamp(palette, {{18, 22, 32}, {66, 78, 102}, {136, 150, 174}, {222, 230, 242}}, 16);
    appendRamp(palette, {{10, 14, 40}, {40, 60, 120}, {106, 138, 196}, {196, 212, 244}}, 16);
    appendRamp(palette, {{28, 28, 14}, {92, 90, 56}, {150, 140, 96}, {222, 214, 172}}, 16);
    appendRamp(palette, {{40, 10, 10}, {140, 40, 40}, {200, 92, 80}, {250, 192, 172}}, 16);
    // Evenly spaced levels give a 64-entry cube for colours that no ramp covers.
    constexpr std::array<int, 4> levels{0, 85, 170, 255};
    for (int r : levels)
        for (int g : levels)
            for (int b : levels)
                palette.append(qRgb(r, g, b));
    Q_ASSERT(palette.size() == 256);
    return palette;
}

// The output is Indexed8 and uses the given palette as its colour table, so each byte written is a
// palette index.
QImage quantise(const QImage& image, const QList<QRgb>& palette)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(palette);

    // Each error row is padded by one cell on both sides, so column x is stored at index x + 1.
    std::vector<std::array<double, 3>> current(static_cast<std::size_t>(w) + 2);
    std::vector<std::array<double, 3>> next(static_cast<std::size_t>(w) + 2);
    for (auto& e : current)
        e = {0, 0, 0};
    // Error diffusion revisits the same colours over and over.
    std::unordered_map<int, int> known;
    const auto nearest = [&palette, &known](double dr0, double dg0, double db0) {
        const int r = static_cast<int>(std::lround(dr0));
        const int g = static_cast<int>(std::lround(dg0));
        const int b = static_cast<int>(std::lround(db0));
        const int key = (r << 16) | (g << 8) | b;
        if (const auto it = known.find(key); it != known.end())
            return it->second;
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < palette.size(); ++i) {
            const int dr = r - qRed(palette[i]);
            const int dg = g - qGreen(palette[i]);
            const int db = b - qBlue(palette[i]);
            // Squared distance with green weighted most, then red, then blue. The largest value, 9
            // x 255², fits in an int. The strict < keeps the lowest index when two entries tie.
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        known.emplace(key, best);
        return best;
    };

    for (int y = 0; y < h; ++y) {
        for (auto& e : next)
            e = {0, 0, 0};
        // Even rows run left to right and odd rows right to left. dir flips which neighbours count
        // as ahead and behind.
        const bool leftToRight = y % 2 == 0;
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* target = out.scanLine(y);
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            const int dir = leftToRight ? 1 : -1;
            const auto& err = current[static_cast<std::size_t>(x) + 1];
            // Accumulated error can push a channel outside 0..255, so the sum is clamped before
            // the lookup and before the error is measured.
            const double r = std::clamp(qRed(line[x]) + err[0], 0.0, 255.0);
            const double g = std::clamp(qGreen(line[x]) + err[1], 0.0, 255.0);
            const double b = std::clamp(qBlue(line[x]) + err[2], 0.0, 255.0);
            const int index = nearest(r, g, b);
            target[x] = static_cast<uchar>(index);
            const std::array<double, 3> e{r - qRed(palette[index]), g - qGreen(palette[index]),
                                          b - qBlue(palette[index])};
            const auto spread = [&](std::vector<std::array<double, 3>>& row, int dx, double weight) {
                auto& cell = row[static_cast<std::size_t>(x + dx) + 1];
                for (int c = 0; c < 3; ++c)
                    cell[c] += e[c] * weight;
            };
            // Floyd-Steinberg weights: 7/16 to the next pixel ahead on this row, then 3/16 behind,
            // 5/16 straight below and 1/16 ahead on the row below. At an image edge the share that
            // would fall outside is dropped.
            if (x + dir >= 0 && x + dir < w)
                spread(current, dir, 7.0 / 16);
            if (x - dir >= 0 && x - dir < w)
                spread(next, -dir, 3.0 / 16);
            spread(next, 0, 5.0 / 16);
            if (x + dir >= 0 && x + dir < w)
                spread(next, dir, 1.0 / 16);
        }
        // The filled next row becomes current. The old current buffer is zeroed at the top of the
        // following row before it is reused.
        std::swap(current, next);
    }
    return out;
}

}  // namespace keld::assetgen
