/*
 * Checks the port settings layer without opening any device. It covers how serialLineSettings
 * rejects line arguments that are out of range, how PortMap names each port's settings key and
 * resolves its device URI from a UserSettings store, and whether parseDeviceUri accepts URIs typed
 * by hand. Each test that reads settings first builds a TestEnvironment, so UserSettings::open
 * reads that environment's settings file. Stored values are written, and their writer closed,
 * before the store is opened, because the store only sees what has already reached the file.
 */
#include <QtTest>

#include "app/UserSettings.h"
#include "port/LineSettings.h"
#include "port/PortLibrary.h"
#include "port/PortMap.h"
#include "support/TestEnvironment.h"

// How the stored settings choose a device, and the open arguments that cannot make line settings.
// The line settings that can are checked on a pseudo-terminal in tst_serialport.
class TestPortSettings : public QObject {
    Q_OBJECT
private slots:
    void badLineArguments_data();
    void badLineArguments();
    void defaultDevices_data();
    void defaultDevices();
    void storedDeviceWins();
    void handWrittenGroup();
};

void TestPortSettings::badLineArguments_data() {
    // Each row holds the four values passed at the call below, in order: baud code, data bits,
    // parity and stop bits.
    QTest::addColumn<QList<int>>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("baud code 0") << QList<int>{0, 8, 0, 1} << "baud code 0 is not 1 to 15";
    QTest::newRow("baud code 16") << QList<int>{16, 8, 0, 1} << "baud code 16 is not 1 to 15";
    QTest::newRow("9 data bits") << QList<int>{7, 9, 0, 1} << "9 data bits is not 7 or 8";
    QTest::newRow("5 data bits") << QList<int>{7, 5, 0, 1} << "5 data bits is not 7 or 8";
    // The parity rows match only up to "is not", so the rest of that message is left unchecked.
    QTest::newRow("parity 3") << QList<int>{7, 8, 3, 1} << "parity 3 is not";
    QTest::newRow("parity -1") << QList<int>{7, 8, -1, 1} << "parity -1 is not";
    QTest::newRow("3 stop bits") << QList<int>{7, 8, 0, 3} << "3 stop bits is not 1 or 2";
}

void TestPortSettings::badLineArguments() {
    QFETCH(QList<int>, arguments);
    QFETCH(QString, error);
    // The empty last argument gives no URI options, so only the four numbers decide the result.
    const LineSettingsResult line =
        serialLineSettings(arguments[0], arguments[1], arguments[2], arguments[3], {});
    // A rejected argument yields no settings at all, only an error text.
    QVERIFY(!line.settings);
    // The error column is a prefix of the real message, and the full message is printed when the
    // check fails.
    QVERIFY2(line.error.startsWith(error), qPrintable(line.error));
}

void TestPortSettings::defaultDevices_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("uri");
    // The FILE default is the main path passed to uriOf plus the file name. A main path ending in
    // "Setwright/" gives "file:" + that path + "Setwright.prn".
    QTest::newRow("FILE") << int(PORTNO_FILE) << "Ports/FILE"
                          << "file:/opt/KORVANT SOFTWARE/Setwright/Setwright.prn";
    QTest::newRow("LPT1") << int(PORTNO_LPT1) << "Ports/LPT1"
                          << "parallel:/dev/lp0";
    QTest::newRow("LPT2") << int(PORTNO_LPT2) << "Ports/LPT2"
                          << "parallel:/dev/lp1";
    QTest::newRow("COM1") << int(PORTNO_COM1) << "Ports/COM1"
                          << "serial:/dev/ttyS0";
    QTest::newRow("COM2") << int(PORTNO_COM2) << "Ports/COM2"
                          << "serial:/dev/ttyS1";
}

void TestPortSettings::defaultDevices() {
    QFETCH(int, port);
    // This is a fresh environment with nothing stored under Ports, so every port falls back to its
    // default.
    TestEnvironment env;
    const QString mainPath = QStringLiteral("/opt/KORVANT SOFTWARE/Setwright/");
    bool isDefault = false;
    QTEST(PortMap::settingName(port), "setting");
    // isDefault starts false, so the check below proves that uriOf set it.
    QTEST(PortMap::uriOf(*UserSettings::open(), port, mainPath, &isDefault), "uri");
    QVERIFY(isDefault);
}

void TestPortSettings::storedDeviceWins() {
    TestEnvironment env;
    {
        QSettings store(env.settingsFile(), QSettings::IniFormat);
        // The blanks around the stored value are trimmed away, as the expected URI below shows.
        store.setValue(QStringLiteral("Ports/COM1"), QStringLiteral(" serial:/dev/ttyUSB0 "));
        // An empty stored value counts as unset: the default URI comes back and isDefault is set.
        store.setValue(QStringLiteral("Ports/LPT1"), QString());
    }
    // isDefault starts true, so the next check proves that uriOf clears it when a stored value is
    // used.
    bool isDefault = true;
    QCOMPARE(PortMap::uriOf(*UserSettings::open(), PORTNO_COM1, {}, &isDefault),
             QStringLiteral("serial:/dev/ttyUSB0"));
    QVERIFY(!isDefault);
    QCOMPARE(PortMap::uriOf(*UserSettings::open(), PORTNO_LPT1, {}, &isDefault),
             QStringLiteral("parallel:/dev/lp0"));
    QVERIFY(isDefault);
    // 3 is none of the port constants used here, and keyOf gives an empty key for it.
    QCOMPARE(PortMap::keyOf(3), QString());
}

// The [Ports] group as an operator types it into Setwright.conf (the README's example).
void TestPortSettings::handWrittenGroup() {
    TestEnvironment env;
    {
        // The file is written as raw bytes, not through QSettings, so it holds exactly what an
        // operator would type, including blanks, commas, '+' and '&'.
        QFile conf(env.settingsFile());
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(
            "[Ports]\n"
            "LPT1=parallel:/dev/usb/lp0\n"
            "LPT2=socket://printer.example:9100\n"
            "COM1=serial:/dev/ttyUSB0?baud=115200+bits=8&parity=none+flow=hard\n"
            "COM2=serial:/dev/ttyS1\n"
            "FILE=file:/home/operator/label streams,2026/Setwright.prn\n");
    }
    const std::unique_ptr<QSettings> store = UserSettings::open();
    // The list is indexed by port number. Entry 3 is a placeholder that the loop never reaches.
    const QStringList expected = {
        QStringLiteral("file:/home/operator/label streams,2026/Setwright.prn"),
        QStringLiteral("parallel:/dev/usb/lp0"),
        QStringLiteral("socket://printer.example:9100"),
        QString(),
        QStringLiteral("serial:/dev/ttyUSB0?baud=115200+bits=8&parity=none+flow=hard"),
        QStringLiteral("serial:/dev/ttyS1"),
    };
    for (int port : {PORTNO_FILE, PORTNO_LPT1, PORTNO_LPT2, PORTNO_COM1, PORTNO_COM2}) {
        // The main path here differs from the stored FILE path, so a match proves the stored value
        // won.
        const QString uri = PortMap::uriOf(*store, port, QStringLiteral("/opt/sw/"));
        QCOMPARE(uri, expected[port]);
        // Each stored URI must also parse. The parse error is printed if it does not.
        QVERIFY2(parseDeviceUri(uri).ok(), qPrintable(parseDeviceUri(uri).error));
    }
}

QTEST_GUILESS_MAIN(TestPortSettings)
#include "tst_portsettings.moc"
