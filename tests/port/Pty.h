#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair standing in for a serial line or a printer device: the code under test
// opens the slave by its path, the test plays the device on the master.
class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    int slave() const { return m_slave; }
    // The device's end, for a test that plays the device from an event loop.
    int master() const { return m_master; }

    // Everything the code under test has written so far.
    QByteArray readAll();

    // Lets only the code under test hold the slave open.
    void closeSlave();
    // The device hangs up.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

// Whether this process still holds a descriptor on `path`.
bool processHolds(const QString& path);
