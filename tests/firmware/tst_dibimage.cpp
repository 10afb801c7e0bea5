/*
 * Checks that CDibImage reads 4-bit and 24-bit .bmp files built by BmpFixture, reporting bit
 * count, colour count, data size and pixels. It also checks that each malformed file fails to load
 * while the earlier picture stays as it was, and that Draw stretches the picture through a
 * QPainter. Each test writes its files through a TestEnvironment and loads them into a fresh
 * CDibImage.
 */
#include <QPainter>
#include <QtTest>

#include "BmpFixture.h"
#include "firmware/CDibImage.h"
#include "support/TestEnvironment.h"

namespace {

const QList<QRgb> kSixteen = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// A 4-bit picture, 3 x 2, whose pixels use colours 0..4 only.
BmpFixture fourBit(quint32 coloursUsed, int gap = 0) {
    // A row of 3 pixels at 4 bits is 12 bits, padded to a 4-byte stride. With colours-used 0 the
    // table holds 16 entries (64 bytes), so the pixels start at 14 + 40 + 64 = 118.
    BmpFixture f;
    f.width = 3;
    f.height = 2;
    f.bitCount = 4;
    f.coloursUsed = coloursUsed;
    f.colours = kSixteen;
    f.gap = gap;
    f.pixels = {1, 2, 3, 4, 0, 1};
    return f;
}

QList<QRgb> pixelsOf(const QImage& image) {
    QList<QRgb> result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced opaque so the comparison with qRgb values holds whatever format the
            // image has; pixels come row by row from the top.
            result += image.pixel(x, y) | 0xff000000u;
        }
    }
    return result;
}

}  // namespace

class TestDibImage : public QObject {
    Q_OBJECT
private slots:
    void loads_data();
    void loads();
    void failedLoadKeepsEarlierPicture_data();
    void failedLoadKeepsEarlierPicture();
    void drawStretches();
};

void TestDibImage::loads_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("colourCount");
    QTest::addColumn<QList<QRgb>>("expected");

    const QList<QRgb> fourBitPixels = {kSixteen[1], kSixteen[2], kSixteen[3],
                                       kSixteen[4], kSixteen[0], kSixteen[1]};
    QTest::newRow("4-bit, colours-used 0: 16 colours")
        << fourBit(0).bytes() << 4 << 16 << fourBitPixels;
    // Five table entries: the pixels start 20 bytes after the colour table.
    QTest::newRow("4-bit, colours-used 5: 5 colours")
        << fourBit(5).bytes() << 4 << 5 << fourBitPixels;
    // The 24-byte gap moves the pixel offset to 142, so the loader has to follow the file header's
    // offset rather than read straight after the table.
    QTest::newRow("4-bit, pixels after a gap the file header points past")
        << fourBit(0, 24).bytes() << 4 << 16 << fourBitPixels;

    BmpFixture rgb;
    rgb.width = 2;
    rgb.height = 2;
    rgb.pixels = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(10, 20, 30)};
    const QList<QRgb> rgbPixels = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                   qRgb(10, 20, 30)};
    // At 24 bits a 2-pixel row has an 8-byte stride, so 16 bytes of pixels start at offset 54.
    QTest::newRow("24-bit: no colour table") << rgb.bytes() << 24 << 0 << rgbPixels;
    rgb.gap = 6;
    QTest::newRow("24-bit, pixels after a gap") << rgb.bytes() << 24 << 0 << rgbPixels;
    rgb.gap = 0;
    rgb.coloursUsed = 7;  // never counts above 8 bits per pixel
    // The header claims 7 colours, but tableEntries writes no table above 8 bits, so the expected
    // colour count stays 0.
    QByteArray sevenClaimed = rgb.bytes();
    QTest::newRow("24-bit ignores colours-used") << sevenClaimed << 24 << 0 << rgbPixels;
}

void TestDibImage::loads() {
    QFETCH(QByteArray, file);
    QFETCH(int, bitCount);
    QFETCH(int, colourCount);
    QFETCH(QList<QRgb>, expected);
    TestEnvironment env;
    CDibImage dib;
    QVERIFY(dib.Load(env.writeFile(QStringLiteral("p.bmp"), file)));
    QVERIFY(dib.isLoaded());
    QCOMPARE(dib.bitCount(), bitCount);
    QCOMPARE(dib.colourCount(), colourCount);
    // The data size covers everything after the 14-byte file header: for the 16-colour 4-bit file
    // that is 126 - 14 = 112.
    QCOMPARE(dib.dataSize(), file.size() - 14);
    QCOMPARE(pixelsOf(dib.image()), expected);
}

