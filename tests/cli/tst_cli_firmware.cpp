/*
 * Runs the firmware-info and firmware-version subcommands, plus their help text, in-process
 * through runCli and checks exit status, standard output and standard error. The run helper
 * captures output as raw bytes in a QBuffer and errors as text in a QString, so tests can compare
 * CR LF endings exactly. Each data-driven test builds a fresh TestEnvironment, so settings files
 * and stored paths do not leak between rows. In these rows a successful run expects status 0 and
 * no error text, a usage error expects status 2 and no output, and an unreadable firmware file
 * expects status 1.
 */
#include <QBuffer>
#include <QtTest>

#include "cli/CliMain.h"
#include "support/TestEnvironment.h"

namespace {

// Result of one in-process run; out stays a QByteArray so firmware-version rows can compare line
// endings and raw bytes exactly.
struct CliRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// The buffer must be opened before runCli writes to it, and err must be flushed before errText is
// read, because QTextStream holds text back until it is flushed.
CliRun run(const QStringList& args) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString errText;
    QTextStream err(&errText);
    CliIo io{out, err};
    CliRun result;
    result.status = runCli(args, io);
    err.flush();
    result.out = out.data();
    result.err = errText;
    return result;
}

}  // namespace

class TestCliFirmware : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void firmwareInfo_data();
    void firmwareInfo();
    void firmwareInfoUsesStoredMainPath();
    void firmwareInfoErrors_data();
    void firmwareInfoErrors();
    void firmwareVersion_data();
    void firmwareVersion();
    void firmwareVersionErrors_data();
    void firmwareVersionErrors();
    void help_data();
    void help();
};

void TestCliFirmware::firmwareInfo_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");  // "@" stands for the installation folder

    // The expected loader path is built with the platform separator so the rows match the joined
    // path on any system. Fields print in a fixed order, and an empty firmware-file or life-file
    // still prints its key followed by a space.
    const QString sep = QDir::separator();
    // The loader is resolved inside the installation folder's Firmware subfolder, so the expected
    // text carries the "@" placeholder. This pair has no firmware or life file.
    QTest::newRow("TD531 CMDB by name, loader in the Firmware folder, no stem")
        << QStringList{"--model", "td531", "--lang", "cmdb"}
        << "loader: @" + sep + "Firmware" + sep +
               "531.ABS\nfirmware-file: \nlife-file: \nidentity: N3B1-2.13\n"
               "supported: Later than Ver. N3B1-2.13\nstage: whole\nh1: no\n";
    // Selects the model by index and gives the language in the "--lang=value" form. The
    // firmware-file value comes from the settings entry the test writes, N2A300, with ".bin"
    // added.
    QTest::newRow("TD513 by index shares TD521, stem from the settings file")
        << QStringList{"--model", "2", "--lang=CMDA"}
        << "loader: N2dj3.ABS\nfirmware-file: N2A300.bin\nlife-file: N2DLIFE.bin\n"
           "identity: N2A2-3.00\nsupported: Later than Ver. N2A2-3.00\nstage: life\nh1: yes\n";
    // Identity and supported text are reported separately, and here they name different versions.
    QTest::newRow("HV7100 CMDB: split, identity and supported text differ")
        << QStringList{"--model", "HV7100", "--lang", "CMDB"}
        << "loader: @" + sep + "Firmware" + sep +
               "7100.ABS\nfirmware-file: \nlife-file: \nidentity: V1B0-2.00\n"
               "supported: Later than Ver. V1A0-2.00\nstage: split\nh1: yes\n";
}

void TestCliFirmware::firmwareInfo() {
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    TestEnvironment env;
    // The settings entry ends in CR LF. Only the TD513 row's expected output shows its value; the
    // other rows print an empty firmware-file.
    env.writeSettingsFile("FWIM07-521021=N2A300\r\n");
    // --main-path goes after the row's own arguments so every row resolves the same installation
    // folder, and that folder then replaces "@" in the expected text.
    const CliRun r =
        run(QStringList{"firmware-info"} + args + QStringList{"--main-path", env.mainPath()});
    // Errors are compared first so a failing row shows the CLI's message rather than a bare status
    // mismatch.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(QString::fromUtf8(r.out), QString(expected).replace("@", env.mainPath()));
}

// No --main-path is passed here: the run must find the installation folder through the stored
// value alone. Only the firmware-file line is checked, W86 with ".bin" appended.
void TestCliFirmware::firmwareInfoUsesStoredMainPath() {
    TestEnvironment env;
    env.storeMainPath(env.mainPath());
    env.writeSettingsFile("FWIM07-860021=W86\r\n");
    const CliRun r = run({"firmware-info", "--model", "WB8600", "--lang", "CMDA"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains("\nfirmware-file: W86.bin\n"));
}

void TestCliFirmware::firmwareInfoErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    // Both names are valid, but the pair has no firmware row; the message names both.
    QTest::newRow("pair without a row names model and language")
        << QStringList{"--model", "TD512", "--lang", "CMDA"} << "TD512 with CMDA";
    // Index 12 and lowercase "cmdz" are resolved before the message is built, so the message uses
    // the canonical names KR660 and CMDZ.
    QTest::newRow("supported version but no row")
        << QStringList{"--model", "12", "--lang", "cmdz"} << "KR660 with CMDZ";
    QTest::newRow("unknown model")
        << QStringList{"--model", "TD999", "--lang", "CMDA"} << "no model 'TD999'";
    // An out-of-range index is reported like an unknown name and echoes the argument as given.
    QTest::newRow("model index out of range")
        << QStringList{"--model", "13", "--lang", "CMDA"} << "no model '13'";
    QTest::newRow("unknown language")
        << QStringList{"--model", "TD511", "--lang", "CMDX"} << "no language 'CMDX'";
    QTest::newRow("language missing") << QStringList{"--model", "TD511"} << "required";
    QTest::newRow("stray argument")
        << QStringList{"--model", "TD511", "--lang", "CMDA", "x"} << "unexpected argument 'x'";
    // A --main-path that does not exist is rejected before any lookup.
    QTest::newRow("main path not a folder")
        << QStringList{"--model", "TD511", "--lang", "CMDA", "--main-path", "/nonexistent/x"}
        << "no such folder";
}

