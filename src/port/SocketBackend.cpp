/*
 * Opens a TCP connection to a printer and pushes raw bytes to it, with every step bounded by a
 * time-out. open resolves the host through resolve, then tries each address in turn until one
 * connects. write buffers the bytes, flushes them, then waits until the system's output queue for
 * the socket is empty. close disconnects gracefully and aborts if that takes too long. Every
 * failure in write goes through fail, which records m_error and aborts the socket, so after a
 * failed write the socket is unconnected.
 */
#include "port/SocketBackend.h"

#include <netdb.h>
#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QHostAddress>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "port/OutputQueue.h"

namespace {

// Shared between the waiting caller and the resolver thread; finished, addresses and error are
// written and read only while mutex is held.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    QList<QHostAddress> addresses;
    QString error;
};

// Resolves `host` within the deadline. The system resolver cannot be cancelled and may take far
// longer than a time-out, so it runs on a thread of its own that is left to finish by itself
// when the deadline passes first.
QList<QHostAddress> resolve(const QString& host, QDeadlineTimer deadline, QString* error) {
    // A numeric IPv4 or IPv6 address needs no lookup, so it is returned at once and no thread is
    // started.
    QHostAddress literal;
    if (literal.setAddress(host)) {
        return {literal};
    }
    // Held by shared_ptr so that the detached thread keeps the record alive after a timed-out
    // caller has already returned.
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, name = host.toUtf8()] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        // AI_ADDRCONFIG leaves out address families for which the host has no configured address.
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo* found = nullptr;
        const int rc = ::getaddrinfo(name.constData(), nullptr, &hints, &found);
        QList<QHostAddress> addresses;
        for (const addrinfo* a = found; a; a = a->ai_next) {
            addresses.append(QHostAddress(a->ai_addr));
        }
        if (found) {
            ::freeaddrinfo(found);
        }
        const std::lock_guard<std::mutex> lock(lookup->mutex);
        lookup->addresses = addresses;
        lookup->error = rc == 0 ? QString() : QString::fromLocal8Bit(::gai_strerror(rc));
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();

    std::unique_lock<std::mutex> lock(lookup->mutex);
    // A deadline that has already passed gives a wait of 0, so the predicate is checked once and
    // no negative duration reaches wait_for.
    const auto wait = std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
    // The predicate covers both spurious wake-ups and a thread that finished before the wait
    // began.
    if (!lookup->done.wait_for(lock, wait, [&] { return lookup->finished; })) {
        *error = QStringLiteral("the name \"%1\" was not found in time").arg(host);
        return {};
    }
    // A lookup that succeeds yet yields no addresses also ends here, with an empty reason.
    if (lookup->addresses.isEmpty()) {
        *error = QStringLiteral("the name \"%1\" was not found: %2").arg(host, lookup->error);
    }
    return lookup->addresses;
}

}  // namespace

SocketBackend::~SocketBackend() {
    // abort drops any unsent bytes and closes without waiting.
    m_socket.abort();
}

bool SocketBackend::open(const QString& host, quint16 port, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QString error;
    const QList<QHostAddress> addresses = resolve(host, deadline, &error);
    for (const QHostAddress& address : addresses) {
        m_socket.connectToHost(address, port);
        // Each attempt gets only what remains of the shared deadline, but at least 1 ms, so a
        // nearly spent deadline still allows one short try instead of passing zero.
        if (m_socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
            return true;
        }
        // Only the last attempt's reason is kept; when there are no addresses at all, the
        // resolver's message stands.
        error = m_socket.error() == QAbstractSocket::SocketTimeoutError
                    ? QStringLiteral("no answer within %1 ms").arg(timeoutMs)
                    : m_socket.errorString();
        // abort resets the socket, so the next address starts from an unconnected state.
        m_socket.abort();
        if (deadline.hasExpired()) {
            break;
        }
    }
    m_error = QStringLiteral("cannot connect: %1").arg(error);
    return false;
}

bool SocketBackend::write(const char* data, qint64 size, int timeoutMs) {
    // QTcpSocket::write only copies into its buffer, so a short count means the socket refused the
    // data outright.
    if (m_socket.write(data, size) != size) {
        return fail(m_socket.errorString());
    }
    while (m_socket.bytesToWrite() > 0) {
        // Each wait gets the full timeoutMs, so the time-out limits each stall rather than the
        // whole transfer.
        if (!m_socket.waitForBytesWritten(timeoutMs)) {
            if (m_socket.error() == QAbstractSocket::SocketTimeoutError) {
                return fail(QStringLiteral("the printer took no bytes for %1 ms").arg(timeoutMs));
            }
            return fail(m_socket.errorString());
        }
    }
    // Done when the printer has acknowledged every byte, not when they sit in a local buffer.
    QString error;
    if (!waitForEmptyOutputQueue(int(m_socket.socketDescriptor()), timeoutMs, &error)) {
        return fail(error);
    }
    return true;
}

bool SocketBackend::close(int timeoutMs, bool) {
    // Closing a socket that is not connected succeeds without waiting.
    if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        return true;
    }
    // disconnectFromHost may finish at once when nothing is pending, so the state is checked again
    // before any wait.
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState &&
        !m_socket.waitForDisconnected(timeoutMs)) {
        m_socket.abort();
    }
    // The result is true in every case, even when a slow disconnect had to be aborted; the second
    // parameter is ignored.
    return true;
}

bool SocketBackend::fail(const QString& what) {
    m_error = what;
    // Whatever was not sent is dropped: a partial stream must not follow later.
    m_socket.abort();
    return false;
}