void TestDibImage::failedLoadKeepsEarlierPicture_data() {
    QTest::addColumn<QByteArray>("file");  // written as bad.bmp; empty: no file at all

    const QByteArray good = fourBit(0).bytes();
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("one byte") << QByteArray("B");
    QTest::newRow("file header cut short") << good.left(10);
    QTest::newRow("information header cut short") << good.left(14 + 30);
    QByteArray magic = good;
    magic[1] = 'A';
    QTest::newRow("not starting with BM") << magic;
    QTest::newRow("pixel data cut short") << good.left(good.size() - 1);
    BmpFixture big = BmpFixture::solid(40, 40, qRgb(1, 2, 3));
    // A 40-pixel row is 120 bytes, so this keeps only 20 of the 40 rows.
    QTest::newRow("24-bit rows missing") << big.bytes().left(14 + 40 + 120 * 20);
    QByteArray offsetBeyond = good;
    // Bytes 10 to 13 hold the pixel offset, here set 100 bytes past the end of the file.
    offsetBeyond.replace(10, 4, BmpFixture::le32(quint32(good.size() + 100)));
    QTest::newRow("pixel offset beyond the end") << offsetBeyond;
    QTest::newRow("colour table cut short") << good.left(14 + 40 + 4 * 10);
    BmpFixture many = fourBit(300);
    // tableEntries follows coloursUsed, so 300 entries are written; those past the 16 given
    // colours are black.
    QTest::newRow("more than 256 colours") << many.bytes();
    QByteArray absurd = BmpFixture::solid(2, 2, qRgb(1, 1, 1)).bytes();
    // Bytes 18 to 25 are width and height; read as signed, 0x80000000 is the smallest 32-bit
    // value.
    absurd.replace(18, 8, BmpFixture::le32(0x7fffffff) + BmpFixture::le32(0x80000000));
    QTest::newRow("widest and most negative height") << absurd;
}

void TestDibImage::failedLoadKeepsEarlierPicture() {
    QFETCH(QByteArray, file);
    TestEnvironment env;
    CDibImage dib;
    QVERIFY(dib.Load(
        env.writeFile(QStringLiteral("good.bmp"), BmpFixture::solid(5, 3, qRgb(9, 9, 9)).bytes())));
    const QImage before = dib.image();

    // An empty row stands for a path under the main folder that is never written.
    const QString bad = file.isEmpty() ? env.mainPath() + QStringLiteral("absent.bmp")
                                       : env.writeFile(QStringLiteral("bad.bmp"), file);
    QVERIFY(!dib.Load(bad));
    QVERIFY(dib.isLoaded());
    QCOMPARE(dib.image(), before);
    // The counts still describe the 5 x 3, 24-bit picture, not the rejected file.
    QCOMPARE(dib.colourCount(), 0);
    QCOMPARE(dib.bitCount(), 24);
}

void TestDibImage::drawStretches() {
    TestEnvironment env;
    CDibImage dib;
    QImage canvas(20, 10, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        QVERIFY(!dib.Draw(p, 0, 0));
        QVERIFY(!dib.Realize(p));
    }
    QVERIFY(dib.Load(
        env.writeFile(QStringLiteral("p.bmp"), BmpFixture::solid(2, 2, qRgb(200, 0, 0)).bytes())));
    QPainter p(&canvas);
    QVERIFY(dib.Realize(p));
    QVERIFY(dib.Draw(p, 1, 1));         // own size
    QVERIFY(dib.Draw(p, 10, 2, 8, 6));  // stretched
    p.end();
    // The own-size draw covers (1,1) to (2,2), so (3,3) stays white. The stretched draw covers x
    // 10 to 17 and y 2 to 7, so (18,8) stays white.
    QCOMPARE(canvas.pixel(1, 1), qRgb(200, 0, 0));
    QCOMPARE(canvas.pixel(2, 2), qRgb(200, 0, 0));
    QCOMPARE(canvas.pixel(3, 3), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(10, 2), qRgb(200, 0, 0));
    QCOMPARE(canvas.pixel(17, 7), qRgb(200, 0, 0));
    QCOMPARE(canvas.pixel(18, 8), qRgb(255, 255, 255));
}

QTEST_GUILESS_MAIN(TestDibImage)
#include "tst_dibimage.moc"
