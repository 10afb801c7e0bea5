/*
 * Carries out the port library calls on real devices. An open looks up the device URI stored for
 * the logical port, parses it, and opens a serial, parallel, socket or file backend, which
 * receives every write until close. Only one backend exists at a time. The first write failure
 * latches m_writeFailed, so later writes are refused and close gets false as its second argument.
 * fail keeps only the first error text since the last open.
 */
#include "port/DevicePortLibrary.h"

#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "port/DeviceUri.h"
#include "port/FileBackend.h"
#include "port/ParallelBackend.h"
#include "port/PortMap.h"
#include "port/SerialBackend.h"
#include "port/SocketBackend.h"

DevicePortLibrary::DevicePortLibrary() = default;

// A port still open here was never closed: a file port is abandoned and the previous file kept.
DevicePortLibrary::~DevicePortLibrary() = default;

int DevicePortLibrary::PortOpen_Entry(int port, int, int baudCode, int dataBits, int parity,
                                      int stopBits, int, int, int, int) {
    // A second open is refused without touching the open port; its message is assigned straight to
    // the error text instead of going through fail, and it returns 1 like every failed open.
    if (m_backend) {
        m_lastError = QStringLiteral("%1 is still open; close it before opening another port")
                          .arg(m_portName);
        return 1;
    }
    m_lastError.clear();
    m_writeFailed = false;

    const QString key = PortMap::keyOf(port);
    if (key.isEmpty()) {
        return failOpen(
            QStringLiteral("port number %1 is not one of 0 (FILE), 1 (LPT1), 2 (LPT2), 4 (COM1), "
                           "5 (COM2)")
                .arg(port));
    }
    const std::unique_ptr<QSettings> store = UserSettings::open();
    const QString mainPath = MainPath::load(*store);
    bool isDefault = false;
    // isDefault marks a URI that PortMap supplied rather than one read from the store; only the
    // file case uses it.
    const QString text = PortMap::uriOf(*store, port, mainPath, &isDefault);
    const DeviceUriResult parsed = parseDeviceUri(text);
    if (!parsed.ok()) {
        return failOpen(QStringLiteral("the setting %1 (\"%2\"): %3")
                            .arg(PortMap::settingName(port), text, parsed.error));
    }
    const DeviceUri& uri = *parsed.uri;
    const QString name = QStringLiteral("%1 (%2)").arg(key, text);

    switch (uri.kind) {
        case DeviceKind::Serial: {
            const LineSettingsResult line =
                serialLineSettings(baudCode, dataBits, parity, stopBits, uri.options);
            if (!line.settings) {
                return failOpen(QStringLiteral("%1: %2").arg(name, line.error));
            }
            auto serial = std::make_unique<SerialBackend>();
            if (!serial->open(uri.path, *line.settings)) {
                return failOpen(QStringLiteral("%1: %2").arg(name, serial->errorString()));
            }
            // m_serial is a non-owning pointer taken before the move; it stays valid while
            // m_backend owns the same object.
            m_serial = serial.get();
            m_backend = std::move(serial);
            break;
        }
        case DeviceKind::Parallel: {
            auto parallel = std::make_unique<ParallelBackend>();
            if (!parallel->open(uri.path)) {
                return failOpen(QStringLiteral("%1: %2").arg(name, parallel->errorString()));
            }
            m_backend = std::move(parallel);
            break;
        }
        case DeviceKind::Socket: {
            auto socket = std::make_unique<SocketBackend>();
            if (!socket->open(uri.host, uri.tcpPort, m_timeouts.openMs)) {
                return failOpen(QStringLiteral("%1: %2").arg(name, socket->errorString()));
            }
            m_backend = std::move(socket);
            break;
        }
        case DeviceKind::File: {
            // The default file lives in the installation folder, which may not exist yet.
            auto file = std::make_unique<FileBackend>();
            if (!file->open(uri.path, isDefault)) {
                return failOpen(QStringLiteral("%1: %2").arg(name, file->errorString()));
            }
            m_backend = std::move(file);
            break;
        }
    }
    m_portName = name;
    return 0;
}

int DevicePortLibrary::PortTimeSet_Entry(int, int, int, int t4, int t5) {
    // Only the fourth and fifth values count. The new timeouts apply from the next write or close
    // even while a port is open, and to the next socket open.
    m_timeouts = PortTimeouts::fromTimeSet(t4, t5);
    return 0;
}

int DevicePortLibrary::PortWrite_Entry(int, int count, const unsigned char* bytes, int) {
    if (!m_backend) {
        fail(QStringLiteral("nothing was written: no port is open"));
        return 0;
    }
    if (m_writeFailed) {
        // Bytes after a gap would reach the device as a corrupt stream.
        fail(QStringLiteral("%1: nothing more is written after a failed write").arg(m_portName));
        return 0;
    }
    // A negative count or a missing buffer is treated as a failed write too, so the stream stops
    // there.
    if (count < 0 || (count > 0 && bytes == nullptr)) {
        m_writeFailed = true;
        fail(QStringLiteral("%1: cannot write %2 bytes").arg(m_portName).arg(count));
        return 0;
    }
    // An empty write succeeds without touching the device, even with a null buffer.
    if (count == 0) {
        return 1;
    }
    if (!m_backend->write(reinterpret_cast<const char*>(bytes), count, m_timeouts.writeMs)) {
        m_writeFailed = true;
        fail(QStringLiteral("%1: %2").arg(m_portName, m_backend->errorString()));
        return 0;
    }
    return 1;
}

// Closing with no port open does nothing, returns 0 and leaves lastError as it is.
int DevicePortLibrary::PortClose_Entry() {
    if (!m_backend) {
        return 0;
    }
    const bool finished = m_backend->close(m_timeouts.writeMs, !m_writeFailed);
    if (!finished) {
        fail(QStringLiteral("%1: %2").arg(m_portName, m_backend->errorString()));
    }
    // The backend is released even when closing failed, so a new open is possible either way; the
    // return of 1 reports the failure.
    m_backend.reset();
    m_serial = nullptr;
    m_portName.clear();
    return finished ? 0 : 1;
}

std::optional<SerialLineSettings> DevicePortLibrary::openLineSettings() const {
    if (!m_serial) {
        return std::nullopt;
    }
    return m_serial->lineSettings();
}

int DevicePortLibrary::failOpen(const QString& error) {
    fail(error);
    return 1;
}

void DevicePortLibrary::fail(const QString& error) {
    // Later failures, such as writes refused after a failed one, never overwrite the first text.
    if (m_lastError.isEmpty()) {
        m_lastError = error;
    }
}
