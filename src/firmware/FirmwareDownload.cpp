#include "firmware/FirmwareDownload.h"

#include <QByteArray>

#include "app/Prompter.h"
#include "firmware/CompanionFiles.h"
#include "firmware/DownloadWaiter.h"
#include "firmware/FirmwareVersion.h"
#include "port/PortLibrary.h"
#include "res/Texts.h"

namespace {

// The arguments of an open after the port number. The port library gives them their meaning.
struct OpenArgs {
    int reserved, baudCode, dataBits, parity, stopBits, flag7, flag8, flag9, lastFlag;
};

constexpr OpenArgs kFirstOpen{0, 7, 0, 0, 0, 1, 1, 1, 0};   // printer "H9"; keyboard unit
constexpr OpenArgs kMiddleOpen{0, 7, 8, 0, 1, 1, 1, 1, 0};  // loader, "H1", "UPDATE.CMD"
constexpr OpenArgs kFinalOpen{0, 1, 8, 0, 1, 1, 1, 1, 0};   // life file and image

constexpr int kPrinterWriteMode = 1;
constexpr int kSerialWriteMode = 0;

constexpr char kH9[] = "H9";
constexpr char kH1[] = "H1";
constexpr char kUpdateCmd[] = "UPDATE.CMD";

QString text(const char* t) {
    return QString::fromLatin1(t);
}

void showDownloadError(const QString& message) {
    prompter().showMessageBox(message, text(Texts::kDownloadCaption), MessageIcon::Error);
}

QString tooShortMessage(const QString& path, qsizetype size) {
    return text(Texts::kSplitImageTooShort).arg(path).arg(size);
}

// One running download: the port it writes, its progress dialog and its waits.
class Download {
public:
    Download(int port, int writeMode, DownloadServices& services, const QString& portName)
        : m_port(port),
          m_writeMode(writeMode),
          m_waiter(services.waiter),
          m_progress(services.openProgress(portName)) {}

    // Opens the port and sets its time-outs. False when the port does not open.
    bool open(const OpenArgs& a) {
        PortLibrary& lib = portLibrary();
        if (lib.PortOpen_Entry(m_port, a.reserved, a.baudCode, a.dataBits, a.parity, a.stopBits,
                               a.flag7, a.flag8, a.flag9, a.lastFlag) != 0) {
            return false;
        }
        lib.PortTimeSet_Entry(0, 0, 0, 1000, 5000);
        return true;
    }

    bool write(const QByteArray& bytes) {
        return portLibrary().PortWrite_Entry(
                   0, int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()),
                   m_writeMode) != 0;
    }

    // Closes the port; false when the port could not finish sending what it had taken.
    bool close() { return portLibrary().PortClose_Entry() == 0; }

    // Reads `path` for a port that is open. A file that cannot be read shows `missing` and closes
    // the port.
    std::optional<QByteArray> readOrClose(const QString& path, const QString& missing) {
        std::optional<QByteArray> bytes = CompanionFiles::readWhole(path);
        if (!bytes) {
            showDownloadError(missing);
            close();
        }
        return bytes;
    }

    // Writes `bytes` to the open port and closes it, whatever the outcome. A file is sent only
    // when the port took it and also finished sending it at the close.
    bool writeAndClose(const QByteArray& bytes) {
        const bool written = write(bytes);
        const bool finished = close();
        return written && finished;
    }

    // One open-write-close cycle of a file: false when the port does not open, the file cannot
    // be read (after showing `missing`) or the write fails.
    bool transfer(const OpenArgs& args, const QString& path, const QString& missing) {
        if (!open(args)) {
            return false;
        }
        const std::optional<QByteArray> bytes = readOrClose(path, missing);
        return bytes && writeAndClose(*bytes);
    }

    // One open-write-close cycle of bytes already in memory.
    bool transfer(const OpenArgs& args, const QByteArray& bytes) {
        return open(args) && writeAndClose(bytes);
    }

    void progress(int position) { m_progress->SetProgress(position); }
    void pump() { m_progress->PumpProgress(); }
    void wait(int milliseconds) { m_waiter.Wait(milliseconds); }

    // Moves the bar, lets the dialog repaint, then waits.
    void tick(int position, int milliseconds) {
        progress(position);
        pump();
        wait(milliseconds);
    }

private:
    int m_port;
    int m_writeMode;
    DownloadWaiter& m_waiter;
    std::unique_ptr<DownloadProgress> m_progress;
};

