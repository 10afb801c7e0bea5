/*
 * Runs the command-line entry point runCli in-process, with a buffer for standard output and a
 * string for standard error, then checks the exit status and both streams. init gives each test
 * function a fresh TestEnvironment, and cleanup frees it. The time zone is fixed once, so local
 * times encode the same everywhere. Encode tests compare the printed stream, hex by default or raw
 * bytes. Bad-input tests compare exact messages. Send tests install a recording or device port
 * library to check the port calls made or the bytes written to a file.
 */
#include <QtTest>
#include <ctime>

#include "app/UserSettings.h"
#include "cli/CliMain.h"
#include "port/DevicePortLibrary.h"
#include "port/RecordingPortLibrary.h"
#include "support/TestEnvironment.h"

// setwright-cli end to end: arguments in, stdout, stderr and exit status out.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void encode_data();
    void encode();
    void badInput_data();
    void badInput();
    void settingsFileLimitsTheModels();
    void helpAndVersion_data();
    void helpAndVersion();
    void sendWritesWhatEncodePrints();
    void sendToTheDefaultFileOfTheMainPath();
    void sendUsesPortAndSerialSettings();
    void sendFailureExitsOne();
    void sendRefusesBeforeOpeningAnything_data();
    void sendRefusesBeforeOpeningAnything();

private:
    int run(const QStringList& args);

    // Created in init and deleted in cleanup, so no test function sees another's settings.
    TestEnvironment* m_env = nullptr;
    QByteArray m_out;
    QString m_err;
};

void TestCli::initTestCase() {
    // Sets TZ and reloads it with tzset, so the time-setting row gets the same local time on every
    // machine.
    qputenv("TZ", "XST-9");
    tzset();
}

void TestCli::init() {
    m_env = new TestEnvironment;
}

void TestCli::cleanup() {
    delete m_env;
}

// Each call replaces m_out and m_err, so a test must read them before the next run.
int TestCli::run(const QStringList& args) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    m_err.clear();
    QTextStream err(&m_err);
    CliIo io{out, err};
    const int status = runCli(args, io);
    // QTextStream buffers its writes, so it is flushed before the caller reads m_err.
    err.flush();
    m_out = out.data();
    return status;
}

void TestCli::encode_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    const QStringList td521{"encode", "--model", "TD521", "--lang", "cmda"};
    // In hex format the stream is printed as lower-case hex digits followed by one newline.
    QTest::newRow("a stream in hex")
        << td521 + QStringList{"--set", "1=55mm", "--set", "2=7mm", "--set", "11=1", "--test-label"}
        << QByteArray(
               "024b58303035350d0a024b493530370d0a024b493b310d0a024c0d0a31323131303030303130"
               "3030303530544553542121"
               "0d0a450d0a\n");
    // With no option set the stream is empty, but the hex output still ends with its newline.
    QTest::newRow("nothing ticked, CMDA: an empty stream") << td521 << QByteArray("\n");
    // The length 17 is given because the expected bytes contain a NUL, which would otherwise end
    // the literal early.
    QTest::newRow("raw bytes, NUL included")
        << QStringList{"encode", "--model", "7",        "--lang", "CMDZ",
                       "--set",  "3=0dot",  "--format", "raw"}
        << QByteArray("^XA\r\n\x1bKI;\0\r\n^XZ\r\n", 17);
    QTest::newRow("value in 0.1 inch without a unit")
        << QStringList{"encode", "--model", "hv7200", "--lang", "cmda", "--set", "1=40"}
        << QByteArray("0263303430300d0a\n");
    // 102 mm becomes 102 * 3937 / 10000 = 40.16, rounded to 40 tenths of an inch, the same value
    // as the row above.
    QTest::newRow("value in mm, stored by the value entry rule")
        << QStringList{"encode", "--model", "hv7200",   "--lang", "cmda",
                       "--set",  "1=102mm", "--format", "raw"}
        << QByteArray(
               "\x02"
               "c0400\r\n");
    QTest::newRow("value in dots") << QStringList{"encode", "--model", "td511",    "--lang", "cmdb",
                                                  "--set",  "7=-8dot", "--format", "raw"}
                                   << QByteArray("d1,-8\r\n");
    // The last --set wins, and a positive value is printed with its sign.
    QTest::newRow("a repeated option keeps its last value")
        << QStringList{"encode",  "--model", "td511",  "--lang",   "cmdb", "--set",
                       "7=-8dot", "--set",   "7=8dot", "--format", "raw"}
        << QByteArray("d1,+8\r\n");
    QTest::newRow("choice and alternate control codes")
        << QStringList{"encode", "--model", "td511",  "--lang",   "cmda", "--control",
                       "ALT2",   "--set",   "3=1dot", "--format", "raw"}
        << QByteArray("\x1bKI;^\r\n");
    // The date and time are read in the fixed local zone and printed as month, day, two-digit
    // year, hour, minute and second.
    QTest::newRow("time in local time") << QStringList{"encode",
                                                       "--model",
                                                       "td511",
                                                       "--lang",
                                                       "cmdb",
                                                       "--set",
                                                       "17=2003-02-21T13:45:56",
                                                       "--format",
                                                       "raw"}
                                        << QByteArray("TS02,21,03,13,45,56\r\n");
}

