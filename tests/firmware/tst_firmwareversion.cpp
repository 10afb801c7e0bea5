/*
 * Tests FirmwareVersionText, which scans a firmware image for a marker and returns the version
 * text after it, and CheckFirmVersion, which reads a file and applies the same scan. For the
 * printer, the first "Firmware" wins and the one byte after it is skipped; failing that, the text
 * starts right after "Version:". For the keyboard unit the text starts at "Ver" itself. The text
 * holds at most 30 bytes, ends before the second space and gets CR LF, though a NUL before the cut
 * ends it with no CR LF. Without a marker the result is kNoMarker.
 */
#include <QtTest>

#include "firmware/FirmwareVersion.h"
#include "support/TestEnvironment.h"

class TestFirmwareVersion : public QObject {
    Q_OBJECT
private slots:
    void versionText_data();
    void versionText();
    void anyBytesAnyLength();
    void checkReadsTheFile();
    void unreadableFile_data();
    void unreadableFile();
};

namespace {
// Fixed warning text returned in place of a version when no marker is found, for either device.
const QByteArray kNoMarker = "Not matches this Model!!\r\nAre YOU SURE YOU WANT TO UPDATE?\r\n";
}

void TestFirmwareVersion::versionText_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("expected");

    const int printer = DEVICE_PRINTER;
    const int kdu = DEVICE_KDU;
    // Worked example: after "Firmware" and the skipped space, the text is "Version: 1.23 build 7";
    // its second space follows "1.23", so "Version: 1.23" remains.
    QTest::newRow("printer: Firmware marker, cut before the second space")
        << QByteArray(
               "\x01\x02"
               "Firmware Version: 1.23 build 7")
        << printer << QByteArray("Version: 1.23\r\n");
    QTest::newRow("printer: Version: fallback keeps its leading space")
        << QByteArray("xxVersion: 1.23 build 7") << printer << QByteArray(" 1.23\r\n");
    QTest::newRow("printer: Firmware wins over an earlier Version:")
        << QByteArray("Version: 9.99 old\r\nFirmware Version: 1.00 new") << printer
        << QByteArray("Version: 1.00\r\n");
    QTest::newRow("printer: first Firmware wins")
        << QByteArray("Firmware A1 x y Firmware B2 y z") << printer << QByteArray("A1 x\r\n");
    QTest::newRow("printer: the byte after Firmware is skipped whatever it is")
        << QByteArray("FirmwareXV2.0 z") << printer << QByteArray("V2.0 z\r\n");
    QTest::newRow("keyboard unit: Ver marker is part of the text")
        << QByteArray("\xff\xfeVer 2.0 2003") << kdu << QByteArray("Ver 2.0\r\n");
    QTest::newRow("keyboard unit: Ver inside a longer word")
        << QByteArray("Firmware Version: 3.1 x") << kdu << QByteArray("Version: 3.1\r\n");
    // The window is 30 bytes from the text start: 40 A's give 30. In the next row, 20 A's, a space
    // and 9 B's fill it. In the row after, the second space sits at offset 32, past the window, so
    // the cut falls at 30 instead.
    QTest::newRow("fewer than two spaces: all 30 bytes")
        << QByteArray("Firmware ") + QByteArray(40, 'A') << printer << QByteArray(30, 'A') + "\r\n";
    QTest::newRow("one space within 30 bytes: all 30 bytes")
        << QByteArray("Firmware ") + QByteArray(20, 'A') + ' ' + QByteArray(20, 'B') << printer
        << QByteArray(20, 'A') + ' ' + QByteArray(9, 'B') + "\r\n";
    QTest::newRow("second space beyond 30 bytes is not seen")
        << QByteArray("Firmware a ") + QByteArray(30, 'b') + " c" << printer
        << QByteArray("a ") + QByteArray(28, 'b') + "\r\n";
    QTest::newRow("file ends 10 bytes after the start")
        << QByteArray("Firmware 0123456789") << printer << QByteArray("0123456789\r\n");
    QTest::newRow("Firmware as the last bytes: empty text")
        << QByteArray("....Firmware") << printer << QByteArray("\r\n");
    QTest::newRow("Version: as the last bytes: empty text")
        << QByteArray("....Version:") << printer << QByteArray("\r\n");
    // A NUL before the cut ends the text and no CR LF is added, so "V1.0\0abc" gives "V1.0", and a
    // NUL right at the start gives an empty result.
    QTest::newRow("NUL before the cut ends the text without CR LF")
        << QByteArray("Firmware V1.0\0abc def", 21) << printer << QByteArray("V1.0");
    QTest::newRow("NUL at the text start gives nothing")
        << QByteArray("Firmware \0V1.0", 14) << printer << QByteArray();
    QTest::newRow("NUL behind the cut does not matter")
        << QByteArray("Firmware A B C\0", 15) << printer << QByteArray("A B\r\n");
    QTest::newRow("NUL before a single space: no CR LF")
        << QByteArray("Firmware A B\0", 13) << printer << QByteArray("A B");
    // After the skipped space the text begins with two spaces, so the second space is at offset 1
    // and the cut leaves a single space.
    QTest::newRow("two spaces at the start: cut at once")
        << QByteArray("Firmware   x y") << printer << QByteArray(" \r\n");
    QTest::newRow("printer: no marker") << QByteArray("Ver 1.0 only") << printer << kNoMarker;
    QTest::newRow("printer: marker case matters")
        << QByteArray("FIRMWARE 1.0 x version: 2") << printer << kNoMarker;
    QTest::newRow("keyboard unit: no marker") << QByteArray("VER 1.0 vEr") << kdu << kNoMarker;
    // A file shorter than the marker cannot match; a file holding just the marker yields an empty
    // text that still gets CR LF.
    QTest::newRow("printer: 7 bytes cannot hold Firmware")
        << QByteArray("Firmwar") << printer << kNoMarker;
    QTest::newRow("printer: exactly Firmware")
        << QByteArray("Firmware") << printer << QByteArray("\r\n");
    QTest::newRow("keyboard unit: 2 bytes cannot hold Ver") << QByteArray("Ve") << kdu << kNoMarker;
    QTest::newRow("keyboard unit: exactly Ver")
        << QByteArray("Ver") << kdu << QByteArray("Ver\r\n");
    QTest::newRow("empty file") << QByteArray() << printer << kNoMarker;
    // CR and LF neither cut nor end the text; here the second space, after "5", makes the cut.
    QTest::newRow("CR LF inside the text is kept")
        << QByteArray("Firmware 1.0\r\nBuild 5 x") << printer << QByteArray("1.0\r\nBuild 5\r\n");
}

