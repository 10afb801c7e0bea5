/*
 * Tests the firmware-update subcommand in dry-run mode, where it prints one line per transfer
 * event instead of driving a port. Qt Test calls init before each test function and cleanup after
 * it, so every function starts with a fresh TestEnvironment and a FirmwareFixture holding the
 * standard file set. The dryRun helper adds the fixture's installation folder, --dry-run and the
 * media path of fw.bin after the device arguments. Printed events are checked against golden event
 * files or exact text. In these tests a failed download exits with 1 and a usage error with 2 and
 * no output.
 */
#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QTextStream>

#include "../firmware/FirmwareFixture.h"
#include "cli/CliMain.h"
#include "support/TestEnvironment.h"

namespace {

struct CliRun {
    int status;
    QString out;
    QString err;
};

// Flushes err before reading its text, and decodes the captured output as UTF-8 so tests can split
// it into event lines.
CliRun runCliWith(const QStringList& args) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString errText;
    QTextStream err(&errText);
    CliIo io{out, err};
    const int status = runCli(args, io);
    err.flush();
    return {status, QString::fromUtf8(out.data()), errText};
}

}  // namespace

class TestCliFirmwareUpdate : public QObject {
    Q_OBJECT

private:
    // Owned by the test object: created in init, deleted in cleanup, in reverse order of creation.
    TestEnvironment* m_env = nullptr;
    FirmwareFixture* m_fx = nullptr;

    // The firmware file comes last; the device, model, language and port arguments come first from
    // the caller.
    QStringList dryRun(const QStringList& deviceArgs) const {
        return deviceArgs + QStringList{QStringLiteral("--main-path"), m_fx->mainPath(),
                                        QStringLiteral("--dry-run"),
                                        m_fx->media(QStringLiteral("fw.bin"))};
    }

private slots:
    void init() {
        m_env = new TestEnvironment;
        m_fx = new FirmwareFixture;
        m_fx->writeStandardSet();
    }
    void cleanup() {
        delete m_fx;
        delete m_env;
    }

