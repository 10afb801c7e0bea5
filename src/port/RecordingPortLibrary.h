#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "port/PortLibrary.h"

// A port library that opens nothing: it keeps every call with its arguments and the bytes
// written, and can be told to fail a given open or write. For tests and dry runs.
class RecordingPortLibrary final : public PortLibrary {
public:
    enum class Kind { Open, TimeSet, Write, Close };

    struct Call {
        Kind kind;
        std::vector<int> args;  // Open: 10 values; TimeSet: 5; Write: reserved, count, mode
        QByteArray bytes;       // Write only

        // "open(4, 0, 9, 7, 1, 2, 1, 1, 1, 1)", "write(0, 12, 1)", "close()": readable in test
        // failures.
        QString toString() const;
    };

    int PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity, int stopBits,
                       int flag7, int flag8, int flag9, int lastFlag) override;
    int PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) override;
    int PortWrite_Entry(int reserved, int count, const unsigned char* bytes, int mode) override;
    int PortClose_Entry() override;
    // Names the failure that was asked for, like the real library names a real one.
    QString lastError() const override { return m_lastError; }

    // Makes the n-th open (1-based, counted over the library's life) fail.
    void failOpen(int n) { m_failOpens.append(n); }
    // Makes the n-th write (1-based) fail.
    void failWrite(int n) { m_failWrites.append(n); }

    const std::vector<Call>& calls() const { return m_calls; }
    QStringList callTexts() const;
    // Every byte written, in order.
    QByteArray written() const;
    void clear();

private:
    std::vector<Call> m_calls;
    QList<int> m_failOpens;
    QList<int> m_failWrites;
    int m_opens = 0;
    int m_writes = 0;
    QString m_lastError;
};
