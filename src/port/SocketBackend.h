#pragma once

#include <QTcpSocket>

#include "port/PortBackend.h"

// A network printer that takes raw bytes over TCP (port 9100 by convention).
class SocketBackend final : public PortBackend {
public:
    SocketBackend() = default;
    ~SocketBackend() override;

    // Looks the host up and connects, all within `timeoutMs`.
    bool open(const QString& host, quint16 port, int timeoutMs);
    bool write(const char* data, qint64 size, int timeoutMs) override;
    bool close(int timeoutMs, bool complete) override;

private:
    bool fail(const QString& what);

    QTcpSocket m_socket;
};
