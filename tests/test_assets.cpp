// The pictures compiled into the program: every file in the exact format the
// windows expect, and the committed files exactly what the generator writes.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

namespace {

// Checks the pictures embedded as Qt resources by reading each one as raw bytes (an empty array
// when it cannot be opened) and decoding little-endian header fields with the small readers below.
// Bitmaps are compared field by field against a table of expected sizes and bit depths, and their
// total length must match exactly. The 8-bit portraits must share one palette, and each icon must
// hold a 32- and a 16-pixel image that are transparent at the corner. When a generator path is
// compiled in, its fresh output must equal the committed resources, file for file.
QByteArray readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Assembles four bytes at `at` with the lowest first; the caller must keep at+3 inside the array,
// which bitmapHeader does by requiring more than 54 bytes.
std::uint32_t u32(const QByteArray& bytes, int at)
{
    const auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

std::int32_t i32(const QByteArray& bytes, int at)
{
    return static_cast<std::int32_t>(u32(bytes, at));
}

int u16(const QByteArray& bytes, int at)
{
    return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

int u8(const QByteArray& bytes, int at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

// Each pixel row is padded to a multiple of four bytes: width 91 at 8 bits gives (728+31)/32=23
// words, so 92 bytes; width 137 at 24 bits gives 103 words, so 412 bytes.
int stride(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

struct PortraitSize {
    const char* name;
    int width;
    int height;
    int bits;
};

// Each row gives a portrait's resource name, expected width, height and bits per pixel;
// portraitPalettesAreShared counts the 8-bit rows, so changing a depth here changes its expected
// total.
constexpr PortraitSize portraitSizes[] = {
    {"1_1", 148, 177, 8},  {"1_2", 171, 177, 8},  {"1_3", 148, 177, 8},  {"1_4", 167, 177, 8},
    {"2_1", 136, 177, 8},  {"2_2", 135, 177, 8},  {"2_3", 165, 177, 8},  {"2_4", 138, 177, 8},
    {"3_1", 164, 177, 8},  {"3_2", 177, 227, 8},  {"3_3", 137, 177, 24}, {"3_4", 140, 177, 24},
    {"4_1", 171, 177, 8},  {"4_2", 177, 176, 8},  {"4_3", 147, 177, 24}, {"4_4", 177, 152, 8},
    {"5_1", 171, 177, 8},  {"5_2", 176, 177, 8},  {"5_3", 132, 177, 8},  {"5_4", 125, 177, 8},
    {"6_1", 140, 177, 8},  {"6_2", 158, 177, 8},  {"6_3", 164, 177, 8},  {"6_4", 154, 177, 8},
    {"7_1", 131, 177, 8},  {"7_2", 161, 177, 8},  {"7_3", 177, 165, 24}, {"7_4", 143, 177, 8},
    {"8_1", 177, 118, 8},  {"8_2", 115, 177, 8},  {"8_3", 91, 177, 8},   {"8_4", 177, 170, 8},
    {"9_1", 169, 177, 24}, {"9_2", 140, 177, 24}, {"9_3", 153, 177, 24}, {"9_4", 154, 177, 24},
    {"10_1", 172, 177, 24}, {"10_2", 169, 177, 24}, {"10_3", 159, 177, 24}, {"10_4", 159, 177, 24},
};

const char* const iconNames[] = {
    "quiz", "next_page", "handshake", "eye", "traffic_light", "trefoil", "face_neutral", "face_smiling",
};

QString portraitPath(const char* name)
{
    return QStringLiteral(":/assets/portraits/Portrait%1.bmp").arg(QLatin1String(name));
}

QString iconPath(const char* name)
{
    return QStringLiteral(":/assets/icons/%1.ico").arg(QLatin1String(name));
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapHeader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bits");
        for (const PortraitSize& p : portraitSizes)
            QTest::newRow(p.name) << portraitPath(p.name) << p.width << p.height << p.bits;
        QTest::newRow("note") << QStringLiteral(":/assets/note.bmp") << 118 << 110 << 24;
    }

    void bitmapHeader()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bits);
        const QByteArray bmp = readResource(path);
        // The two headers take 14+40=54 bytes, so every fixed offset read below lies inside the
        // file.
        QVERIFY2(bmp.size() > 54, qPrintable(path));
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        // The header's own file-size field must match the real length, so truncated or padded
        // files fail here.
        QCOMPARE(u32(bmp, 2), static_cast<std::uint32_t>(bmp.size()));
        QCOMPARE(u32(bmp, 14), 40u);  // BITMAPINFOHEADER
        QCOMPARE(i32(bmp, 18), width);
        QCOMPARE(i32(bmp, 22), height);  // positive: rows stored bottom-up
        QCOMPARE(u16(bmp, 26), 1);
        QCOMPARE(u16(bmp, 28), bits);
        QCOMPARE(u32(bmp, 30), 0u);  // BI_RGB, uncompressed
        // An 8-bit bitmap carries 256 palette entries of four bytes each; a 24-bit one has no
        // palette.
        const int paletteBytes = bits == 8 ? 256 * 4 : 0;
        const int pixelOffset = 14 + 40 + paletteBytes;
        QCOMPARE(u32(bmp, 10), static_cast<std::uint32_t>(pixelOffset));
        // Pixels must end the file exactly: "8_3" at 91x177 and 8 bits gives 54+1024+92*177 =
        // 17362 bytes.
        QCOMPARE(bmp.size(), pixelOffset + stride(width, bits) * height);

        // And the loader the windows use reads it at that size.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(width, height));
    }

    void portraitPalettesAreShared()
    {
        QByteArray first;
        QString firstName;
        int eightBit = 0;
        for (const PortraitSize& p : portraitSizes) {
            if (p.bits != 8)
                continue;
            // The palette sits right after the 54 header bytes; mid returns fewer bytes on a short
            // file, which the size check then reports.
            const QByteArray palette = readResource(portraitPath(p.name)).mid(54, 1024);
            QCOMPARE(palette.size(), 1024);
            ++eightBit;
            if (first.isEmpty()) {
                first = palette;
                firstName = QLatin1String(p.name);
                continue;
            }
            QVERIFY2(palette == first, qPrintable(QStringLiteral("palette of %1 differs from %2")
                                                       .arg(QLatin1String(p.name), firstName)));
        }
        // The table has 28 rows at 8 bits, so a portrait that silently left the loop would show up
        // here.
        QCOMPARE(eightBit, 28);
    }

    void iconDirectory_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* name : iconNames)
            QTest::newRow(name) << iconPath(name);
    }

