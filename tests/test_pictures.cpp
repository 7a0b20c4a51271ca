// The windows read their pictures with their own BMP and ICO reading, for
// speed; every picture must still come out exactly as Qt's own readers give
// it, held in as little memory as Qt's reading holds it, and anything else
// must still be read by them.
#include "app/windows.h"
#include "forms/pictures.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What Qt's readers make of a file: its widest image.
QImage readByQt(const QString& path)
{
    QImageReader reader(path);
    QImage image;
    for (int i = 0, n = std::max(1, reader.imageCount()); i < n; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage candidate = reader.read();
        if (candidate.width() > image.width())
            image = std::move(candidate);
    }
    return image;
}

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // A PNG, and a BMP cut off inside its header: neither is a picture the
        // windows read themselves.
        QImage png(7, 5, QImage::Format_ARGB32);
        png.fill(qRgba(10, 200, 30, 128));
        QVERIFY(png.save(dir_.filePath(QStringLiteral("other.png"))));
        QFile source(QStringLiteral(":/assets/note.bmp"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile cut(dir_.filePath(QStringLiteral("cut.bmp")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(source.read(40));
    }

    void sameAsQtReaders_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
        int pictures = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path;
            ++pictures;
        }
        QVERIFY(pictures > 0);
        for (const char* name : {"other.png", "cut.bmp"})
            QTest::newRow(name) << dir_.filePath(QString::fromLatin1(name));
    }

    void sameAsQtReaders()
    {
        QFETCH(QString, path);
        const QByteArray utf8 = path.toUtf8();
        const QPixmap shown = keld::decodePicture(std::string_view(utf8.constData(), utf8.size()));
        const QImage read = readByQt(path);
        const QImage expected = QPixmap::fromImage(read).toImage();
        QCOMPARE(shown.isNull(), expected.isNull());
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown.hasAlphaChannel(), expected.hasAlphaChannel());
        QCOMPARE(comparable(shown.toImage()), comparable(expected));
        // An 8-bit portrait painted from its palette takes a quarter of the
        // memory of 32-bit pixels; the whole run's peak memory counts on it.
        QCOMPARE(shown.depth(), read.depth());
    }

    void windowIconHoldsEveryImage()
    {
        keld::Windows windows([] {});
        const QIcon built = windows.instructions().windowIcon();
        const QIcon expected(QStringLiteral(":/assets/icons/handshake.ico"));
        QCOMPARE(built.availableSizes(), expected.availableSizes());
        for (const QSize& size : expected.availableSizes())
            QCOMPARE(comparable(built.pixmap(size).toImage()), comparable(expected.pixmap(size).toImage()));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
