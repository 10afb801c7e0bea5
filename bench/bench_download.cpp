// A firmware download in a fast mode: the real sequence, the real port library writing to a file,
// and the real waiter, with every wait divided by a factor. Its total time is compared with what
// it cannot avoid: the sum of its scaled waits plus the time plain open-write-close calls take to
// put the same files in the same place.
// Usage: bench_download [factor] [runs]   (50 and 5 by default)
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "app/RecordingPrompter.h"
#include "app/UserSettings.h"
#include "firmware/DownloadWaiter.h"
#include "firmware/FirmwareDownload.h"
#include "port/DevicePortLibrary.h"
#include "port/DeviceUri.h"

namespace {

// Takes every wait for real, divided by `factor`, and adds up what it was asked to wait.
class ScaledWaiter final : public DownloadWaiter {
public:
    explicit ScaledWaiter(int factor) : m_factor(factor) {}

    void Wait(int milliseconds) override {
        const int scaled = milliseconds / m_factor;
        m_totalMs += scaled;
        m_waits.push_back(scaled);
        m_real.Wait(scaled);
    }

    qint64 totalMs() const { return m_totalMs; }
    const std::vector<int>& waits() const { return m_waits; }

private:
    int m_factor;
    qint64 m_totalMs = 0;
    std::vector<int> m_waits;
    EventLoopWaiter m_real;
};

class NoProgress final : public DownloadProgress {
public:
    void SetProgress(int) override {}
    void PumpProgress() override {}
};

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
    return path;
}

// The least any program does to send the files: for each opening of the port, an open of
// `target`, a write of each file, a close.
std::int64_t rawWrites(const QList<QList<QByteArray>>& openings, const QString& target) {
    const QByteArray path = target.toLocal8Bit();
    const std::int64_t start = Bench::monotonicNs();
    for (const QList<QByteArray>& files : openings) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (const QByteArray& bytes : files) {
            if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size()) {
                std::fprintf(stderr, "raw write to %s failed\n", path.constData());
            }
        }
        ::close(fd);
    }
    return Bench::monotonicNs() - start;
}