    void iconDirectory()
    {
        QFETCH(QString, path);
        const QByteArray ico = readResource(path);
        // The total follows from the entries: 6+2*16=38 bytes of directory, 40+64+16*32+4*32=744
        // for the 32-pixel image and 40+64+8*16+4*16=296 for the 16-pixel one, 1078 in all.
        QCOMPARE(ico.size(), 1078);
        QCOMPARE(u16(ico, 0), 0);
        QCOMPARE(u16(ico, 2), 1);  // icon, not cursor
        // Two directory entries follow the 6-byte header, 16 bytes each, the first for 32 pixels
        // and the second for 16.
        QCOMPARE(u16(ico, 4), 2);
        const int sizes[] = {32, 16};
        for (int i = 0; i < 2; ++i) {
            const int entry = 6 + 16 * i;
            const int n = sizes[i];
            QCOMPARE(u8(ico, entry), n);
            QCOMPARE(u8(ico, entry + 1), n);
            QCOMPARE(u8(ico, entry + 2), 16);
            QCOMPARE(u16(ico, entry + 4), 1);
            QCOMPARE(u16(ico, entry + 6), 4);
            // Each image is a 40-byte header, a 16-colour palette, the 4-bit colour rows and the
            // 1-bit mask rows, each row padded by stride.
            const int bytes = 40 + 16 * 4 + stride(n, 4) * n + stride(n, 1) * n;
            QCOMPARE(u32(ico, entry + 8), static_cast<std::uint32_t>(bytes));
            const int offset = static_cast<int>(u32(ico, entry + 12));
            // The entry's offset plus its length must stay inside the file before the image header
            // there is read.
            QVERIFY(offset + bytes <= ico.size());
            QCOMPARE(u32(ico, offset), 40u);
            QCOMPARE(i32(ico, offset + 4), n);
            // An icon image stores twice its height because the colour bitmap and the mask are
            // counted together.
            QCOMPARE(i32(ico, offset + 8), 2 * n);  // XOR bitmap and AND mask
            QCOMPARE(u16(ico, offset + 14), 4);
            QCOMPARE(u32(ico, offset + 16), 0u);
        }
    }

    void iconShowsWindowThroughItsCorners_data() { iconDirectory_data(); }

    void iconShowsWindowThroughItsCorners()
    {
        QFETCH(QString, path);
        QImageReader reader(path);
        QImage large;
        // The 32-pixel image is found by width, so the order of the images in the file does not
        // matter; if none exists, large stays null and the size check fails.
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            if (image.width() == 32)
                large = image;
        }
        QCOMPARE(large.size(), QSize(32, 32));
        QVERIFY(large.hasAlphaChannel());
        // The corner pixel must be fully transparent while the centre pixel is opaque.
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(large.pixel(16, 16)), 255);
    }

    void iconsAllDiffer()
    {
        // Maps each content hash to the first icon name that had it, so a duplicate reports which
        // icon it repeats.
        QHash<QByteArray, QString> seen;
        for (const char* name : iconNames) {
            const QByteArray digest = QCryptographicHash::hash(readResource(iconPath(name)), QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(digest),
                     qPrintable(QStringLiteral("%1 equals %2").arg(QLatin1String(name), seen.value(digest))));
            seen.insert(digest, QLatin1String(name));
        }
    }

    void generatorReproducesCommittedFiles()
    {
#ifndef KELD_ASSETGEN
        // Without the generator's path defined at build time, the test is reported as skipped.
        QSKIP("the picture generator is not part of this build");
#else
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess generator;
        generator.start(QStringLiteral(KELD_ASSETGEN), {out.path()});
        // Allows the generator up to five minutes; a crash or a non-zero exit fails the test.
        QVERIFY(generator.waitForFinished(300000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);

        QStringList generated;
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(out.path()).relativeFilePath(file);
            generated.append(relative);
            QFile fresh(file);
            QVERIFY(fresh.open(QIODevice::ReadOnly));
            // Paths relative to the output folder name the matching resource under :/assets/, and
            // a missing resource reads as empty, so it counts as a difference.
            QVERIFY2(fresh.readAll() == readResource(":/assets/" + relative),
                     qPrintable(relative + " differs from the committed picture"));
        }
        QStringList committed;
        QDirIterator res(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
        while (res.hasNext())
            committed.append(res.next().mid(QStringLiteral(":/assets/").size()));
        generated.sort();
        committed.sort();
        // The sorted listings must match, which also catches committed pictures that the generator
        // no longer writes.
        QCOMPARE(generated, committed);
#endif
    }
};

QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"
