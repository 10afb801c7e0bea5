/*
 * Appends every port call to m_calls in order, with the bytes of each write, and fails the opens
 * or writes whose 1-based running counts were listed by failOpen or failWrite. callTexts and
 * written read the record back; clear resets it all.
 */
#include "port/RecordingPortLibrary.h"

#include <QStringList>

QString RecordingPortLibrary::Call::toString() const {
    // Indexed by Kind, so the order must match Open, TimeSet, Write, Close.
    static const char* const names[] = {"open", "timeouts", "write", "close"};
    QStringList parts;
    for (int a : args) {
        parts << QString::number(a);
    }
    return QStringLiteral("%1(%2)").arg(QLatin1String(names[int(kind)]),
                                        parts.join(QLatin1String(", ")));
}

int RecordingPortLibrary::PortOpen_Entry(int port, int reserved, int baudCode, int dataBits,
                                         int parity, int stopBits, int flag7, int flag8, int flag9,
                                         int lastFlag) {
    m_calls.push_back(
        {Kind::Open,
         {port, reserved, baudCode, dataBits, parity, stopBits, flag7, flag8, flag9, lastFlag},
         {}});
    // Only an open clears the last error; a failed write's message stays until the next open.
    m_lastError.clear();
    // The counter advances before the check, so failOpen(2) fails the second open since the last
    // clear.
    if (m_failOpens.contains(++m_opens)) {
        m_lastError = QStringLiteral("open %1 failed as the test asked").arg(m_opens);
        return 1;
    }
    return 0;
}

int RecordingPortLibrary::PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) {
    m_calls.push_back({Kind::TimeSet, {t1, t2, t3, t4, t5}, {}});
    return 0;
}

int RecordingPortLibrary::PortWrite_Entry(int reserved, int count, const unsigned char* bytes,
                                          int mode) {
    // A count of zero or less records empty bytes without reading `bytes`.
    const QByteArray data =
        count > 0 ? QByteArray(reinterpret_cast<const char*>(bytes), count) : QByteArray();
    m_calls.push_back({Kind::Write, {reserved, count, mode}, data});
    if (m_failWrites.contains(++m_writes)) {
        m_lastError = QStringLiteral("write %1 failed as the test asked").arg(m_writes);
        return 0;
    }
    return 1;
}

int RecordingPortLibrary::PortClose_Entry() {
    m_calls.push_back({Kind::Close, {}, {}});
    return 0;
}

QStringList RecordingPortLibrary::callTexts() const {
    QStringList texts;
    for (const Call& c : m_calls) {
        texts << c.toString();
    }
    return texts;
}

QByteArray RecordingPortLibrary::written() const {
    QByteArray all;
    for (const Call& c : m_calls) {
        all += c.bytes;
    }
    return all;
}

void RecordingPortLibrary::clear() {
    m_calls.clear();
    m_failOpens.clear();
    m_failWrites.clear();
    m_opens = 0;
    m_writes = 0;
    m_lastError.clear();
}