void TestFirmwareVersion::versionText() {
    QFETCH(QByteArray, contents);
    QFETCH(int, device);
    QFETCH(QByteArray, expected);
    QCOMPARE(FirmwareVersionText(contents, device), expected);
}

void TestFirmwareVersion::anyBytesAnyLength() {
    // Every prefix of a file dense in markers, spaces and NULs: the text never runs past 30 bytes
    // plus CR LF and never reads past the end.
    const QByteArray dense = QByteArray("Firmware\0 Ver Version: ", 23).repeated(4);
    for (qsizetype n = 0; n <= dense.size(); ++n) {
        for (const int device : {int(DEVICE_PRINTER), int(DEVICE_KDU)}) {
            const QByteArray text = FirmwareVersionText(dense.left(n), device);
            // kVersionTextLength plus 2 for the CR LF bounds any found text.
            QVERIFY(text == kNoMarker || text.size() <= kVersionTextLength + 2);
        }
    }
}

void TestFirmwareVersion::checkReadsTheFile() {
    TestEnvironment env;
    const QString path = env.writeFile(QStringLiteral("fw/N2B.bin"), "..Firmware V1.0 x y");
    const std::optional<QByteArray> text = CheckFirmVersion(path, DEVICE_PRINTER);
    // The two dots come before "Firmware", the space after it is skipped, and the cut at the
    // second space leaves "V1.0 x".
    QCOMPARE(text, std::optional<QByteArray>("V1.0 x\r\n"));
    QCOMPARE(firmwareVersionLine(*text), QStringLiteral("Firmware Version : V1.0 x\r\n"));
    // firmwareVersionLine adds the "Firmware Version : " prefix and maps each byte to the
    // character with the same code, so 0xE9 becomes U+00E9.
    QCOMPARE(firmwareVersionLine("\xe9t\xe9"), QStringLiteral("Firmware Version : \u00e9t\u00e9"));
}

void TestFirmwareVersion::unreadableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("gone.bin");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestFirmwareVersion::unreadableFile() {
    QFETCH(QString, name);
    TestEnvironment env;
    // Creates a directory so the "folder" row points at one; mainPath ends with a separator, so
    // the name is appended directly.
    QDir(env.mainPath()).mkpath(QStringLiteral("folder"));
    const QString path = env.mainPath() + name;
    // A missing path and a directory both give no value, not an empty text.
    QCOMPARE(CheckFirmVersion(path, DEVICE_PRINTER), std::nullopt);
    // The message keeps a fixed opening and ends with the full path.
    const QString message = firmwareFileUnreadableMessage(path);
    QVERIFY(message.startsWith(QStringLiteral("The firmware file could not be read:")));
    QVERIFY(message.endsWith(path));
}

QTEST_GUILESS_MAIN(TestFirmwareVersion)
#include "tst_firmwareversion.moc"
