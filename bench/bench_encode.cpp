// Encoding a full command stream: every option that the model offers in the language ticked, with
// its largest value or last choice, and the test label. Counts streams built per second, for each
// language over every model that speaks it, and compares one stream's encoding time with the time
// the same bytes take on a 9600-baud line (10 bits a byte).
// Usage: bench_encode [runs]   (5 by default; each run encodes for about 0.3 s)
#include <QCoreApplication>
#include <cstdio>

#include "BenchSupport.h"
#include "command/CPrinterCommand.h"
#include "setting/Availability.h"
#include "setting/PrinterSettings.h"

namespace {

// Where each run's total goes, so the streams cannot be optimised away.
volatile qsizetype g_sink = 0;

PrinterSettings fullRecord(int model, int language) {
    SettingsFileContents names;
    PrinterSettings s = makePrinterSettings(names);
    changeModel(s, model);
    s.m_nLanguage = language;
    s.m_timeSetting = 1'781'000'000;  // a fixed moment in 2026
    for (int n = 1; n <= kOptionCount; ++n) {
        const int i = PrinterSettings::opt(n);
        if (!isOptionAvailable(model, language, n)) {
            continue;
        }
        s.m_bOption[i] = s.m_bOptionCheck[i] = true;
        if (isValueOption(n)) {
            applyValueEntry(s, n, UNIT_INCH10, s.m_nMax[i]);
        } else if (inputKind(n) == InputKind::Choice) {
            s.m_nValue[i] = kOptionKinds[i].choices - 1;
        }
    }
    s.m_bTestCommand = true;
    return s;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    if (runs < 1) {
        std::fputs("usage: bench_encode [runs]\n", stderr);
        return 2;
    }
    std::printf("encoding a full stream, median of %d runs\n", runs);
    const char* names[] = {"CMDA", "CMDB", "CMDZ"};
    for (int language : {LANG_CMDA, LANG_CMDB, LANG_CMDZ}) {
        std::vector<PrinterSettings> records;
        qsizetype bytes = 0;
        for (int model = 0; model < kModelCount; ++model) {
            if (isLanguageSupported(model, language)) {
                records.push_back(fullRecord(model, language));
                bytes += CPrinterCommand(records.back()).Build().size();
            }
        }
        if (records.empty()) {
            continue;
        }
        const double meanBytes = double(bytes) / double(records.size());
        std::vector<double> rates;
        qsizetype sink = 0;
        for (int r = 0; r < runs; ++r) {
            long streams = 0;
            const std::int64_t start = Bench::monotonicNs();
            std::int64_t now = start;
            while (now - start < 300'000'000) {
                for (const PrinterSettings& s : records) {
                    sink += CPrinterCommand(s).Build().size();
                }
                streams += long(records.size());
                now = Bench::monotonicNs();
            }
            rates.push_back(double(streams) / (double(now - start) / 1e9));
            g_sink = sink;
        }
        const double rate = Bench::median(rates);
        const double lineSeconds = meanBytes * 10.0 / 9600.0;
        std::printf(
            "  %s: %.0f streams/s over %zu models, %.0f bytes a stream on average; "
            "encoding takes 1/%.0f of the stream's time on a 9600-baud line\n",
            names[language], rate, records.size(), meanBytes, lineSeconds * rate);
    }
    return 0;
}
