// Start-up of the real window against a minimal Qt window: time from starting the process to the
// first complete paint of its top-level window, and peak resident memory. Each program runs as a
// child process several times, alternating, and the medians are compared.
// Usage: bench_startup [runs]   (7 by default). The platform is whatever QT_QPA_PLATFORM and
// DISPLAY say; scripts/bench.sh runs it offscreen and under Xvfb.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"

namespace {

struct Sample {
    std::vector<std::int64_t> paintNs;
    std::vector<long> rssKiB;
    int failures = 0;
};

void runOnce(const QString& program, const QStringList& args, Sample& sample) {
    const Bench::ChildRun run = Bench::runChild(program, args);
    bool parsed = false;
    const qlonglong paintedAt = run.out.trimmed().toLongLong(&parsed);
    if (!run.ok || !parsed) {
        ++sample.failures;
        return;
    }
    sample.paintNs.push_back(paintedAt - run.startNs);
    sample.rssKiB.push_back(run.maxRssKiB);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 7;
    if (runs < 1) {
        std::fputs("usage: bench_startup [runs]\n", stderr);
        return 2;
    }
    const QString dir = QCoreApplication::applicationDirPath();
    const QString real = dir + QStringLiteral("/bench_window_setwright");
    const QString minimal = dir + QStringLiteral("/bench_window_minimal");

    // A private per-user store naming a temporary installation folder that holds the settings
    // file the program ships with.
    QTemporaryDir temp;
    const QString install = temp.path() + QStringLiteral("/install/");
    QDir().mkpath(install);
    QFile::copy(QStringLiteral(SETWRIGHT_SOURCE_DIR "/docs/Setwright.ini"),
                install + QStringLiteral("Setwright.ini"));
    const QString store = temp.path() + QStringLiteral("/user.ini");
    {
        QSettings s(store, QSettings::IniFormat);
        s.setValue(QStringLiteral("Path/MAINPATH"), install);
    }

    // One untimed run of each first, so both start with the libraries in the page cache.
    Sample warmUp;
    runOnce(real, {store}, warmUp);
    runOnce(minimal, {}, warmUp);

    Sample setwright;
    Sample bare;
    Sample withText;
    for (int i = 0; i < runs; ++i) {
        runOnce(real, {store}, setwright);
        runOnce(minimal, {}, bare);
        runOnce(minimal, {QStringLiteral("text")}, withText);
    }
    if (setwright.paintNs.empty() || bare.paintNs.empty()) {
        std::fprintf(stderr,
                     "bench_startup: the windows did not report a paint (%d and %d failed)\n",
                     setwright.failures, bare.failures);
        return 1;
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const std::int64_t realPaint = Bench::median(setwright.paintNs);
    const std::int64_t barePaint = Bench::median(bare.paintNs);
    const long realRss = Bench::median(setwright.rssKiB);
    const long bareRss = Bench::median(bare.rssKiB);
    std::printf("start-up, platform %s, median of %d runs each\n",
                platform.isEmpty() ? "default" : platform.constData(), runs);
    std::printf(
        "  first paint: Setwright %s ms, minimal window %s ms, ratio %.2f (target <= 1.5)\n",
        qPrintable(Bench::ms(realPaint)), qPrintable(Bench::ms(barePaint)),
        double(realPaint) / double(barePaint));
    std::printf(
        "  peak memory: Setwright %.1f MiB, minimal window %.1f MiB, ratio %.2f "
        "(target <= 1.5)\n",
        realRss / 1024.0, bareRss / 1024.0, double(realRss) / double(bareRss));
    if (!withText.paintNs.empty()) {
        const std::int64_t textPaint = Bench::median(withText.paintNs);
        const long textRss = Bench::median(withText.rssKiB);
        std::printf(
            "  against a minimal window showing one line of text (%s ms, %.1f MiB): "
            "first paint ratio %.2f, peak memory ratio %.2f\n",
            qPrintable(Bench::ms(textPaint)), textRss / 1024.0,
            double(realPaint) / double(textPaint), double(realRss) / double(textRss));
    }
    if (setwright.failures + bare.failures > 0) {
        std::printf("  (%d runs failed and were left out)\n", setwright.failures + bare.failures);
    }
    return 0;
}