// No settings file is written here, so each failure must come from argument checking alone. Every
// row expects status 2 and nothing on standard output.
void TestCliFirmware::firmwareInfoErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    TestEnvironment env;
    const CliRun r = run(QStringList{"firmware-info"} + args);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QByteArray());
}

void TestCliFirmware::firmwareVersion_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("expected");

    // The explicit length keeps the leading NUL byte; a plain C-string constructor would stop
    // there and yield an empty array.
    QTest::newRow("printer") << QByteArray("\x00\x01 Firmware Version: 1.23 build 7", 32)
                             << "printer" << QByteArray("Version: 1.23\r\n");
    // For the keyboard unit the printed version starts at "Ver" rather than after a "Firmware"
    // marker, and ends with CR LF.
    QTest::newRow("keyboard unit")
        << QByteArray("..Ver 2.0 2003") << "kdu" << QByteArray("Ver 2.0\r\n");
    // The length of 13 keeps the bytes after the NUL. The output stops at the NUL and, unlike the
    // other rows, gets no CR LF.
    QTest::newRow("NUL cut, no line end")
        << QByteArray("Firmware 9\0 z", 13) << "printer" << QByteArray("9");
    // Without a marker the command still exits 0 and prints a two-line warning ending in CR LF.
    QTest::newRow("no marker") << QByteArray("nothing here") << "printer"
                               << QByteArray(
                                      "Not matches this Model!!\r\n"
                                      "Are YOU SURE YOU WANT TO UPDATE?\r\n");
}

void TestCliFirmware::firmwareVersion() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, device);
    QFETCH(QByteArray, expected);
    TestEnvironment env;
    // Both argument orders, and both the separate and "=" option forms, must give identical
    // results.
    const QString file = env.writeFile(QStringLiteral("fw.bin"), contents);
    // The file may come before or after the option.
    for (const QStringList& args : {QStringList{"firmware-version", "--device", device, file},
                                    QStringList{"firmware-version", file, "--device=" + device}}) {
        const CliRun r = run(args);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, expected);
        QCOMPARE(r.err, QString());
    }
}

void TestCliFirmware::firmwareVersionErrors_data() {
    QTest::addColumn<QStringList>("args");  // "@" stands for a readable file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Read failures exit with 1 and usage errors with 2. The message includes the path that
    // failed.
    QTest::newRow("file cannot be read")
        << QStringList{"--device", "printer", "/nonexistent/fw.bin"} << 1
        << "could not be read: /nonexistent/fw.bin";
    // A folder cannot be read as a firmware file, so it counts as a read failure with status 1.
    QTest::newRow("a folder") << QStringList{"--device", "kdu", "/"} << 1 << "could not be read";
    QTest::newRow("device missing") << QStringList{"@"} << 2 << "--device is required";
    QTest::newRow("unknown device")
        << QStringList{"--device", "modem", "@"} << 2 << "no device 'modem'";
    QTest::newRow("file missing") << QStringList{"--device", "kdu"} << 2 << "FILE is required";
    QTest::newRow("two files") << QStringList{"--device", "kdu", "@", "@"} << 2 << "only one";
    QTest::newRow("unknown option")
        << QStringList{"--device", "kdu", "--fast", "@"} << 2 << "unknown option '--fast'";
}

void TestCliFirmware::firmwareVersionErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    TestEnvironment env;
    // The file exists only so that "@" becomes a real readable path; replaceInStrings swaps each
    // "@" element of the fetched copy of args.
    const QString file = env.writeFile(QStringLiteral("fw.bin"), "Firmware 1 2");
    args.replaceInStrings(QStringLiteral("@"), file);
    const CliRun r = run(QStringList{"firmware-version"} + args);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QByteArray());
}

void TestCliFirmware::help_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("usage");
    QTest::newRow("firmware-info") << "firmware-info"
                                   << "Usage: setwright-cli firmware-info --model M --lang L";
    QTest::newRow("firmware-version") << "firmware-version"
                                      << "Usage: setwright-cli firmware-version --device";
}

void TestCliFirmware::help() {
    QFETCH(QString, command);
    QFETCH(QString, usage);
    // Help for a subcommand goes to standard output with status 0, and its text must begin with
    // the usage line.
    const CliRun r = run({command, "--help"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith(usage.toUtf8()));
    // The top-level help must list the subcommand name as well.
    QVERIFY(run({"--help"}).out.contains(command.toUtf8()));
}

// Runs without a GUI application object. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCliFirmware)
#include "tst_cli_firmware.moc"
