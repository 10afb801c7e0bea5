/*
 * Runs a keyboard-unit download and a printer download end to end, each to a pseudo-terminal that
 * the settings file binds to a port name. A timer drains the terminal every millisecond into a
 * buffer, and the bytes are compared with FirmwareFixture patterns for each file sent. The printer
 * test also splits the stream at each wait that DownloadEventLog records, giving one chunk per
 * stage.
 */
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "../port/Pty.h"
#include "FirmwareFixture.h"
#include "app/RecordingPrompter.h"
#include "firmware/BackgroundPortLibrary.h"
#include "firmware/DownloadEventLog.h"
#include "firmware/FirmwareDownload.h"
#include "port/DevicePortLibrary.h"
#include "support/TestEnvironment.h"

// Downloads through the real port library, as the firmware page runs them (port calls on a
// worker thread), to pseudo-terminals standing in for a serial line and a parallel printer. The
// waits are recorded, not taken.
class TestRealDownload : public QObject {
    Q_OBJECT

private:
    // Writes Ports/<key> = uri into the test settings file; the QSettings object writes the value
    // out when it goes out of scope at the end of this function.
    static void storeDevice(const TestEnvironment& env, const QString& key, const QString& uri) {
        QSettings store(env.settingsFile(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Ports/") + key, uri);
    }

private slots:
    void initTestCase() { nameTestApplication(); }

    void keyboardUnitOnAPseudoTerminal() {
        TestEnvironment env;
        FirmwareFixture fx;
        fx.writeStandardSet(100000);
        Pty pty;
        QVERIFY(pty.isValid());
        // The serial: prefix binds COM2 to the pseudo-terminal's slave side.
        storeDevice(env, QStringLiteral("COM2"), QStringLiteral("serial:") + pty.slavePath());

        // The unit reads all the time, as a real one does.
        QByteArray received;
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] { received += pty.readAll(); });
        reader.start(1);

        DevicePortLibrary device;
        BackgroundPortLibrary ports(device);
        // installed makes ports the library the download uses for this scope, and installedPrompts
        // catches any message so the test can require none.
        const ScopedPortLibrary installed(&ports);
        RecordingPrompter prompts;
        const ScopedPrompter installedPrompts(&prompts);
        DownloadEventLog log;
        DownloadServices services{log, log.progressFactory()};
        const KduDownload job{1, fx.mainPath() + QStringLiteral("/Firmware/Loader.abs"),
                              fx.media(QStringLiteral("fw.bin"))};
        QVERIFY2(DownloadKduFirmware(job, services), qPrintable(device.lastError()));

        const QByteArray expected =
            FirmwareFixture::pattern(QStringLiteral("Firmware/Loader.abs"), 19) +
            FirmwareFixture::pattern(QStringLiteral("fw.bin"), 100000);
        // The reader keeps draining after the download returns; QTRY_COMPARE spins the event loop
        // until every byte has arrived, then the order is checked: the 19-byte loader first, then
        // the image.
        QTRY_COMPARE(received.size(), expected.size());
        QCOMPARE(received, expected);
        QVERIFY(prompts.messages().isEmpty());
    }

    // The parallel backend takes character devices only; a pseudo-terminal plays the printer.
    void printerOnAParallelDevice() {
        TestEnvironment env;
        FirmwareFixture fx;
        fx.writeStandardSet(600000);
        Pty pty;
        QVERIFY(pty.isValid());
        storeDevice(env, QStringLiteral("LPT1"), QStringLiteral("parallel:") + pty.slavePath());

        // The printer reads all the time; what arrived before a wait is what that stage sent.
        QByteArray pending;
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] { pending += pty.readAll(); });
        reader.start(1);
        QList<QByteArray> stages;
        DownloadEventLog log;
        // Called at each recorded wait: whatever arrived since the previous wait becomes one
        // stage, and a wait with nothing new adds none. Bytes sent after the last wait stay in
        // pending and are never compared.
        log.setWaitHook([&](int) {
            pending += pty.readAll();
            if (!pending.isEmpty()) {
                stages.append(pending);
                pending.clear();
            }
        });

        DevicePortLibrary real;
        BackgroundPortLibrary ports(real);
        const ScopedPortLibrary installed(&ports);
        RecordingPrompter prompts;
        const ScopedPrompter installedPrompts(&prompts);
        DownloadServices services{log, log.progressFactory()};
        PrinterDownload job;
        job.portSel = 0;
        job.stage = STAGE_SPLIT;
        job.sendH1 = true;
        job.loaderFile = QStringLiteral("N2dj3.ABS");
        job.firmFile = fx.media(QStringLiteral("fw.bin"));
        QVERIFY2(DownloadPrinterFirmware(job, services), qPrintable(real.lastError()));

        const QByteArray image = FirmwareFixture::pattern(QStringLiteral("fw.bin"), 600000);
        // Expected chunk order is H9, the loader, H1, UPDATE.CMD, then image blocks of
        // kSplitBlockSize. Only the first two blocks are followed by a wait; anything sent later
        // stays in pending.
        const QList<QByteArray> expected{
            FirmwareFixture::pattern(QStringLiteral("H9"), 3),
            FirmwareFixture::pattern(QStringLiteral("N2dj3.ABS"), 11),
            FirmwareFixture::pattern(QStringLiteral("H1"), 5),
            FirmwareFixture::pattern(QStringLiteral("UPDATE.CMD"), 7),
            image.first(kSplitBlockSize),
            image.sliced(kSplitBlockSize, kSplitBlockSize),
        };
        QCOMPARE(stages.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The failure message names the stage counted from 1.
            QVERIFY2(stages[i] == expected[i], qPrintable(QStringLiteral("stage %1").arg(i + 1)));
        }
    }
};

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, whose event loop the reader timers
// need.
QTEST_GUILESS_MAIN(TestRealDownload)
#include "tst_realdownload.moc"
