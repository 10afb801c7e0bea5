/*
 * Each port call and each prompt appends its line to one shared list, and port calls then go on to
 * the RecordingPortLibrary. Progress dialogs from progressFactory write to the same list, so their
 * open, progress, pump and close lines fall in order among the port events.
 */
#include "firmware/DownloadEventLog.h"

#include <initializer_list>

namespace {

// For example, joined("timeouts", {1, 2, 3, 4, 5}) gives "timeouts 1 2 3 4 5"; an empty list
// leaves the bare name.
QString joined(const char* name, std::initializer_list<int> values) {
    QString line = QString::fromLatin1(name);
    for (int v : values) {
        line += QLatin1Char(' ') + QString::number(v);
    }
    return line;
}

class RecordedProgress final : public DownloadProgress {
public:
    RecordedProgress(QStringList& events, const QString& portName) : m_events(events) {
        m_events.append(QStringLiteral("dialog ") + portName);
    }
    ~RecordedProgress() override { m_events.append(QStringLiteral("dialog-close")); }

    void SetProgress(int position) override {
        m_events.append(QStringLiteral("progress ") + QString::number(position));
    }
    void PumpProgress() override { m_events.append(QStringLiteral("pump")); }

private:
    // Holds a reference to the log's list, so a dialog must not outlive the DownloadEventLog that
    // made it.
    QStringList& m_events;
};

}  // namespace

int DownloadEventLog::PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity,
                                     int stopBits, int flag7, int flag8, int flag9, int lastFlag) {
    add(joined("open", {port, reserved, baudCode, dataBits, parity, stopBits, flag7, flag8, flag9,
                        lastFlag}));
    return m_ports.PortOpen_Entry(port, reserved, baudCode, dataBits, parity, stopBits, flag7,
                                  flag8, flag9, lastFlag);
}

int DownloadEventLog::PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) {
    add(joined("timeouts", {t1, t2, t3, t4, t5}));
    return m_ports.PortTimeSet_Entry(t1, t2, t3, t4, t5);
}

int DownloadEventLog::PortWrite_Entry(int reserved, int count, const unsigned char* bytes,
                                      int mode) {
    add(joined("write", {reserved, count, mode}));
    return m_ports.PortWrite_Entry(reserved, count, bytes, mode);
}

int DownloadEventLog::PortClose_Entry() {
    add(QStringLiteral("close"));
    const int result = m_ports.PortClose_Entry();
    // The close is always forwarded and counted from 1, so failClose(2) turns only the second
    // close's result into 1, whatever the port library returned.
    return m_failCloses.contains(++m_closes) ? 1 : result;
}

void DownloadEventLog::Wait(int milliseconds) {
    if (m_waitHook) {
        // The hook gets the wait's number before this wait's line is logged.
        m_waitHook(++m_waits);
    }
    add(QStringLiteral("wait ") + QString::number(milliseconds));
}

void DownloadEventLog::showMessage(const QString& text) {
    add(QStringLiteral("message ") + escaped(text));
}

bool DownloadEventLog::askYesNo(const QString& text) {
    add(QStringLiteral("question ") + escaped(text));
    // Every question is answered no.
    return false;
}

ProgressDialogFactory DownloadEventLog::progressFactory() {
    return [this](const QString& portName) -> std::unique_ptr<DownloadProgress> {
        return std::make_unique<RecordedProgress>(m_events, portName);
    };
}

void DownloadEventLog::addResult(bool ok) {
    add(ok ? QStringLiteral("result TRUE") : QStringLiteral("result FALSE"));
}

QString DownloadEventLog::escaped(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return out;
}
