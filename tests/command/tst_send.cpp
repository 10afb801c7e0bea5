/*
 * Checks that CPrinterCommand::BuildAndSend makes its port calls in a fixed order (time-outs,
 * open, write, close) and returns a result code that sendResultMessage turns into the user's
 * message. init installs a fresh RecordingPortLibrary through ScopedPortLibrary before each test,
 * and cleanup removes it afterwards, so recorded calls never carry over from one test to the next.
 * Printer settings come from the TD511 setup through the settings helper.
 */
#include <QtTest>

#include "command/CPrinterCommand.h"
#include "port/RecordingPortLibrary.h"
#include "support/SettingsSetup.h"

// What a Send does at the port library: the exact calls, in order, and the message it leads to.
class TestSend : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void interfaces_data();
    void interfaces();
    void serialSettingsReachTheOpen();
    void openFailureClosesOnceAndWritesNothing();
    void writeFailureIsReportedAsFailure();
    void closeThatCannotFinishIsReportedAsFailure();
    void interfaceOutsideTheFiveOpensNothing();
    void emptyStreamIsStillWritten_data();
    void emptyStreamIsStillWritten();
    void eachSendStartsFromAnEmptyBuffer();

private:
    PrinterSettings settings(const QString& setup, int language = LANG_CMDA);

    RecordingPortLibrary* m_ports = nullptr;
    ScopedPortLibrary* m_scope = nullptr;
};

void TestSend::init() {
    m_ports = new RecordingPortLibrary;
    m_scope = new ScopedPortLibrary(m_ports);
}

void TestSend::cleanup() {
    // The scope goes first because it was handed the recording library's address; freeing the
    // library first would leave that address dangling while the scope is torn down.
    delete m_scope;
    delete m_ports;
}

PrinterSettings TestSend::settings(const QString& setup, int language) {
    PrinterSettings s;
    QString error;
    // qFatal ends the whole test process, not just this test, when a setup string cannot be turned
    // into settings.
    if (!settingsFor(QStringLiteral("TD511"), language, setup, s, error)) {
        qFatal("%s", qPrintable(error));
    }
    return s;
}

void TestSend::interfaces_data() {
    QTest::addColumn<int>("nInterface");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message");
    const QString complete = QStringLiteral("Configuration Complete.\nCycle power before using.");
    // The default serial settings, 9600 baud 8N1, go with every interface.
    auto calls = [](int port, int mode) {
        // Only the open's port and the write's last argument vary per row; the write count of 7 is
        // the length of the stream checked in interfaces(): one 0x02 byte, "f220" and CR LF.
        return QStringList{QStringLiteral("timeouts(0, 0, 0, 5000, 1000)"),
                           QStringLiteral("open(%1, 0, 7, 8, 0, 1, 1, 1, 1, 1)").arg(port),
                           QStringLiteral("write(0, 7, %1)").arg(mode), QStringLiteral("close()")};
    };
    QTest::newRow("LPT1: port 1, mode 1") << int(PORT_LPT1) << calls(1, 1) << complete;
    QTest::newRow("LPT2: port 2, mode 1") << int(PORT_LPT2) << calls(2, 1) << complete;
    QTest::newRow("COM1: port 4, mode 0") << int(PORT_COM1) << calls(4, 0) << complete;
    QTest::newRow("COM2: port 5, mode 0") << int(PORT_COM2) << calls(5, 0) << complete;
    // Printing to a file is the one interface with its own success message.
    QTest::newRow("FILE: port 0, mode 1")
        << int(PORT_FILE) << calls(0, 1) << QStringLiteral("Finish printing to file.");
}

void TestSend::interfaces() {
    QFETCH(int, nInterface);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    PrinterSettings s = settings(QStringLiteral("4=0in10"));
    s.m_nInterface = nInterface;
    CPrinterCommand command(s);
    const int result = command.BuildAndSend();
    QCOMPARE(result, int(SEND_OK));
    QCOMPARE(m_ports->callTexts(), calls);
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows, so "\x02f220" would not be the byte 0x02 followed by "f220".
    QCOMPARE(m_ports->written(), QByteArray("\x02"
                                            "f220\r\n"));
    QCOMPARE(sendResultMessage(result, nInterface), message);
}

void TestSend::serialSettingsReachTheOpen() {
    PrinterSettings s = settings(QStringLiteral("4=0in10"));
    s.m_nInterface = PORT_COM1;
    s.m_Serial = SerialSetting{8, 0, 1, 1};  // 19200 baud, 7 data bits, even parity, 2 stop bits
    QCOMPARE(CPrinterCommand(s).BuildAndSend(), int(SEND_OK));
    // Index 1 is the open, right after the time-outs call, so the serial fields differ from the
    // default row only in the open's arguments.
    QCOMPARE(m_ports->callTexts().value(1), QStringLiteral("open(4, 0, 9, 7, 1, 2, 1, 1, 1, 1)"));
}

