#pragma once

#include <QString>
#include <QtGlobal>

// One open device behind a logical port. Each kind of device (serial line, printer device,
// network printer, file) has its own backend; the port library opens one at a time and forwards
// writes and the close to it.
class PortBackend {
public:
    virtual ~PortBackend() = default;

    // Writes all `size` bytes and returns true only when every one has left the program. Fails
    // when no byte moves for `timeoutMs`; a failed write may have sent part of the bytes, and the
    // port library writes nothing more until the port is opened again.
    virtual bool write(const char* data, qint64 size, int timeoutMs) = 0;

    // Finishes the output and releases the device. `complete` is false after a failed write: the
    // output is then thrown away where that is possible (a file is not put in place). Returns false
    // when complete output could not be finished (a file that could not be put in place); the
    // device is released either way.
    virtual bool close(int timeoutMs, bool complete) = 0;

    // What went wrong in the last failed call, for the operator.
    QString errorString() const { return m_error; }

protected:
    QString m_error;
};