// The final stage of a printer download. Reads the image again: it is the file the page shows,
// as it is now.
bool sendFinalStage(Download& d, const PrinterDownload& job, const QString& folder) {
    const QString image = job.firmFile;
    switch (job.stage) {
        case STAGE_LIFE: {
            const QString life = CompanionFiles::beside(folder, job.lifeFile);
            if (!d.transfer(kFinalOpen, life, text(Texts::kLifeFileMissing))) {
                return false;
            }
            for (int position = 26; position <= 31; ++position) {
                d.tick(position, 5500);
            }
            if (!d.transfer(kFinalOpen, image, firmwareFileUnreadableMessage(image))) {
                return false;
            }
            for (int position = 31; position <= 100; ++position) {
                d.tick(position, 1000);
            }
            return true;
        }
        case STAGE_WHOLE:
            if (!d.transfer(kFinalOpen, image, firmwareFileUnreadableMessage(image))) {
                return false;
            }
            for (int position = 26; position <= 100; ++position) {
                d.tick(position, 1000);
            }
            return true;
        case STAGE_SPLIT: {
            const std::optional<QByteArray> bytes = CompanionFiles::readWhole(image);
            if (!bytes || bytes->size() < 2 * kSplitBlockSize) {
                showDownloadError(bytes ? tooShortMessage(image, bytes->size())
                                        : firmwareFileUnreadableMessage(image));
                return false;
            }
            if (!d.transfer(kFinalOpen, bytes->first(kSplitBlockSize))) {
                return false;
            }
            for (int k = 7; k <= 280; k += 7) {
                d.tick(25 + k / 8, 1000);
            }
            if (!d.transfer(kFinalOpen, bytes->sliced(kSplitBlockSize, kSplitBlockSize))) {
                return false;
            }
            for (int j = 1; j <= 50; ++j) {
                d.tick(60 + 4 * j / 5, 1000);
            }
            return true;
        }
    }
    return false;
}

}  // namespace

QString printerPortName(int portSel) {
    return portSel == 0 ? QStringLiteral("LPT1") : QStringLiteral("LPT2");
}

QString kduPortName(int portSel) {
    return portSel == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2");
}

bool DownloadPrinterFirmware(const PrinterDownload& job, DownloadServices& services) {
    // A printer left with half a firmware does not start: make sure the image is there, and
    // whole enough, before the first byte goes out.
    const std::optional<QByteArray> image = CompanionFiles::readWhole(job.firmFile);
    if (!image) {
        showDownloadError(firmwareFileUnreadableMessage(job.firmFile));
        return false;
    }
    if (job.stage == STAGE_SPLIT && image->size() < 2 * kSplitBlockSize) {
        showDownloadError(tooShortMessage(job.firmFile, image->size()));
        return false;
    }

    const int port = job.portSel == 0 ? PORTNO_LPT1 : PORTNO_LPT2;
    const QString folder = CompanionFiles::folderOf(job.firmFile);
    Download d(port, kPrinterWriteMode, services, printerPortName(job.portSel));

    if (!d.transfer(kFirstOpen, CompanionFiles::beside(folder, text(kH9)),
                    text(Texts::kH9Missing))) {
        return false;
    }
    d.progress(5);
    for (int i = 0; i < 5; ++i) {
        d.pump();
        d.wait(2000);
    }

    if (!d.transfer(kMiddleOpen, CompanionFiles::beside(folder, job.loaderFile),
                    text(Texts::kLoaderMissing))) {
        return false;
    }
    for (int i = 1; i <= 20; ++i) {
        d.tick(5 + 3 * i / 4, 1000);
    }

    if (job.sendH1) {
        if (!d.transfer(kMiddleOpen, CompanionFiles::beside(folder, text(kH1)),
                        text(Texts::kH1Missing))) {
            return false;
        }
        d.wait(5000);
    }

    if (!d.transfer(kMiddleOpen, CompanionFiles::beside(folder, text(kUpdateCmd)),
                    text(Texts::kUpdateCmdMissing))) {
        return false;
    }
    for (int position = 21; position <= 25; ++position) {
        d.tick(position, 2000);
    }

    return sendFinalStage(d, job, folder);
}

bool DownloadKduFirmware(const KduDownload& job, DownloadServices& services) {
    const int port = job.portSel == 0 ? PORTNO_COM1 : PORTNO_COM2;
    Download d(port, kSerialWriteMode, services, kduPortName(job.portSel));

    if (!d.open(kFirstOpen)) {
        return false;
    }
    const std::optional<QByteArray> loader =
        d.readOrClose(job.loaderFile, text(Texts::kKduLoaderMissing));
    if (!loader) {
        return false;
    }
    if (!d.write(*loader)) {
        d.close();
        return false;
    }
    for (int i = 1; i <= 9; ++i) {
        d.progress(i);
        d.wait(300);
        d.pump();
    }

    const std::optional<QByteArray> image =
        d.readOrClose(job.firmFile, text(Texts::kKduFirmwareMissing));
    if (!image || !d.writeAndClose(*image)) {
        return false;
    }
    for (int i = 1; i <= 90; ++i) {
        d.tick(10 + i, 500);
    }
    return true;
}