    // The dry run prints the same events as the download itself; the model and language choose
    // the loader, the stage and "H1".
    void dryRunPrintsTheSequence_data() {
        // imageSize is the byte length of fw.bin written for the row, and golden names the event
        // file that goldenEvents loads.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QString>("golden");
        // With this pair and a 600000-byte image, the golden sequence sends H1 first and the image
        // in two blocks.
        QTest::newRow("TD-521 CMDB on LPT1: H1 and two blocks")
            << QStringList{"firmware-update", "--device", "printer", "--model", "TD521",
                           "--lang",          "CMDB",     "--port",  "LPT1"}
            << 600000 << "printer-split-h1-lpt1.events";
        // Model by index 5, and lowercase language and port names are accepted; the 101-byte image
        // goes as a whole.
        QTest::newRow("TD-531 CMDB on lpt1: whole image, loader of the Firmware folder")
            << QStringList{"firmware-update", "--device", "printer", "--model", "5",
                           "--lang",          "cmdb",     "--port",  "lpt1"}
            << 101 << "printer-whole-lpt1.events";
        // The keyboard unit needs no --model or --lang, only a serial port.
        QTest::newRow("keyboard unit on COM2")
            << QStringList{"firmware-update", "--device", "kdu", "--port", "COM2"} << 101
            << "kdu-com2.events";
    }
    void dryRunPrintsTheSequence() {
        QFETCH(QStringList, args);
        QFETCH(int, imageSize);
        QFETCH(QString, golden);
        // Each row writes its own image size before the run, replacing any fw.bin from the
        // standard set.
        m_fx->writeMedia(QStringLiteral("fw.bin"), imageSize);
        // TD-521 CMDB takes its loader from the Firmware folder; give it the fixture's loader size.
        m_fx->writeInstall(QStringLiteral("Firmware/521.ABS"), 11);

        const CliRun run = runCliWith(dryRun(args));
        QCOMPARE(run.status, 0);
        // SkipEmptyParts drops the empty piece after the last newline so the line list can equal
        // the golden list.
        QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), goldenEvents(golden));
    }

    // A message shown before the dialog opens comes first; a failed download exits with 1.
    void dryRunOfARefusedImage() {
        // 1000 bytes is too short for HV7100 CMDB, so the download is refused before any port is
        // opened.
        m_fx->writeMedia(QStringLiteral("fw.bin"), 1000);
        const CliRun run = runCliWith(dryRun({"firmware-update", "--device", "printer", "--model",
                                              "HV7100", "--lang", "CMDB", "--port", "LPT2"}));
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly two lines, a message and the result, with no dialog or port events.
        QCOMPARE(lines.size(), 2);
        // The message's own line break prints as a backslash and "n", which keeps each event on a
        // single output line.
        QVERIFY2(lines[0].startsWith(QLatin1String("message The firmware file is too short for "
                                                   "this model:\\n")),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral("result FALSE"));
    }

    void dryRunOfAMissingCompanion() {
        // Removes the H9 companion file from the standard media set; QVERIFY also confirms that it
        // was there.
        QVERIFY(QFile::remove(m_fx->media(QStringLiteral("H9"))));
        const CliRun run = runCliWith(dryRun({"firmware-update", "--device", "printer", "--model",
                                              "TD511", "--lang", "CMDA", "--port", "LPT1"}));
        QCOMPARE(run.status, 1);
        // The port is opened and timeouts set before the missing companion is found, and both the
        // port and the dialog are closed before the FALSE result.
        QCOMPARE(run.out, QStringLiteral("dialog LPT1\nopen 1 0 7 0 0 0 1 1 1 0\n"
                                         "timeouts 0 0 0 1000 5000\nmessage H9 does not exist\n"
                                         "close\ndialog-close\nresult FALSE\n"));
    }

    // Bad usage: exit 2, a message naming the fault, nothing run.
    void badUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Each row's arguments follow --main-path and --dry-run, so the reported fault belongs to
        // the row alone.
        QTest::newRow("no device")
            << QStringList{"--port", "LPT1", "f.bin"} << "--device is required";
        QTest::newRow("printer without model")
            << QStringList{"--device", "printer", "--port", "LPT1", "f.bin"}
            << "a printer needs --model and --lang";
        // Printers accept only LPT ports and the keyboard unit only COM ports.
        QTest::newRow("serial port for a printer")
            << QStringList{"--device", "printer", "--model", "TD511", "--lang",
                           "CMDA",     "--port",  "COM1",    "f.bin"}
            << "--port must be LPT1 or LPT2 for this device";
        QTest::newRow("parallel port for the keyboard unit")
            << QStringList{"--device", "kdu", "--port", "LPT1", "f.bin"}
            << "--port must be COM1 or COM2 for this device";
        QTest::newRow("pair without firmware")
            << QStringList{"--device", "printer", "--model", "TD512", "--lang",
                           "CMDA",     "--port",  "LPT1",    "f.bin"}
            << "TD512 with CMDA has no firmware files";
        QTest::newRow("unknown language")
            << QStringList{"--device", "printer", "--model", "TD511", "--lang",
                           "CMDX",     "--port",  "LPT1",    "f.bin"}
            << "--lang: no language 'CMDX'";
        QTest::newRow("no file") << QStringList{"--device", "kdu", "--port", "COM1"}
                                 << "FILE is required";
        // An option at the end with no value is caught before any other check.
        QTest::newRow("option without value")
            << QStringList{"--device"} << "--device needs a value";
        QTest::newRow("two files")
            << QStringList{"--device", "kdu", "--port", "COM1", "a.bin", "b.bin"}
            << "one FILE only, not 2";
    }
    void badUsage() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CliRun run = runCliWith(
            QStringList{"firmware-update", "--main-path", m_fx->mainPath(), "--dry-run"} + args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Usage errors must print nothing on standard output.
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliFirmwareUpdate)
#include "tst_cli_firmwareupdate.moc"
