#pragma once

#include <QStringList>
#include <functional>

#include "app/Prompter.h"
#include "firmware/DownloadWaiter.h"
#include "firmware/FirmwareDownload.h"
#include "port/PortLibrary.h"
#include "port/RecordingPortLibrary.h"

// Records a download as one list of events in the order they happen, one line each:
//   dialog <port name>            the progress dialog opens
//   open <ten arguments>          timeouts <five arguments>
//   write <first> <count> <mode>  close
//   progress <position>           pump
//   wait <milliseconds>           message <text, CR as \r and LF as \n>
//   dialog-close                  result TRUE|FALSE
// Nothing is opened and nothing waits. Port calls are passed on to a RecordingPortLibrary, which
// decides their results and keeps the bytes. For tests and dry runs: install it as the port
// library and the prompter, and hand it to the download as its waiter and progress dialog.
class DownloadEventLog final : public PortLibrary, public DownloadWaiter, public Prompter {
public:
    int PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity, int stopBits,
                       int flag7, int flag8, int flag9, int lastFlag) override;
    int PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) override;
    int PortWrite_Entry(int reserved, int count, const unsigned char* bytes, int mode) override;
    int PortClose_Entry() override;
    QString lastError() const override { return m_ports.lastError(); }

    void Wait(int milliseconds) override;

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;

    // Progress dialogs that record their calls here.
    ProgressDialogFactory progressFactory();

    // Adds the "result" line.
    void addResult(bool ok);

    const QStringList& events() const { return m_events; }
    RecordingPortLibrary& ports() { return m_ports; }

    // Makes the n-th close (1-based) report that the port could not finish its output.
    void failClose(int n) { m_failCloses.append(n); }

    // Runs before each wait with the wait's number, counted from 1. For tests that change the
    // files on disk while a download waits.
    void setWaitHook(std::function<void(int)> hook) { m_waitHook = std::move(hook); }

    // `text` with each CR written as \r and each LF as \n.
    static QString escaped(const QString& text);

private:
    void add(const QString& line) { m_events.append(line); }

    RecordingPortLibrary m_ports;
    QStringList m_events;
    std::function<void(int)> m_waitHook;
    QList<int> m_failCloses;
    int m_closes = 0;
    int m_waits = 0;
};
