/*
 * Opens a raw pseudo-terminal pair with a non-blocking master, drains what has been written to it,
 * and closes either end on demand. processHolds scans /proc/self/fd for descriptors this process
 * still holds on a path.
 */
#include "Pty.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

Pty::Pty() {
    char name[256] = {};
    // Raw like a printer device: no line discipline that rewrites the bytes.
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        // On failure both ends stay -1, so isValid reports false and the close calls do nothing.
        m_master = m_slave = -1;
        return;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = QString::fromLocal8Bit(name);
}

Pty::~Pty() {
    closeSlave();
    closeMaster();
}

QByteArray Pty::readAll() {
    QByteArray all;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        // Zero, or -1 with EAGAIN once the buffer is empty, ends the drain.
        if (n <= 0) {
            return all;
        }
        all.append(buffer, n);
    }
}

void Pty::closeSlave() {
    if (m_slave >= 0) {
        ::close(m_slave);
        m_slave = -1;
    }
}

void Pty::closeMaster() {
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

bool processHolds(const QString& path) {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        // Also matches the path followed by a parenthesised note, the form /proc shows for a
        // removed file.
        if (target == path || target.startsWith(path + QLatin1String(" ("))) {
            return true;
        }
    }
    return false;
}