void TestCli::encode() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QCOMPARE(run(args), int(CLI_OK));
    QCOMPARE(m_err, QString());
    QCOMPARE(m_out, out);
}

void TestCli::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QStringList td511{"encode", "--model", "td511", "--lang", "cmda"};
    // Range messages reuse the panel's wording and name the unit the value was given in.
    QTest::newRow("outside the range: the page's message")
        << td511 + QStringList{"--set", "1=121"}
        << "setwright-cli encode: option 1 (Label Length): The range is 0 ~ 120 (0.1 inch).\n";
    QTest::newRow("outside the range in mm")
        << td511 + QStringList{"--set", "3=16mm"}
        << "setwright-cli encode: option 3 (Cutting Offset): The range is -15 ~ 15 (mm).\n";
    QTest::newRow("HV7100 cutting offset limits in dots")
        << QStringList{"encode", "--model", "hv7100", "--lang", "cmdb", "--set", "3=-105dot"}
        << "setwright-cli encode: option 3 (Cutting Offset): The range is -104 ~ 104 (pixel).\n";
    QTest::newRow("an option the model does not offer")
        << td511 + QStringList{"--set", "2=5mm"}
        << "setwright-cli encode: option 2 (Label Gap) is not offered by TD511 with CMDA\n";
    QTest::newRow("not an integer") << td511 + QStringList{"--set", "1=4.5"}
                                    << "setwright-cli encode: option 1 (Label Length): '4.5' is "
                                       "not an integer with an optional unit "
                                       "(in10, mm or dot)\n";
    QTest::newRow("a choice the option does not have")
        << td511 + QStringList{"--set", "13=6"}
        << "setwright-cli encode: option 13 (Sensor Setting): '6' is not a choice (0 to 5)\n";
    // February 30 does not exist, so the date is refused rather than rolled over.
    QTest::newRow("no such local time") << td511 + QStringList{"--set", "17=2003-02-30T10:00:00"}
                                        << "setwright-cli encode: option 17 (Time Setting): "
                                           "'2003-02-30T10:00:00' is not a local date and "
                                           "time YYYY-MM-DDTHH:MM:SS\n";
    QTest::newRow("option number out of range")
        << td511 + QStringList{"--set", "21=1"}
        << "setwright-cli encode: --set: '21=1' is not N=VALUE with an option N of 1 to 20\n";
    QTest::newRow("control codes where the radios are disabled")
        << QStringList{"encode", "--model", "td513", "--lang", "cmda", "--control", "alt1"}
        << "setwright-cli encode: --control: TD513 with CMDA has only the normal control codes\n";
    QTest::newRow("a language the model does not understand")
        << QStringList{"encode", "--model", "td512", "--lang", "cmda"}
        << "setwright-cli encode: --lang: TD512 does not understand CMDA\n";
    // Model indexes run from 0 to 12, which makes thirteen models.
    QTest::newRow("no model")
        << QStringList{"encode", "--lang", "cmda"}
        << "setwright-cli encode: --model is required (an index 0..12 or a name such as TD511)\n";
    QTest::newRow("model index out of range")
        << QStringList{"encode", "--model", "13", "--lang", "cmda"}
        << "setwright-cli encode: --model: no model '13' (an index 0..12 or one of TD511, TD512, "
           "TD513, TD521, TD521ZL, TD531, HV7100, HV7200, HV7200ZL, HV7300, WB8600, KR440, "
           "KR660)\n";
    QTest::newRow("unknown format")
        << td511 + QStringList{"--format", "octal"}
        << "setwright-cli encode: --format: no format 'octal' (hex or raw)\n";
    QTest::newRow("unknown option")
        << td511 + QStringList{"--colour"}
        << "setwright-cli encode: unknown option '--colour'\nRun 'setwright-cli encode --help' "
           "for usage.\n";
    // An unknown command only has to print something to standard error; its wording is not fixed.
    QTest::newRow("unknown command") << QStringList{"print"} << QString();
}

