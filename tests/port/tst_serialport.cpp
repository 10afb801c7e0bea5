/*
 * Drives DevicePortLibrary's serial backend against pseudo-terminals. A test stores a COM1 or COM2
 * URI that points at the Pty's slave path, opens it with PortOpen_Entry, sends with writeBytes,
 * closes with PortClose_Entry, and then reads the master side or the terminal's line settings to
 * see what reached the device. In the checks shown, open returns 0 on success and 1 on failure,
 * writeBytes returns 1 or 0, and close returns 0. The failure tests also check the lastError text,
 * how long the call took, and, through processHolds, whether the process still has the device
 * open.
 */
#include <QtTest>

#include "PortFixture.h"
#include "Pty.h"
#include "PtyLine.h"
#include "port/PortLibrary.h"

// The serial backend on pseudo-terminals. A pseudo-terminal keeps the rate, the stop bits and the
// flow control that were set but always reads back 8 data bits without parity, so those two are
// checked as the code requested them.
class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void everyByteArrives();
    void lineSettings_data();
    void lineSettings();
    void stalledPeerFailsWithinTimeout();
    void hangUpFailsAndClosesPort();
    void missingDeviceFailsAtOnce();
    void secondOpenFailsWhileOpen();
};

void TestSerialPort::everyByteArrives() {
    TestEnvironment env;
    Pty pty;
    QVERIFY(pty.isValid());
    storeDevice(env, QStringLiteral("COM1"), QStringLiteral("serial:") + pty.slavePath());
    DevicePortLibrary ports;
    // The short time-outs are set before the open here, so they apply from the open onward.
    useShortTimeouts(ports);

    // Baud code 13 gives 115200 baud, as the "odd parity" row of lineSettings shows.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM1, 0, 13, 8, 0, 1, 1, 1, 1, 1), 0);
    const QByteArray bytes = allByteValues(8);
    QCOMPARE(writeBytes(ports, bytes, 0), 1);
    QCOMPARE(ports.PortClose_Entry(), 0);
    // The port is closed before reading, so everything written has reached the master. Comparing
    // the data as spaced hex shows which byte differs on failure.
    QCOMPARE(pty.readAll().toHex(' '), bytes.toHex(' '));
    // A run that succeeds leaves no error text.
    QVERIFY2(ports.lastError().isEmpty(), qPrintable(ports.lastError()));
}

void TestSerialPort::lineSettings_data() {
    QTest::addColumn<int>("baudCode");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<unsigned>("lineSpeed");

    // There is one row per baud code. Code n selects kBaudRates[n - 1], so code 1 is the first
    // rate in the table and the last code is the table's size.
    for (int code = 1; code <= int(kBaudRates.size()); ++code) {
        const unsigned rate = unsigned(kBaudRates[std::size_t(code - 1)]);
        QTest::addRow("baud code %d, %u", code, rate)
            << code << 8 << 0 << 1 << QString() << QStringLiteral("%1 8N1").arg(rate) << rate;
    }
    QTest::newRow("Send: 19200 baud, 7 bits, even, 2 stop")
        << 9 << 7 << 1 << 2 << QString() << "19200 7E2" << 19200u;
    // Zero data bits and zero stop bits are read as 8 and 1 rather than rejected.
    QTest::newRow("keyboard unit: 0 data and stop bits read as 8N1")
        << 7 << 0 << 0 << 0 << QString() << "9600 8N1" << 9600u;
    QTest::newRow("odd parity") << 13 << 8 << 2 << 1 << QString() << "115200 8O1" << 115200u;
    // Each option replaces its argument. The arguments 19200 7E2 become 38400 8N1 with hardware
    // flow. Options may be joined by '+' or '&'.
    QTest::newRow("URI options override every argument")
        << 9 << 7 << 1 << 2 << "baud=38400+bits=8+parity=none+stop=1+flow=hard"
        << "38400 8N1 hard" << 38400u;
    // Code 99 is outside the table, but the URI rate makes it irrelevant, so the open succeeds.
    QTest::newRow("URI rate replaces a code out of range")
        << 99 << 8 << 0 << 1 << "baud=57600&flow=soft"
        << "57600 8N1 soft" << 57600u;
    QTest::newRow("one URI option replaces one argument") << 9 << 7 << 1 << 2 << "parity=none"
                                                          << "19200 7N2" << 19200u;
    // All four arguments (0, 9, 5, 3) are rejected when they stand alone, as tst_portsettings
    // shows. Here the options cover every one of them.
    QTest::newRow("URI options replace arguments out of range")
        << 0 << 9 << 5 << 3 << "baud=4800+bits=8+parity=even+stop=1"
        << "4800 8E1" << 4800u;
}