// The same waits as plain sleeps of this thread: what the machine itself adds to each wait
// (waking a thread late on a busy machine), with no event loop and no download around them.
std::int64_t plainSleeps(const std::vector<int>& waits) {
    const std::int64_t start = Bench::monotonicNs();
    for (int ms : waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return Bench::monotonicNs() - start;
}

struct Figures {
    std::vector<std::int64_t> totalNs;
    std::vector<std::int64_t> rawNs;
    std::vector<std::int64_t> sleepNs;
    qint64 waitsMs = 0;
    std::size_t waitCount = 0;
};

void report(const char* name, const Figures& f, int factor) {
    if (f.totalNs.empty()) {
        std::printf("  %s: no complete run\n", name);
        return;
    }
    const std::int64_t total = Bench::median(f.totalNs);
    const std::int64_t raw = Bench::median(f.rawNs);
    const std::int64_t floor = f.waitsMs * 1'000'000 + raw;
    std::printf(
        "  %s: total %s ms, scaled waits %lld ms + raw writes %s ms = %s ms, overhead "
        "%.2f%% (target < 1%%); unscaled the waits are %lld s\n",
        name, qPrintable(Bench::ms(total)), static_cast<long long>(f.waitsMs),
        qPrintable(Bench::ms(raw)), qPrintable(Bench::ms(floor)),
        100.0 * double(total - floor) / double(floor),
        static_cast<long long>(f.waitsMs * factor / 1000));
    const std::int64_t sleeps = Bench::median(f.sleepNs);
    std::printf(
        "    the same %zu waits as plain sleeps take %s ms (%.2f%% over their sum): the "
        "download adds %.2f%% to them\n",
        f.waitCount, qPrintable(Bench::ms(sleeps)),
        100.0 * double(sleeps - f.waitsMs * 1'000'000) / double(f.waitsMs * 1'000'000),
        100.0 * double(total - raw - sleeps) / double(sleeps + raw));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int factor = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    if (factor < 1 || runs < 1) {
        std::fputs("usage: bench_download [factor] [runs]\n", stderr);
        return 2;
    }
    // Media and port output in memory, so the figures are about the sequence, not the disk.
    auto dir = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/bench_download-XXXXXX"));
    if (!dir->isValid()) {
        dir = std::make_unique<QTemporaryDir>();
    }
    const QString storeFile = dir->path() + QStringLiteral("/user.ini");
    const QString target = dir->path() + QStringLiteral("/port.out");
    UserSettings::useFileForTests(storeFile);
    {
        QSettings store(storeFile, QSettings::IniFormat);
        store.setValue(QStringLiteral("Path/MAINPATH"), dir->path() + QStringLiteral("/"));
        store.setValue(QStringLiteral("Ports/LPT1"), fileDeviceUri(target));
        store.setValue(QStringLiteral("Ports/COM1"), fileDeviceUri(target));
    }
    const QString media = dir->path() + QStringLiteral("/media/");
    QDir().mkpath(media);
    const QByteArray h9 = Bench::patternBytes(64);
    const QByteArray loader = Bench::patternBytes(16 * 1024);
    const QByteArray updateCmd = Bench::patternBytes(128);
    const QByteArray image = Bench::patternBytes(1024 * 1024);
    writeFile(media + QStringLiteral("H9"), h9);
    writeFile(media + QStringLiteral("UPDATE.CMD"), updateCmd);
    const QString loaderPath = writeFile(media + QStringLiteral("LOADER.ABS"), loader);
    const QString imagePath = writeFile(media + QStringLiteral("fw.bin"), image);

    RecordingPrompter prompter;
    ScopedPrompter promptScope(&prompter);
    DevicePortLibrary ports;
    ScopedPortLibrary portScope(&ports);
    auto noProgress = [](const QString&) { return std::make_unique<NoProgress>(); };

    PrinterDownload printer;
    printer.stage = STAGE_WHOLE;
    printer.loaderFile = QStringLiteral("LOADER.ABS");
    printer.firmFile = imagePath;
    KduDownload kdu;
    kdu.loaderFile = loaderPath;
    kdu.firmFile = imagePath;

    Figures printerFigures;
    Figures kduFigures;
    for (int i = 0; i < runs; ++i) {
        ScaledWaiter waiter(factor);
        DownloadServices services{waiter, noProgress};
        std::int64_t start = Bench::monotonicNs();
        if (DownloadPrinterFirmware(printer, services)) {
            printerFigures.totalNs.push_back(Bench::monotonicNs() - start);
            printerFigures.waitsMs = waiter.totalMs();
            printerFigures.waitCount = waiter.waits().size();
            printerFigures.sleepNs.push_back(plainSleeps(waiter.waits()));
        }
        printerFigures.rawNs.push_back(rawWrites({{h9}, {loader}, {updateCmd}, {image}}, target));

        ScaledWaiter kduWaiter(factor);
        DownloadServices kduServices{kduWaiter, noProgress};
        start = Bench::monotonicNs();
        if (DownloadKduFirmware(kdu, kduServices)) {
            kduFigures.totalNs.push_back(Bench::monotonicNs() - start);
            kduFigures.waitsMs = kduWaiter.totalMs();
            kduFigures.waitCount = kduWaiter.waits().size();
            kduFigures.sleepNs.push_back(plainSleeps(kduWaiter.waits()));
        }
        // The keyboard unit gets both files in one opening of the port.
        kduFigures.rawNs.push_back(rawWrites({{loader, image}}, target));
    }
    for (const QString& m : prompter.messages()) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m));
    }
    std::printf(
        "firmware download, waits divided by %d, median of %d runs each, port to a file "
        "in memory\n",
        factor, runs);
    report("printer (whole image)", printerFigures, factor);
    report("keyboard unit", kduFigures, factor);
    UserSettings::useFileForTests(QString());
    return 0;
}
