#include "port/SerialBackend.h"

#include <termios.h>

#include <cerrno>

#include "port/OutputQueue.h"

namespace {

QSerialPort::Parity toQt(SerialParity parity) {
    switch (parity) {
        case SerialParity::Even:
            return QSerialPort::EvenParity;
        case SerialParity::Odd:
            return QSerialPort::OddParity;
        case SerialParity::None:
            break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl toQt(SerialFlow flow) {
    switch (flow) {
        case SerialFlow::Soft:
            return QSerialPort::SoftwareControl;
        case SerialFlow::Hard:
            return QSerialPort::HardwareControl;
        case SerialFlow::None:
            break;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace

SerialBackend::SerialBackend() = default;

SerialBackend::~SerialBackend() {
    if (m_port.isOpen()) {
        m_port.clear(QSerialPort::Output);
        m_port.close();
    }
}

bool SerialBackend::open(const QString& devicePath, const SerialLineSettings& line) {
    m_port.setPortName(devicePath);
    m_port.setBaudRate(line.baudRate);
    m_port.setDataBits(QSerialPort::DataBits(line.dataBits));
    m_port.setParity(toQt(line.parity));
    m_port.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port.setFlowControl(toQt(line.flow));
    if (!m_port.open(QIODevice::WriteOnly)) {
        m_error =
            QStringLiteral("cannot open it at %1: %2").arg(line.toString(), m_port.errorString());
        return false;
    }
    return true;
}

bool SerialBackend::write(const char* data, qint64 size, int timeoutMs) {
    if (m_port.write(data, size) != size) {
        return fail(m_port.errorString());
    }
    // QSerialPort queues everything; each wait returns once some bytes went to the device.
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(timeoutMs)) {
            if (m_port.error() == QSerialPort::TimeoutError) {
                return fail(QStringLiteral("the device took no bytes for %1 ms").arg(timeoutMs));
            }
            return fail(m_port.errorString());
        }
    }
    QString error;
    if (!waitForEmptyOutputQueue(int(m_port.handle()), timeoutMs, &error)) {
        return fail(error);
    }
    // The kernel queue is empty; this waits only for the last characters in the UART.
    while (::tcdrain(int(m_port.handle())) != 0 && errno == EINTR) {
    }
    return true;
}

bool SerialBackend::close(int, bool) {
    if (m_port.isOpen()) {
        m_port.close();
    }
    return true;
}

SerialLineSettings SerialBackend::lineSettings() const {
    SerialLineSettings line;
    line.baudRate = m_port.baudRate();
    line.dataBits = int(m_port.dataBits());
    line.parity = m_port.parity() == QSerialPort::EvenParity  ? SerialParity::Even
                  : m_port.parity() == QSerialPort::OddParity ? SerialParity::Odd
                                                              : SerialParity::None;
    line.stopBits = m_port.stopBits() == QSerialPort::TwoStop ? 2 : 1;
    line.flow = m_port.flowControl() == QSerialPort::SoftwareControl   ? SerialFlow::Soft
                : m_port.flowControl() == QSerialPort::HardwareControl ? SerialFlow::Hard
                                                                       : SerialFlow::None;
    return line;
}

bool SerialBackend::fail(const QString& what) {
    m_error = what;
    if (!m_port.isOpen()) {
        return false;
    }
    if (m_port.error() == QSerialPort::ResourceError) {
        m_error = QStringLiteral("the device hung up or went away (%1)").arg(what);
        // The device went away (an adapter unplugged, the other end hung up). Left open, the port
        // would raise errors without end.
        m_port.close();
    } else {
        // Drop what is still queued, so nothing trickles out after a reported failure and the
        // close does not wait for a line that is stuck.
        m_port.clear(QSerialPort::Output);
    }
    return false;
}
