/*
 * Checks the firmware download routines for printers and the keyboard unit by running them against
 * a recording fixture and comparing the event strings they produce, the bytes written to the port
 * and the counts of certain events. Each test function, and each data row, gets a fresh
 * FirmwareFixture from init, with the standard file set written, and cleanup deletes it, so a file
 * removed or renamed by one row never reaches the next. A new DownloadEventLog per run collects
 * the port calls and events. Tests arm open, write or close failures, or a hook on waits, on that
 * log before calling runPrinter or runKdu.
 */
#include <QFile>
#include <QTest>

#include "FirmwareFixture.h"
#include "firmware/CompanionFiles.h"
#include "firmware/DownloadEventLog.h"
#include "firmware/FirmwareDownload.h"
#include "res/Texts.h"

// Registers both job types with Qt's meta-type system so they can be carried in QVariant.
Q_DECLARE_METATYPE(PrinterDownload)
Q_DECLARE_METATYPE(KduDownload)

namespace {

// Where a failure ends: the message (if any), then the port closed and the dialog gone.
QStringList failureTail(const QString& message) {
    // Used by missingFile after the failing stage's open and timeouts lines; the port's "close"
    // comes before "dialog-close", and the run ends with "result FALSE".
    return {QStringLiteral("message ") + message, QStringLiteral("close"),
            QStringLiteral("dialog-close"), QStringLiteral("result FALSE")};
}

// Counts events whose text starts with the prefix; "close" does not match "dialog-close", so
// counting "close" counts only port closes.
int countOf(const QStringList& events, const QString& prefix) {
    int n = 0;
    for (const QString& e : events) {
        n += e.startsWith(prefix) ? 1 : 0;
    }
    return n;
}

// Prints both lists when they differ, so a failure shows where.
bool sameEvents(const QStringList& actual, const QStringList& expected) {
    if (actual == expected) {
        return true;
    }
    const qsizetype n = std::max(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString a = actual.value(i, QStringLiteral("<none>"));
        const QString e = expected.value(i, QStringLiteral("<none>"));
        if (a != e) {
            qWarning("first difference at event %lld: actual '%s', expected '%s'", qlonglong(i + 1),
                     qPrintable(a), qPrintable(e));
            break;
        }
    }
    return false;
}

}  // namespace

// Test class; QtTest runs each private slot as a test, calling init before and cleanup after every
// function and data row.
class TestFirmwareDownload : public QObject {
    Q_OBJECT

private:
    // Owned here; created in init and deleted in cleanup, so it is valid only while a test runs.
    FirmwareFixture* m_fx = nullptr;

    // The loader and life file are given as bare names, while the image is a full path into the
    // fixture's media folder; companionFilesBesideTheImage relies on the bare names being found
    // beside that image.
    PrinterDownload printerJob(FirmwareStage stage, bool h1, int portSel = 0) const {
        PrinterDownload job;
        job.portSel = portSel;
        job.stage = stage;
        job.sendH1 = h1;
        job.loaderFile = QStringLiteral("N2dj3.ABS");
        job.lifeFile = QStringLiteral("N2DLIFE.bin");
        job.firmFile = m_fx->media(QStringLiteral("fw.bin"));
        return job;
    }

    // Brace order is port selection, loader path, image path, the same fields missingKduFile reads
    // back as loaderFile and firmFile.
    KduDownload kduJob(int portSel = 0) const {
        return {portSel, m_fx->mainPath() + QStringLiteral("/Firmware/Loader.abs"),
                m_fx->media(QStringLiteral("fw.bin"))};
    }

private slots:
    void init() {
        m_fx = new FirmwareFixture;
        m_fx->writeStandardSet();
    }
    void cleanup() {
        delete m_fx;
        m_fx = nullptr;
    }

