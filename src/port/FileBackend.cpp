#include "port/FileBackend.h"

#include <QDir>
#include <QFileInfo>

bool FileBackend::open(const QString& path, bool createFolder) {
    if (createFolder) {
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write it: %1").arg(m_file.errorString());
        return false;
    }
    return true;
}

bool FileBackend::write(const char* data, qint64 size, int) {
    // Flushing here makes a full disk show as a failed write rather than a failed close.
    if (m_file.write(data, size) != size || !m_file.flush()) {
        m_error = QStringLiteral("cannot write it: %1").arg(m_file.errorString());
        return false;
    }
    return true;
}

bool FileBackend::close(int, bool complete) {
    if (!complete) {
        m_file.cancelWriting();
        m_file.commit();  // discards the temporary file; the failure was reported by the write
        return true;
    }
    if (!m_file.commit()) {
        m_error = QStringLiteral("cannot put the file in place: %1").arg(m_file.errorString());
        return false;
    }
    return true;
}
