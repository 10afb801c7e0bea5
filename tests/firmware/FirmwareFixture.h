#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "firmware/DownloadEventLog.h"
#include "firmware/FirmwareDownload.h"

// A disposable installation folder with a Firmware folder, and a media folder holding a firmware
// image and its companion files, each with its own size so writes can be told apart.
class FirmwareFixture {
public:
    FirmwareFixture();

    QString mainPath() const;  // ends in "/"
    QString mediaPath() const;
    QString media(const QString& name) const;
    // Writes `size` bytes of a pattern that depends on the name.
    QString writeMedia(const QString& name, int size);
    QString writeInstall(const QString& relativeName, int size);
    static QByteArray pattern(const QString& name, int size);

    // The media folder of a printer download: "H9" 3 bytes, "H1" 5, "UPDATE.CMD" 7, loader
    // "N2dj3.ABS" 11, life file "N2DLIFE.bin" 13, image "fw.bin" of `imageSize` bytes; the
    // installation folder's Firmware folder holds "531.ABS" (17) and "Loader.abs" (19).
    void writeStandardSet(int imageSize = 101);

private:
    QTemporaryDir m_dir;
};

// Runs a download against `log` (installed as port library and prompter) and adds the result
// line. Returns the events.
QStringList runPrinter(const PrinterDownload& job, DownloadEventLog& log);
QStringList runKdu(const KduDownload& job, DownloadEventLog& log);

// The golden event list `name` of the test data folder; empty when it cannot be read.
QStringList goldenEvents(const QString& name);

// The sum of the "wait" lines.
int totalWaitMs(const QStringList& events);
// The positions of the "progress" lines, in order.
QList<int> progressPositions(const QStringList& events);
