// assetgen OUTPUT_DIR [--sheet SHEET_PREFIX]
//
// Writes every picture the program shows: portraits/Portrait<page>_<slot>.bmp,
// note.bmp and icons/*.ico under OUTPUT_DIR. The same sources give the same
// bytes on every run. --sheet also writes the portraits enlarged twice, eight
// to a sheet (SHEET_PREFIX-1.png ...), and the icons and the note picture
// (SHEET_PREFIX-icons.png), for looking them over.

#include "bmp_writer.h"
#include "figures.h"
#include "icons.h"
#include "ico_writer.h"
#include "note_picture.h"
#include "palette.h"
#include "portrait_painter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

using namespace keld::assetgen;

// The file is opened for writing and truncated. A failed open or a short write prints the path and
// returns false. Callers AND the result into ok, so the other files are still written but the exit
// status becomes 1.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

struct Rendered {
    QString name;
    // Holds the image the sheet draws, always as RGB. name is carried alongside it.
    QImage shown;  // as the program will show it, after any palette reduction
};

// Lays the portraits out four to a row, each enlarged 2:1 in cells 360 wide, and puts the icons in
// one row below them at 3:1. The canvas is allotted 460 pixels of height per row and then cropped
// to the rows' real height. With eight portraits and no icons, rows = (8 + 3) / 4 = 2 and iconRow
// = 0.
QImage contactSheet(const QList<Rendered>& portraits, const QList<QImage>& icons)
{
    constexpr int zoom = 2;
    constexpr int cell = 180 * zoom;
    constexpr int gap = 8;
    constexpr int columns = 4;
    const int rows = static_cast<int>((portraits.size() + columns - 1) / columns);
    const int iconRow = icons.isEmpty() ? 0 : 32 * 3 + 2 * gap;
    QImage sheet(std::max<int>(columns * (cell + gap) + gap, static_cast<int>(icons.size()) * (24 * 3 + gap) + gap), rows * (230 * zoom + gap) + gap + iconRow, QImage::Format_RGB32);
    sheet.fill(QColor(192, 0, 192));  // the quiz window's own background
    QPainter p(&sheet);
    int y = gap;
    for (int r = 0; r < rows; ++r) {
        int rowHeight = 0;
        for (int c = 0; c < columns; ++c) {
            const int i = r * columns + c;
            if (i >= portraits.size())
                break;
            const QImage& image = portraits[i].shown;
            p.drawImage(QRect(gap + c * (cell + gap), y, image.width() * zoom, image.height() * zoom), image);
            // Each row is only as tall as its tallest portrait, so short portraits do not leave
            // the full allotted height empty.
            rowHeight = std::max(rowHeight, image.height() * zoom);
        }
        y += rowHeight + gap;
    }
    int x = gap;
    for (const QImage& icon : icons) {
        p.drawImage(QRect(x, y, icon.width() * 3, icon.height() * 3), icon);
        x += icon.width() * 3 + gap;
    }
    p.end();
    // Keeps the full width and cuts away the unused allotted height. With no portraits, y stays at
    // the top gap and the icon row starts there.
    return sheet.copy(0, 0, sheet.width(), y + iconRow);
}

// Rebuilds an image from an IconImage's row-major indices and transparency mask, so the sheet
// shows the icon as reduced to the icon palette. Pixel (x, y) is entry y * size + x.
QImage decodeIcon(const IconImage& icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    const QList<QRgb> palette = iconPalette();
    for (int y = 0; y < icon.size; ++y)
        for (int x = 0; x < icon.size; ++x) {
            const int i = y * icon.size + x;
            image.setPixel(x, y, icon.transparent[i] ? qRgba(0, 0, 0, 0) : palette[icon.indices[i]]);
        }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen; the offscreen platform keeps the tool usable
    // on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Drops the program name, so the first element is the output directory.
    const QStringList args = app.arguments().mid(1);
    // A missing directory, or a first argument that starts with '-', ends the run with status 2.
    if (args.isEmpty() || args.first().startsWith('-')) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--sheet SHEET_PREFIX]\n");
        return 2;
    }
    const QDir out(args.first());
    // indexOf returns -1 when --sheet is absent. Requiring a position after 0, plus a following
    // argument, means a --sheet with no prefix writes no sheet.
    const int sheetArg = static_cast<int>(args.indexOf("--sheet"));
    const QString sheetPath = sheetArg > 0 && sheetArg + 1 < args.size() ? args[sheetArg + 1] : QString();

    if (!out.mkpath("portraits") || !out.mkpath("icons")) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok = true;
    const QList<QRgb> palette = portraitPalette();
    QList<Rendered> rendered;
    for (const Figure& figure : figures()) {
        const QImage drawing = paintPortrait(figure);
        const QString name = QStringLiteral("Portrait%1.bmp").arg(figure.slot);
        // An 8-bit portrait is dithered onto the shared palette before it is written. The sheet
        // then shows the dithered result rather than the smooth drawing, while a 24-bit portrait
        // is shown exactly as drawn.
        if (figure.bitsPerPixel == 8) {
            const QImage indexed = quantise(drawing, palette);
            ok &= writeFile(out.filePath("portraits/" + name), bmp8(indexed, palette));
            rendered.append({name, indexed.convertToFormat(QImage::Format_RGB32)});
        } else {
            ok &= writeFile(out.filePath("portraits/" + name), bmp24(drawing));
            rendered.append({name, drawing});
        }
    }

    ok &= writeFile(out.filePath("note.bmp"), bmp24(paintNotePicture()));

    QList<QImage> iconImages;
    for (const IconDrawing& icon : iconDrawings()) {
        // Both sizes come from the same drawing function. The ICO file gets the 32-pixel image
        // first and the 16-pixel image second.
        const IconImage large = toIconImage(icon.draw(32));
        const IconImage small = toIconImage(icon.draw(16));
        ok &= writeFile(out.filePath("icons/" + icon.fileName), icoFile({large, small}));
        iconImages.append(decodeIcon(large));
        iconImages.append(decodeIcon(small));
    }

    if (!sheetPath.isEmpty()) {
        // One sheet per two pages keeps each sheet small enough to see 2:1.
        for (int first = 0; first < rendered.size(); first += 8) {
            // Each sheet takes up to eight portraits, and sheets are numbered from 1. Twenty
            // portraits give sheets 1, 2 and 3 holding 8, 8 and 4.
            const QImage sheet = contactSheet(rendered.mid(first, 8), {});
            ok &= sheet.save(QStringLiteral("%1-%2.png").arg(sheetPath).arg(first / 8 + 1));
        }
        QImage icons = contactSheet({}, iconImages);
        // The canvas is widened to at least 260 pixels and made 236 pixels taller. That leaves
        // room for the note picture at 2:1, 236 x 220, with an 8-pixel margin.
        QImage withNote(std::max(icons.width(), 260), icons.height() + 236, QImage::Format_RGB32);
        withNote.fill(QColor(192, 0, 192));
        QPainter p(&withNote);
        p.drawImage(0, 0, icons);
        p.drawImage(QRect(8, icons.height() + 8, 236, 220), paintNotePicture());
        p.end();
        ok &= withNote.save(sheetPath + "-icons.png");
    }
    return ok ? 0 : 1;
}