    // Whole event lists of complete downloads, against reviewed golden lists; the total of the
    // waits and the bar's positions checked on their own as well.
    void wholeSequences_data() {
        // device 0 runs the printer job and 1 the keyboard unit; stage is stored as int and cast
        // back to FirmwareStage in the test.
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("h1");
        QTest::addColumn<int>("portSel");
        QTest::addColumn<QString>("loader");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("waitMs");

        // Wait totals are seconds times 1000: with H1 the life row has an extra 5 compared with
        // the row without it, giving 148000 ms against 143000 ms.
        QTest::newRow("life with H1 on LPT1 (TD-511 CMDA)")
            << 0 << int(STAGE_LIFE) << true << 0 << "N2dj3.ABS" << 101
            << "printer-life-h1-lpt1.events" << (10 + 20 + 5 + 10 + 33 + 70) * 1000;
        QTest::newRow("life without H1 on LPT2 (HV-7200 CMDA)")
            << 0 << int(STAGE_LIFE) << false << 1 << "N2dj3.ABS" << 101
            << "printer-life-lpt2.events" << (10 + 20 + 10 + 33 + 70) * 1000;
        // "%install%" is replaced in the test with the fixture's main path plus '/', so the loader
        // is given as an absolute path rather than a bare name.
        QTest::newRow("whole, loader in the Firmware folder (TD-531 CMDB)")
            << 0 << int(STAGE_WHOLE) << false << 0 << "%install%Firmware/531.ABS" << 101
            << "printer-whole-lpt1.events" << (10 + 20 + 10 + 75) * 1000;
        // 600000 bytes is enough for the two 262144-byte blocks the split stage sends.
        QTest::newRow("split with H1 (TD-521 CMDB), 600000-byte image")
            << 0 << int(STAGE_SPLIT) << true << 0 << "N2dj3.ABS" << 600000
            << "printer-split-h1-lpt1.events" << (10 + 20 + 5 + 10 + 40 + 50) * 1000;
        // Stage, H1 and loader are ignored for the keyboard unit; 2700 is the nine "wait 300"
        // steps after the loader write, as listed in missingKduFile_data.
        QTest::newRow("keyboard unit on COM1")
            << 1 << 0 << false << 0 << "" << 101 << "kdu-com1.events" << 2700 + 45000;
        QTest::newRow("keyboard unit on COM2")
            << 1 << 0 << false << 1 << "" << 101 << "kdu-com2.events" << 2700 + 45000;
    }

    void wholeSequences() {
        QFETCH(int, device);
        QFETCH(int, stage);
        QFETCH(bool, h1);
        QFETCH(int, portSel);
        QFETCH(QString, loader);
        QFETCH(int, imageSize);
        QFETCH(QString, golden);
        QFETCH(int, waitMs);

        // Written before the job is built, so each row's image has that row's size.
        m_fx->writeMedia(QStringLiteral("fw.bin"), imageSize);
        DownloadEventLog log;
        QStringList events;
        if (device == 0) {
            PrinterDownload job = printerJob(FirmwareStage(stage), h1, portSel);
            // Modifies the fetched copy in place; rows without the placeholder keep their bare
            // name.
            job.loaderFile = loader.replace(QLatin1String("%install%"), m_fx->mainPath() + '/');
            events = runPrinter(job, log);
        } else {
            events = runKdu(kduJob(portSel), log);
        }

        // Setting FIRMWARE_PRINT_EVENTS prints a run's events one per line, to inspect them
        // against a golden list.
        if (qEnvironmentVariableIsSet("FIRMWARE_PRINT_EVENTS")) {
            qInfo().noquote() << events.join(QLatin1Char('\n'));
        }
        QVERIFY(sameEvents(events, goldenEvents(golden)));
        // totalWaitMs sums the waits in the events, so an extra, missing or changed wait fails
        // here even when the golden list is the one that is wrong.
        QCOMPARE(totalWaitMs(events), waitMs);
        const QList<int> positions = progressPositions(events);
        // The bar may stay in place but never move back, and it must end at 100.
        QVERIFY(std::is_sorted(positions.begin(), positions.end()));
        QCOMPARE(positions.last(), 100);
        // Every port opened in a complete download is closed again.
        QCOMPARE(countOf(events, QStringLiteral("open ")),
                 countOf(events, QStringLiteral("close")));
    }