void TestSerialPort::lineSettings() {
    QFETCH(int, baudCode);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(QString, options);
    QFETCH(QString, requested);
    QFETCH(unsigned, lineSpeed);

    TestEnvironment env;
    Pty pty;
    QVERIFY(pty.isValid());
    // The '?' is added only when there are options, so rows without options store a bare device
    // path.
    const QString query = options.isEmpty() ? QString() : QLatin1Char('?') + options;
    storeDevice(env, QStringLiteral("COM2"), QStringLiteral("serial:") + pty.slavePath() + query);
    DevicePortLibrary ports;

    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM2, 0, baudCode, dataBits, parity, stopBits, 1, 1, 1, 1),
             0);
    // openLineSettings is present only while the port is open. It is cleared again after the close
    // below.
    QVERIFY(ports.openLineSettings());
    QCOMPARE(ports.openLineSettings()->toString(), requested);

    PtyLine line;
    // The line is read from the slave, which keeps the rate, stop bits and flow but not the data
    // bits or parity.
    QVERIFY(readPtyLine(pty.slave(), &line));
    QCOMPARE(line.outputSpeed, lineSpeed);
    // The second space-separated field, for example "7E2" in "19200 7E2", ends in '2' exactly when
    // two stop bits were requested.
    QCOMPARE(line.twoStopBits, requested.section(u' ', 1, 1).endsWith(u'2'));
    // The flow word is always the last field, so endsWith finds it.
    QCOMPARE(line.hardwareFlow, requested.endsWith(QLatin1String("hard")));
    QCOMPARE(line.softwareFlow, requested.endsWith(QLatin1String("soft")));
    QCOMPARE(ports.PortClose_Entry(), 0);
    QVERIFY(!ports.openLineSettings());
}

void TestSerialPort::stalledPeerFailsWithinTimeout() {
    TestEnvironment env;
    Pty pty;  // nobody reads the master
    QVERIFY(pty.isValid());
    // With the slave closed, only the library keeps the device open, so processHolds afterwards
    // reflects the library alone.
    pty.closeSlave();
    storeDevice(env, QStringLiteral("COM1"), QStringLiteral("serial:") + pty.slavePath());
    DevicePortLibrary ports;
    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM1, 0, 7, 8, 0, 1, 1, 1, 1, 0), 0);
    useShortTimeouts(ports);  // after the open, as a firmware download sets them

    QElapsedTimer clock;
    clock.start();
    // 4 << 20 is 4 MiB, far more than the terminal buffers while the master is not read, so the
    // write stalls. It must fail well inside 2 s, once no bytes have moved for 200 ms.
    QCOMPARE(writeBytes(ports, QByteArray(4 << 20, 'x'), 0), 0);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(ports.lastError().contains(QLatin1String("took no bytes for 200 ms")),
             qPrintable(ports.lastError()));
    // The error starts with the port name and then its URI in parentheses.
    QVERIFY(ports.lastError().startsWith(QLatin1String("COM1 (serial:")));

    // Nothing more goes out after a failed write, and the close does not wait for the stuck line.
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("more")), 0);
    clock.restart();
    QCOMPARE(ports.PortClose_Entry(), 0);
    QVERIFY(clock.elapsed() < 1000);
    // False here means the failed write or the close released the device.
    QVERIFY(!processHolds(pty.slavePath()));
}

void TestSerialPort::hangUpFailsAndClosesPort() {
    TestEnvironment env;
    Pty pty;
    QVERIFY(pty.isValid());
    pty.closeSlave();
    storeDevice(env, QStringLiteral("COM1"), QStringLiteral("serial:") + pty.slavePath());
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM1, 0, 7, 8, 0, 1, 1, 1, 1, 0), 0);
    QVERIFY(processHolds(pty.slavePath()));

    // Closing the master hangs up the slave, so the write fails at once instead of waiting for the
    // time-out.
    pty.closeMaster();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(writeBytes(ports, allByteValues(256), 0), 0);
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY2(ports.lastError().contains(QLatin1String("hung up or went away")),
             qPrintable(ports.lastError()));
    // The failed write itself released the device, before any close.
    QVERIFY(!processHolds(pty.slavePath()));

    // Closing a port that a failed write already closed still returns 0.
    QCOMPARE(ports.PortClose_Entry(), 0);
    QVERIFY(!ports.isOpen());
}

void TestSerialPort::missingDeviceFailsAtOnce() {
    TestEnvironment env;
    // This device path is expected not to exist, so the open fails at once.
    storeDevice(env, QStringLiteral("COM2"), QStringLiteral("serial:/dev/ttySETWRIGHT9"));
    DevicePortLibrary ports;
    QElapsedTimer clock;
    clock.start();
    // A return of 1 means the open failed. The time limit shows that no wait or retry happened.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM2, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY(clock.elapsed() < 500);
    QVERIFY2(ports.lastError().startsWith(
                 QLatin1String("COM2 (serial:/dev/ttySETWRIGHT9): cannot open")),
             qPrintable(ports.lastError()));
    QVERIFY(!ports.isOpen());
    // Writing to a port that never opened fails with 0, and closing it still returns 0.
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("x")), 0);
    QCOMPARE(ports.PortClose_Entry(), 0);
}

void TestSerialPort::secondOpenFailsWhileOpen() {
    TestEnvironment env;
    Pty pty;
    QVERIFY(pty.isValid());
    storeDevice(env, QStringLiteral("COM1"), QStringLiteral("serial:") + pty.slavePath());
    storeDevice(env, QStringLiteral("FILE"), QStringLiteral("file:") + env.mainPath() + "out.prn");
    DevicePortLibrary ports;
    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);

    // A second open while COM1 is open is refused before the FILE device is touched, so the file
    // is never created.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY2(ports.lastError().contains(QLatin1String("is still open")),
             qPrintable(ports.lastError()));
    QVERIFY(!QFile::exists(env.mainPath() + "out.prn"));

    // The port that was open is still the one written to.
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("still COM1")), 1);
    QCOMPARE(ports.PortClose_Entry(), 0);
    // The bytes written after the refused open arrived on the pty, which shows COM1 stayed open
    // through it.
    QCOMPARE(pty.readAll(), QByteArrayLiteral("still COM1"));
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
