/*
 * Sets up a throwaway installation folder and media folder filled with name-dependent byte
 * patterns. It also runs printer or keyboard-unit downloads against a DownloadEventLog, so tests
 * can compare the recorded events with golden files. The QTemporaryDir member owns both folders,
 * so every file written through writeMedia or writeInstall goes away with the fixture. The free
 * helpers read golden event lists and pull the numbers out of "wait" and "progress" lines.
 */
#include "FirmwareFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Prompter.h"
#include "port/PortLibrary.h"

FirmwareFixture::FirmwareFixture() {
    QDir(m_dir.path()).mkpath(QStringLiteral("install/Firmware"));
    QDir(m_dir.path()).mkpath(QStringLiteral("media"));
}

QString FirmwareFixture::mainPath() const {
    return m_dir.path() + QStringLiteral("/install/");
}

QString FirmwareFixture::mediaPath() const {
    return m_dir.path() + QStringLiteral("/media");
}

QString FirmwareFixture::media(const QString& name) const {
    return mediaPath() + QLatin1Char('/') + name;
}

// The seed is the sum of the name's UTF-16 code units, and byte i is (7i + seed) mod 256. For "H9"
// the seed is 72 + 57 = 129, so the bytes run 129, 136, 143.
QByteArray FirmwareFixture::pattern(const QString& name, int size) {
    QByteArray bytes(size, '\0');
    int seed = 0;
    for (QChar c : name) {
        seed += c.unicode();
    }
    for (int i = 0; i < size; ++i) {
        bytes[i] = char((i * 7 + seed) & 0xff);
    }
    return bytes;
}

static QString writeFile(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first so names such as "Firmware/531.ABS" work; the path is returned
    // whether or not the open succeeded.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
    return path;
}

QString FirmwareFixture::writeMedia(const QString& name, int size) {
    return writeFile(media(name), pattern(name, size));
}

QString FirmwareFixture::writeInstall(const QString& relativeName, int size) {
    return writeFile(mainPath() + relativeName, pattern(relativeName, size));
}

void FirmwareFixture::writeStandardSet(int imageSize) {
    writeMedia(QStringLiteral("H9"), 3);
    writeMedia(QStringLiteral("H1"), 5);
    writeMedia(QStringLiteral("UPDATE.CMD"), 7);
    writeMedia(QStringLiteral("N2dj3.ABS"), 11);
    writeMedia(QStringLiteral("N2DLIFE.bin"), 13);
    writeMedia(QStringLiteral("fw.bin"), imageSize);
    writeInstall(QStringLiteral("Firmware/531.ABS"), 17);
    writeInstall(QStringLiteral("Firmware/Loader.abs"), 19);
}

QStringList runPrinter(const PrinterDownload& job, DownloadEventLog& log) {
    ScopedPortLibrary ports(&log);
    ScopedPrompter prompts(&log);
    // The log is both event sink and progress factory; the scoped port library and prompter stay
    // installed until the function returns, after the result line is added.
    DownloadServices services{log, log.progressFactory()};
    log.addResult(DownloadPrinterFirmware(job, services));
    return log.events();
}

QStringList runKdu(const KduDownload& job, DownloadEventLog& log) {
    ScopedPortLibrary ports(&log);
    ScopedPrompter prompts(&log);
    DownloadServices services{log, log.progressFactory()};
    log.addResult(DownloadKduFirmware(job, services));
    return log.events();
}

QStringList goldenEvents(const QString& name) {
    QFile f(QStringLiteral(FIRMWARE_TEST_DATA "/") + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // Text mode turns CRLF into LF and empty lines are skipped, so a trailing newline adds no
    // event.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int totalWaitMs(const QStringList& events) {
    int total = 0;
    for (const QString& e : events) {
        if (e.startsWith(QLatin1String("wait "))) {
            // Five characters skip "wait ", so "wait 250" adds 250; a tail that is not a number
            // adds 0, since toInt then returns 0.
            total += e.mid(5).toInt();
        }
    }
    return total;
}

QList<int> progressPositions(const QStringList& events) {
    QList<int> positions;
    for (const QString& e : events) {
        if (e.startsWith(QLatin1String("progress "))) {
            positions.append(e.mid(9).toInt());
        }
    }
    return positions;
}