    // The printer receives each file byte for byte, in stage order.
    void bytesInStageOrder() {
        DownloadEventLog log;
        runPrinter(printerJob(STAGE_LIFE, true), log);
        // The life stage with H1 sends all six files in this order; the expected bytes are read
        // from the fixture's files, not rebuilt.
        const QStringList order{"H9", "N2dj3.ABS", "H1", "UPDATE.CMD", "N2DLIFE.bin", "fw.bin"};
        QByteArray expected;
        for (const QString& name : order) {
            QFile f(m_fx->media(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            expected += f.readAll();
        }
        // written() holds every byte written across all port writes, in order, so a gap, a repeat
        // or a reordering fails the comparison.
        QCOMPARE(log.ports().written(), expected);
    }

    // Two blocks of 262144 bytes and nothing of the rest; an image of exactly two blocks is enough.
    void splitBlocks_data() {
        QTest::addColumn<int>("imageSize");
        // 600000 bytes leaves 600000 - 524288 = 75712 bytes that must never be sent.
        QTest::newRow("600000 bytes") << 600000;
        // 524288 is exactly 2 × 262144, the smallest image that passes the length check.
        QTest::newRow("exactly 524288 bytes") << 524288;
    }
    void splitBlocks() {
        QFETCH(int, imageSize);
        const QString image = m_fx->writeMedia(QStringLiteral("fw.bin"), imageSize);
        DownloadEventLog log;
        const QStringList events = runPrinter(printerJob(STAGE_SPLIT, true), log);
        QCOMPARE(events.last(), QStringLiteral("result TRUE"));

        const QByteArray whole = FirmwareFixture::pattern(QStringLiteral("fw.bin"), imageSize);
        QList<QByteArray> writes;
        for (const auto& call : log.ports().calls()) {
            if (call.kind == RecordingPortLibrary::Kind::Write) {
                writes.append(call.bytes);
            }
        }
        // Split with H1 writes H9, the loader, H1 and UPDATE.CMD first (indexes 0 to 3), then the
        // two blocks at 4 and 5.
        QCOMPARE(writes.size(), 6);
        QCOMPARE(writes[4], whole.first(kSplitBlockSize));
        // The second block is bytes 262144 to 524287 of the image.
        QCOMPARE(writes[5], whole.sliced(kSplitBlockSize, kSplitBlockSize));
    }

    // A file that cannot be opened: its message, the port closed, the dialog gone, FALSE; nothing
    // after it is written.
    void missingFile_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("h1");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("openLine");
        QTest::addColumn<int>("writesBefore");

        // Rows pick the open line of the stage that fails: first for H9, middle for the loader, H1
        // and UPDATE.CMD, final for the life file.
        const QString first = QStringLiteral("open 1 0 7 0 0 0 1 1 1 0");
        const QString middle = QStringLiteral("open 1 0 7 8 0 1 1 1 1 0");
        const QString final = QStringLiteral("open 1 0 1 8 0 1 1 1 1 0");
        // writesBefore counts the files written before the missing one: 0 for H9, 4 for the life
        // file (H9, loader, H1, UPDATE.CMD).
        QTest::newRow("H9") << int(STAGE_LIFE) << true << "H9" << Texts::kH9Missing << first << 0;
        QTest::newRow("loader") << int(STAGE_LIFE) << true << "N2dj3.ABS" << Texts::kLoaderMissing
                                << middle << 1;
        QTest::newRow("H1") << int(STAGE_LIFE) << true << "H1" << Texts::kH1Missing << middle << 2;
        // Without H1, UPDATE.CMD follows only H9 and the loader, so 2 writes come before it; after
        // H1 there are 3.
        QTest::newRow("UPDATE.CMD after the loader, no H1")
            << int(STAGE_WHOLE) << false << "UPDATE.CMD" << Texts::kUpdateCmdMissing << middle << 2;
        QTest::newRow("UPDATE.CMD after H1")
            << int(STAGE_SPLIT) << true << "UPDATE.CMD" << Texts::kUpdateCmdMissing << middle << 3;
        QTest::newRow("life file")
            << int(STAGE_LIFE) << true << "N2DLIFE.bin" << Texts::kLifeFileMissing << final << 4;
    }
    void missingFile() {
        QFETCH(int, stage);
        QFETCH(bool, h1);
        QFETCH(QString, removed);
        QFETCH(QString, message);
        QFETCH(QString, openLine);
        QFETCH(int, writesBefore);

        // 600000 bytes lets the split rows pass the image check that runs before anything opens,
        // so the missing companion file is what ends them.
        m_fx->writeMedia(QStringLiteral("fw.bin"), 600000);
        QVERIFY(QFile::remove(m_fx->media(removed)));
        DownloadEventLog log;
        const QStringList events = runPrinter(printerJob(FirmwareStage(stage), h1), log);

        // The missing file is reported only after its stage's port is opened and its timeouts are
        // set, so the port is closed again before the dialog goes.
        const QStringList tail = QStringList{openLine, QStringLiteral("timeouts 0 0 0 1000 5000")} +
                                 failureTail(message);
        QVERIFY(sameEvents(events.last(tail.size()), tail));
        QCOMPARE(countOf(events, QStringLiteral("write ")), writesBefore);
        // Exactly one message: the failure is reported once and no later stage adds its own.
        QCOMPARE(countOf(events, QStringLiteral("message ")), 1);
    }

    void missingKduFile_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("expected");
        const QString open = QStringLiteral("open 4 0 7 0 0 0 1 1 1 0");
        const QString timeouts = QStringLiteral("timeouts 0 0 0 1000 5000");
        // A missing loader is found before any write, right after the port's open and timeouts.
        QTest::newRow("loader") << "loader"
                                << QStringList{"dialog COM1", open,
                                               timeouts,      "message Loader.ABS does not exist",
                                               "close",       "dialog-close",
                                               "result FALSE"};
        // A missing image is reported only after the 19-byte loader write and nine progress, wait
        // and pump steps.
        QStringList afterLoader{"dialog COM1", open, timeouts, "write 0 19 0"};
        for (int i = 1; i <= 9; ++i) {
            afterLoader << QStringLiteral("progress %1").arg(i) << "wait 300"
                        << "pump";
        }
        QTest::newRow("firmware") << "firmware"
                                  << (afterLoader +
                                      QStringList{"message Firmwar File does not exist", "close",
                                                  "dialog-close", "result FALSE"});
    }
    void missingKduFile() {
        QFETCH(QString, removed);
        QFETCH(QStringList, expected);
        const KduDownload job = kduJob();
        QVERIFY(QFile::remove(removed == QLatin1String("loader") ? job.loaderFile : job.firmFile));
        DownloadEventLog log;
        QVERIFY(sameEvents(runKdu(job, log), expected));
    }