void TestCli::badInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Bad usage never writes to standard output.
    QCOMPARE(run(args), int(CLI_BAD_USAGE));
    QCOMPARE(m_out, QByteArray());
    if (message.isEmpty()) {
        QVERIFY(!m_err.isEmpty());
    } else {
        QCOMPARE(m_err, message);
    }
}

void TestCli::settingsFileLimitsTheModels() {
    // The settings file gives one model a name and another an empty value, and only the named
    // model is accepted. A main path that does not exist is refused before the model is checked.
    m_env->writeSettingsFile("[Model]\r\nMD07-72002=HV-7200\r\nMD07-51102=\r\n");
    const QStringList base{"encode", "--main-path", m_env->mainPath(), "--lang", "cmda"};
    QCOMPARE(run(base + QStringList{"--model", "hv7200"}), int(CLI_OK));
    QCOMPARE(run(base + QStringList{"--model", "td511"}), int(CLI_BAD_USAGE));
    QVERIFY2(m_err.contains(QLatin1String("TD511 is not offered")), qPrintable(m_err));
    QCOMPARE(run({"encode", "--main-path", m_env->mainPath() + "missing", "--model", "td511",
                  "--lang", "cmda"}),
             int(CLI_BAD_USAGE));
    QVERIFY2(m_err.contains(QLatin1String("no such folder")), qPrintable(m_err));
}

void TestCli::helpAndVersion_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("start");
    QTest::newRow("overview") << QStringList{"--help"} << "Usage: setwright-cli <command>";
    // The version macro is a string literal, joined to the prefix at compile time.
    QTest::newRow("version") << QStringList{"--version"} << "setwright-cli " SETWRIGHT_VERSION;
    QTest::newRow("encode") << QStringList{"encode", "--help"} << "Usage: setwright-cli encode";
    QTest::newRow("send") << QStringList{"send", "-h"} << "Usage: setwright-cli send";
}

void TestCli::helpAndVersion() {
    QFETCH(QStringList, args);
    QFETCH(QString, start);
    QCOMPARE(run(args), int(CLI_OK));
    QVERIFY2(QString::fromUtf8(m_out).startsWith(start), m_out.constData());
}

void TestCli::sendWritesWhatEncodePrints() {
    const QStringList choices{"--model", "td521", "--lang", "cmda", "--set",       "3=0dot",
                              "--set",   "6=1",   "--set",  "13=2", "--test-label"};
    // The raw encode output is the reference, and send must write the same bytes to the file.
    QCOMPARE(run(QStringList{"encode", "--format", "raw"} + choices), int(CLI_OK));
    const QByteArray encoded = m_out;

    // The device library writes to a real file through the file: device URI.
    DevicePortLibrary ports;
    ScopedPortLibrary scope(&ports);
    const QString file = m_env->mainPath() + QStringLiteral("out.prn");
    QCOMPARE(run(QStringList{"send", "--port", "file", "--device", "file:" + file} + choices),
             int(CLI_OK));
    QCOMPARE(m_out, QByteArray("Finish printing to file.\n"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), encoded);
    // The device was this run's only: the stored settings name none.
    QVERIFY(!UserSettings::open()->contains(QStringLiteral("Ports/FILE")));
}