void TestSend::openFailureClosesOnceAndWritesNothing() {
    // The first open fails: the recorded sequence still ends with exactly one close and has no
    // write at all.
    m_ports->failOpen(1);
    PrinterSettings s = settings(QStringLiteral("4=0in10"));
    const int result = CPrinterCommand(s).BuildAndSend();
    QCOMPARE(result, int(SEND_OPEN_FAILED));
    QCOMPARE(m_ports->callTexts(),
             (QStringList{QStringLiteral("timeouts(0, 0, 0, 5000, 1000)"),
                          QStringLiteral("open(1, 0, 7, 8, 0, 1, 1, 1, 1, 1)"),
                          QStringLiteral("close()")}));
    QCOMPARE(sendResultMessage(result, s.m_nInterface), QStringLiteral("Send data failed."));

    // The library is ready for the next open.
    m_ports->clear();
    QCOMPARE(CPrinterCommand(s).BuildAndSend(), int(SEND_OK));
}

void TestSend::writeFailureIsReportedAsFailure() {
    // The write fails on the file interface, yet close is still the last recorded call.
    m_ports->failWrite(1);
    PrinterSettings s = settings(QStringLiteral("4=0in10"));
    s.m_nInterface = PORT_FILE;
    const int result = CPrinterCommand(s).BuildAndSend();
    QCOMPARE(result, int(SEND_WRITE_FAILED));
    QCOMPARE(m_ports->callTexts().last(), QStringLiteral("close()"));
    QCOMPARE(sendResultMessage(result, PORT_FILE), QStringLiteral("Send data failed."));
}

void TestSend::closeThatCannotFinishIsReportedAsFailure() {
    // A file that cannot take its place, a line that does not drain: the bytes were accepted but
    // never delivered.
    class UnfinishedClose final : public PortLibrary {
    public:
        // Open reports success with 0 and write accepts the bytes with 1, but close returns 1,
        // which BuildAndSend reports as a write failure.
        int PortOpen_Entry(int, int, int, int, int, int, int, int, int, int) override { return 0; }
        int PortTimeSet_Entry(int, int, int, int, int) override { return 0; }
        int PortWrite_Entry(int, int, const unsigned char*, int) override { return 1; }
        int PortClose_Entry() override { return 1; }
    } ports;
    // This stack scope replaces the recording library from init for this test only.
    ScopedPortLibrary scope(&ports);
    QCOMPARE(CPrinterCommand(settings(QStringLiteral("4=0in10"))).BuildAndSend(),
             int(SEND_WRITE_FAILED));
}

void TestSend::interfaceOutsideTheFiveOpensNothing() {
    PrinterSettings s = settings(QStringLiteral("4=0in10"));
    s.m_nInterface = 5;
    // BuildAndSend rejects the value 5 before any port call, not even the time-outs.
    QCOMPARE(CPrinterCommand(s).BuildAndSend(), int(SEND_OPEN_FAILED));
    QVERIFY(m_ports->calls().empty());
}

void TestSend::emptyStreamIsStillWritten_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("write");
    // With nothing ticked, CMDA and CMDB still write a zero-byte stream, while CMDZ writes its
    // 10-byte frame.
    QTest::newRow("CMDA, nothing ticked") << int(LANG_CMDA) << QStringLiteral("write(0, 0, 1)");
    QTest::newRow("CMDB, nothing ticked") << int(LANG_CMDB) << QStringLiteral("write(0, 0, 1)");
    QTest::newRow("CMDZ, nothing ticked: the frame")
        << int(LANG_CMDZ) << QStringLiteral("write(0, 10, 1)");
}

void TestSend::emptyStreamIsStillWritten() {
    QFETCH(int, language);
    QFETCH(QString, write);
    QCOMPARE(CPrinterCommand(settings(QString(), language)).BuildAndSend(), int(SEND_OK));
    // Four calls means the full sequence ran; the write is the third of them.
    QCOMPARE(m_ports->callTexts().size(), 4);
    QCOMPARE(m_ports->callTexts().value(2), write);
}

void TestSend::eachSendStartsFromAnEmptyBuffer() {
    // Two Sends from the page, one command object each.
    CPrinterCommand(settings(QStringLiteral("4=0in10"))).BuildAndSend();
    CPrinterCommand(settings(QStringLiteral("8=1"))).BuildAndSend();
    // The same command object sent twice.
    const PrinterSettings s = settings(QStringLiteral("5=1"));
    CPrinterCommand again(s);
    again.BuildAndSend();
    // Sending the same object twice writes the same bytes both times; the second write does not
    // hold the first stream twice over.
    again.BuildAndSend();

    QList<QByteArray> writes;
    // Only the write calls are kept, in order, so the list holds one entry per send.
    for (const RecordingPortLibrary::Call& c : m_ports->calls()) {
        if (c.kind == RecordingPortLibrary::Kind::Write) {
            writes << c.bytes;
        }
    }
    QCOMPARE(writes, (QList<QByteArray>{"\x02"
                                        "f220\r\n",
                                        "\x1b@0\r\n", "\x1bKI31\r\n", "\x1bKI31\r\n"}));
}

// The guiless main runs without a GUI application object.
QTEST_GUILESS_MAIN(TestSend)
#include "tst_send.moc"