    // Open and write failures end the download silently, with the port closed when it was open.
    void portFailures_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("failOpen");
        QTest::addColumn<int>("failWrite");
        QTest::addColumn<int>("failClose");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<int>("writes");

        // The numbers pick which open, write or close fails, counting from 1: failOpen 2 is the
        // loader's open after H9's, and failWrite 3 is H1 after H9 and the loader.
        const QStringList closed{"close", "dialog-close", "result FALSE"};
        // A failed open logs no "close": the tail goes straight from the open line to
        // "dialog-close".
        QTest::newRow("printer: loader open fails")
            << 0 << 2 << 0 << 0
            << QStringList{"open 1 0 7 8 0 1 1 1 1 0", "dialog-close", "result FALSE"} << 1;
        QTest::newRow("printer: H1 write fails")
            << 0 << 0 << 3 << 0 << QStringList{"write 0 5 1"} + closed << 3;
        // The second close is the loader's; its failure still logs "close" and ends the run after
        // 2 writes.
        QTest::newRow("printer: the loader's close cannot finish the output")
            << 0 << 0 << 0 << 2 << QStringList{"write 0 11 1"} + closed << 2;
        // The fifth write is the first image block, after the four companion files.
        QTest::newRow("printer: first block of the split image fails")
            << 0 << 0 << 5 << 0 << QStringList{"write 0 262144 1"} + closed << 5;
        QTest::newRow("keyboard unit: open fails")
            << 1 << 1 << 0 << 0
            << QStringList{"dialog COM1", "open 4 0 7 0 0 0 1 1 1 0", "dialog-close",
                           "result FALSE"}
            << 0;
        QTest::newRow("keyboard unit: loader write fails")
            << 1 << 0 << 1 << 0 << QStringList{"write 0 19 0"} + closed << 1;
        QTest::newRow("keyboard unit: firmware write fails")
            << 1 << 0 << 2 << 0 << QStringList{"write 0 600000 0"} + closed << 2;
        // The keyboard unit's first close follows the firmware write; failing it still ends with
        // FALSE after 2 writes.
        QTest::newRow("keyboard unit: the close cannot finish the firmware")
            << 1 << 0 << 0 << 1 << QStringList{"write 0 600000 0"} + closed << 2;
    }
    void portFailures() {
        QFETCH(int, device);
        QFETCH(int, failOpen);
        QFETCH(int, failWrite);
        QFETCH(int, failClose);
        QFETCH(QStringList, tail);
        QFETCH(int, writes);

        m_fx->writeMedia(QStringLiteral("fw.bin"), 600000);
        DownloadEventLog log;
        // A value of 0 means no failure of that kind, so nothing is armed.
        if (failOpen) {
            log.ports().failOpen(failOpen);
        }
        if (failWrite) {
            log.ports().failWrite(failWrite);
        }
        if (failClose) {
            // Close failures are armed on the log, while open and write failures are armed on its
            // ports.
            log.failClose(failClose);
        }
        const QStringList events =
            device == 0 ? runPrinter(printerJob(STAGE_SPLIT, true), log) : runKdu(kduJob(), log);
        QVERIFY(sameEvents(events.last(tail.size()), tail));
        QCOMPARE(countOf(events, QStringLiteral("write ")), writes);
        // None of these failures shows a message; the run just ends with FALSE.
        QCOMPARE(countOf(events, QStringLiteral("message ")), 0);
    }

    // The image is checked before the dialog opens: nothing is opened or written when it cannot
    // be read or is too short for two blocks.
    void imageRefusedBeforeAnythingIsSent_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("imageSize");  // -1: no file
        QTest::addColumn<QString>("message");

        // The "%1" in each message is filled with the image's full path in the test.
        QTest::newRow("missing image, whole")
            << int(STAGE_WHOLE) << -1 << "The firmware file could not be read:\\n%1";
        // 524287 is one byte short of 2 × 262144 = 524288, the boundary that splitBlocks accepts.
        QTest::newRow("split image one byte short")
            << int(STAGE_SPLIT) << 524287
            << "The firmware file is too short for this model:\\n%1\\nIt holds 524287 bytes; this "
               "model takes two blocks of 262144 bytes (524288 bytes). Nothing was sent.";
        QTest::newRow("empty split image")
            << int(STAGE_SPLIT) << 0
            << "The firmware file is too short for this model:\\n%1\\nIt holds 0 bytes; this model "
               "takes two blocks of 262144 bytes (524288 bytes). Nothing was sent.";
    }
    void imageRefusedBeforeAnythingIsSent() {
        QFETCH(int, stage);
        QFETCH(int, imageSize);
        QFETCH(QString, message);

        const QString image = m_fx->media(QStringLiteral("fw.bin"));
        if (imageSize < 0) {
            // -1 removes the image, so the check fails on reading rather than on length.
            QVERIFY(QFile::remove(image));
        } else {
            m_fx->writeMedia(QStringLiteral("fw.bin"), imageSize);
        }
        DownloadEventLog log;
        const QStringList events = runPrinter(printerJob(FirmwareStage(stage), true), log);
        // Only the message and the result are logged: no dialog, no open, no wait.
        QVERIFY(sameEvents(events, {QStringLiteral("message ") + message.arg(image),
                                    QStringLiteral("result FALSE")}));
        // The port library saw no call of any kind, not even an open.
        QVERIFY(log.ports().calls().empty());
    }

    // The image vanishing while the printer takes the earlier files: the final stage says so,
    // closes the port and ends with FALSE.
    void imageGoneAtFinalStage_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("tail");
        const QString message =
            QStringLiteral("message The firmware file could not be read:\\n") + "%1";
        // In the whole stage the image is read after the final port opens, so the port is closed
        // before the dialog goes.
        QTest::newRow("whole") << int(STAGE_WHOLE)
                               << QStringList{"open 1 0 1 8 0 1 1 1 1 0",
                                              "timeouts 0 0 0 1000 5000",
                                              message,
                                              "close",
                                              "dialog-close",
                                              "result FALSE"};
        // The split stage reads the image after its last wait and before opening the port, so no
        // "close" follows the message.
        QTest::newRow("split, read before the port opens")
            << int(STAGE_SPLIT)
            << QStringList{"wait 2000", message, "dialog-close", "result FALSE"};
    }
    void imageGoneAtFinalStage() {
        QFETCH(int, stage);
        QFETCH(QStringList, tail);
        const QString image = m_fx->writeMedia(QStringLiteral("fw.bin"), 600000);
        DownloadEventLog log;
        // The last wait before the final stage is the 26th (5 + 20 + 1 with "H1").
        log.setWaitHook([&](int n) {
            // Removing at the 26th wait leaves the image in place for the start-of-run check and
            // takes it away just before the final stage.
            if (n == 26) {
                QFile::remove(image);
            }
        });
        const QStringList events = runPrinter(printerJob(FirmwareStage(stage), true), log);
        // Fills the placeholder with the path of the image that was removed.
        tail.replaceInStrings(QStringLiteral("%1"), image);
        QVERIFY(sameEvents(events.last(tail.size()), tail));
    }

    // Companion files lie beside the image, whatever the working directory, and their names may
    // differ in letter case.
    void companionFilesBesideTheImage() {
        // The companion files are renamed to other letter cases, so only a case-insensitive lookup
        // beside the image finds them.
        QVERIFY(QFile::rename(m_fx->media(QStringLiteral("UPDATE.CMD")),
                              m_fx->media(QStringLiteral("update.cmd"))));
        QVERIFY(QFile::rename(m_fx->media(QStringLiteral("N2dj3.ABS")),
                              m_fx->media(QStringLiteral("n2DJ3.abs"))));
        // Moving the working directory away from the media folder makes a lookup relative to it
        // fail, so success shows the files were found beside the image.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        DownloadEventLog log;
        const QStringList events = runPrinter(printerJob(STAGE_LIFE, true), log);
        QCOMPARE(events.last(), QStringLiteral("result TRUE"));
        // matchCase maps a path to the existing file's letter case, folder included:
        // "FIRMWARE/loader.ABS" becomes "Firmware/Loader.abs".
        QCOMPARE(
            CompanionFiles::matchCase(m_fx->mainPath() + QStringLiteral("FIRMWARE/loader.ABS")),
            m_fx->mainPath() + QStringLiteral("Firmware/Loader.abs"));
    }
};

// Builds main with a QCoreApplication, without a GUI; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestFirmwareDownload)
#include "tst_firmwaredownload.moc"