void TestCli::sendToTheDefaultFileOfTheMainPath() {
    DevicePortLibrary ports;
    ScopedPortLibrary scope(&ports);
    // With --port FILE and no --device, the stream goes to Setwright.prn in the main path.
    QCOMPARE(run({"send", "--main-path", m_env->mainPath(), "--model", "hv7200", "--lang", "cmdz",
                  "--set", "14=1", "--port", "FILE"}),
             int(CLI_OK));
    QFile written(m_env->mainPath() + QStringLiteral("Setwright.prn"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("^XA\r\n^JZY\r\n^XZ\r\n"));
}

void TestCli::sendUsesPortAndSerialSettings() {
    RecordingPortLibrary ports;
    ScopedPortLibrary scope(&ports);
    QCOMPARE(run({"send", "--model", "td511", "--lang", "cmda", "--set", "8=1", "--port", "com2",
                  "--baud", "19200", "--data-bits", "7", "--parity", "even", "--stop-bits", "2"}),
             int(CLI_OK));
    // The recorder logs each port call as text, and the expected list fixes their order: timeouts,
    // open, write, close.
    QCOMPARE(ports.callTexts(),
             (QStringList{"timeouts(0, 0, 0, 5000, 1000)", "open(5, 0, 9, 7, 1, 2, 1, 1, 1, 1)",
                          "write(0, 5, 0)", "close()"}));
    QCOMPARE(m_out, QByteArray("Configuration Complete.\nCycle power before using.\n"));
}

void TestCli::sendFailureExitsOne() {
    RecordingPortLibrary ports;
    ScopedPortLibrary scope(&ports);
    // The recorder's open fails, and the run must end with CLI_FAILED rather than bad usage, with
    // nothing on standard output.
    ports.failOpen(1);
    QCOMPARE(run({"send", "--model", "td511", "--lang", "cmda", "--set", "8=1", "--port", "lpt1"}),
             int(CLI_FAILED));
    QVERIFY2(m_err.startsWith(QLatin1String("Send data failed.\n")), qPrintable(m_err));
    QCOMPARE(m_out, QByteArray());

    // Next, a serial device that does not exist, opened through the device library. Its path must
    // appear in the error.
    DevicePortLibrary devices;
    ScopedPortLibrary real(&devices);
    QCOMPARE(run({"send", "--model", "td511", "--lang", "cmda", "--set", "8=1", "--port", "com1",
                  "--device", "serial:/dev/setwright-no-such-tty"}),
             int(CLI_FAILED));
    QVERIFY2(m_err.contains(QLatin1String("/dev/setwright-no-such-tty")), qPrintable(m_err));
}

void TestCli::sendRefusesBeforeOpeningAnything_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QStringList td511{"send", "--model", "td511", "--lang", "cmda"};
    // Each of these is refused before any port call is made, so the recorder's call list stays
    // empty.
    QTest::newRow("nothing ticked")
        << td511 + QStringList{"--port", "lpt1"}
        << "setwright-cli send: nothing to send: tick at least one option with --set\n";
    QTest::newRow("no port") << td511 + QStringList{"--set", "8=1"}
                             << "setwright-cli send: --port is required (LPT1, LPT2, COM1, COM2 "
                                "or FILE)\n";
    QTest::newRow("a rate not in the list")
        << td511 + QStringList{"--set", "8=1", "--port", "com1", "--baud", "12345"}
        << "setwright-cli send: --baud: 12345 is not one of the fifteen rates (see --help)\n";
    // A device with no scheme is refused, and only the start of its message is fixed.
    QTest::newRow("a device that is no device URI")
        << td511 + QStringList{"--set", "8=1", "--port", "lpt1", "--device", "lp0"} << QString();
    QTest::newRow("range")
        << td511 + QStringList{"--set", "1=121", "--port", "lpt1"}
        << "setwright-cli send: option 1 (Label Length): The range is 0 ~ 120 (0.1 inch).\n";
}

void TestCli::sendRefusesBeforeOpeningAnything() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    RecordingPortLibrary ports;
    ScopedPortLibrary scope(&ports);
    QCOMPARE(run(args), int(CLI_BAD_USAGE));
    QVERIFY(ports.calls().empty());
    if (message.isEmpty()) {
        QVERIFY2(m_err.startsWith(QLatin1String("setwright-cli send: --device: ")),
                 qPrintable(m_err));
    } else {
        QCOMPARE(m_err, message);
    }
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
