/*
 * Tests the ports subcommand, which prints one line per port name: LPT1, LPT2, COM1, COM2 and
 * FILE. Tests write port settings through QSettings in INI format into the environment's settings
 * file, then run the CLI in-process and compare its output. Values taken from settings print as
 * stored, and the rest carry a "(default)" mark. A stored value that cannot be used is still
 * listed, but the run exits with status 2 and explains the problem on standard error.
 */
#include <QtTest>

#include "cli/CliMain.h"
#include "support/TestEnvironment.h"

// setwright-cli ports: the device of each printer port, from the stored settings or the defaults.
class TestCliPorts : public QObject {
    Q_OBJECT
private slots:
    void listsStoredAndDefaultDevices();
    void reportsAnUnusableSetting();
};

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// err writes straight into run.err and is flushed before returning, so the struct holds the full
// error text.
Run runCliWith(const QStringList& args) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    Run run;
    QTextStream err(&run.err);
    CliIo io{out, err};
    run.status = runCli(args, io);
    err.flush();
    run.out = QString::fromUtf8(out.data());
    return run;
}

}  // namespace

void TestCliPorts::listsStoredAndDefaultDevices() {
    TestEnvironment env;
    // The stored main path ends in a slash, yet the FILE default comes out as
    // /opt/setwright/Setwright.prn with no doubled separator.
    env.storeMainPath(QStringLiteral("/opt/setwright/"));
    {
        QSettings store(env.settingsFile(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Ports/LPT1"), QStringLiteral("parallel:/dev/usb/lp0"));
        store.setValue(QStringLiteral("Ports/COM1"),
                       QStringLiteral("serial:/dev/ttyUSB0?baud=57600"));
    }
    const Run run = runCliWith({QStringLiteral("ports")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // Splitting on newlines leaves an empty last element because the output ends with a newline.
    // Ports without a stored value fall back to the "(default)" devices.
    QCOMPARE(
        run.out.split(u'\n'),
        QStringList({"LPT1  parallel:/dev/usb/lp0", "LPT2  parallel:/dev/lp1  (default)",
                     "COM1  serial:/dev/ttyUSB0?baud=57600", "COM2  serial:/dev/ttyS1  (default)",
                     "FILE  file:/opt/setwright/Setwright.prn  (default)", ""}));
}

void TestCliPorts::reportsAnUnusableSetting() {
    TestEnvironment env;
    {
        QSettings store(env.settingsFile(), QSettings::IniFormat);
        // TCP port 0 is outside 1 to 65535.
        store.setValue(QStringLiteral("Ports/LPT2"), QStringLiteral("socket://printer:0"));
    }
    const Run run = runCliWith({QStringLiteral("ports")});
    // Status 2, yet the bad value is still listed on standard output as stored.
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.contains(QLatin1String("LPT2  socket://printer:0\n")));
    QCOMPARE(run.err, QStringLiteral("setwright-cli ports: the setting Ports/LPT2 "
                                     "(\"socket://printer:0\"): the TCP port \"0\" is not a number "
                                     "from 1 to 65535; leave it out for 9100\n"));
}

QTEST_GUILESS_MAIN(TestCliPorts)
#include "tst_cliports.moc"
