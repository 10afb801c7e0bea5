/*
 * Drives DevicePortLibrary through its PortOpen, PortWrite and PortClose entry points, with the
 * device for each logical port stored under Ports/ in the test's settings. Sockets are checked
 * against a local QTcpServer, files against a temporary folder, and printer devices against a
 * pseudo-terminal that the test reads as the device. PortOpen and PortClose return 0 on success
 * and 1 on failure, while PortWrite returns 1 on success and 0 on failure. Failures leave a
 * lastError that starts with the port name and its URI. Helper classes limit the file size or lock
 * a folder for their own lifetime, and undo this when destroyed.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "PortFixture.h"
#include "Pty.h"
#include "port/PortLibrary.h"

namespace {

// Keeps a folder from taking new files for its lifetime: by its mode for an ordinary user, by the
// immutable flag for root (whom modes do not stop).
class UnwritableFolder {
public:
    // Write permission is removed by mode first. The immutable flag is then set only where the
    // ioctls succeed, and m_immutable records whether it took, so the destructor undoes only what
    // was done.
    explicit UnwritableFolder(const QString& path) : m_path(path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        // The flag ioctls need a descriptor on the folder itself, opened read-only with
        // O_DIRECTORY.
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_immutable = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~UnwritableFolder() {
        if (m_immutable) {
            int flags = 0;
            ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            // The flag is cleared before the mode is restored, so the folder can take files again
            // afterwards.
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Tries to create a file in the folder. If that works, the probe is removed and false is
    // returned, so the caller can skip the test.
    bool holds() const {
        QFile probe(m_path + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

private:
    QString m_path;
    int m_fd = -1;
    bool m_immutable = false;
};

// Makes writes past `bytes` fail with EFBIG, as a full disk would, for its lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // process; the old handler is kept so it can be restored.
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered, and the hard limit is kept as it was, so the destructor
        // can raise the soft limit back.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler;
};

QByteArray contents(const QString& path) {
    QFile f(path);
    // The "<missing>" marker keeps an absent file from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList filesIn(const QString& folder) {
    // Hidden files are listed too, so a hidden leftover beside the target would make the
    // comparison fail.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Everything a connection delivers until the peer closes it.
QByteArray receiveAll(QTcpServer& server) {
    if (!server.waitForNewConnection(2000)) {
        return "<no connection>";
    }
    QTcpSocket* peer = server.nextPendingConnection();
    QByteArray all;
    // Reads until the peer disconnects or 2 s pass with no data. The final readAll picks up bytes
    // that arrived along with the close.
    while (peer->state() == QAbstractSocket::ConnectedState && peer->waitForReadyRead(2000)) {
        all += peer->readAll();
    }
    return all + peer->readAll();
}

}  // namespace

class TestPortDevices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }

    void socketBytesArrive();
    void socketRefusedFails();
    void socketStalledPeerFails();
    void socketPeerGoneFails();

    void fileReplacedAsAWhole();
    void defaultFileInInstallationFolder();
    void failedFileWriteKeepsOldFile();
    void unfinishedFileKeepsOldFile();
    void unwritableFolderFailsAndKeepsOldFile();

    void printerDeviceBytesArrive();
    void printerDeviceStalledFails();
    void printerDeviceGoneFails();
    void printerDeviceMissingFailsAtOnce();
    void printerDeviceRefusesRegularFile();

    void malformedSettingIsNamed();
    void callsOutOfOrder();
    void timeoutsDefaultWhenZero();
};

void TestPortDevices::socketBytesArrive() {
    TestEnvironment env;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    storeDevice(env, QStringLiteral("LPT1"),
                QStringLiteral("socket://127.0.0.1:%1").arg(server.serverPort()));
    DevicePortLibrary ports;
    useShortTimeouts(ports);

    const QByteArray bytes = allByteValues(64);
    // Open on a socket device must return 0.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QCOMPARE(writeBytes(ports, bytes), 1);
    QCOMPARE(writeBytes(ports, bytes), 1);
    QCOMPARE(ports.PortClose_Entry(), 0);
    // Both writes of 16384 bytes each must arrive in order, once the port is closed.
    QCOMPARE(receiveAll(server), bytes + bytes);
}

void TestPortDevices::socketRefusedFails() {
    TestEnvironment env;
    quint16 closedPort = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The server is destroyed at the end of this block, so nothing listens on the port
        // afterwards and the connection is refused.
        closedPort = server.serverPort();
    }
    storeDevice(env, QStringLiteral("LPT2"),
                QStringLiteral("socket://127.0.0.1:%1").arg(closedPort));
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT2, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY2(ports.lastError().contains(QLatin1String("refused")), qPrintable(ports.lastError()));
    // The error starts with the logical port and the stored URI.
    QVERIFY(ports.lastError().startsWith(QLatin1String("LPT2 (socket://127.0.0.1:")));
    QCOMPARE(ports.PortClose_Entry(), 0);
}

void TestPortDevices::socketStalledPeerFails() {
    TestEnvironment env;
    QTcpServer server;  // accepts in the kernel, never reads
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // A small receive window fills quickly; loopback would otherwise take tens of megabytes.
    const int window = 64 * 1024;
    ::setsockopt(int(server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    storeDevice(env, QStringLiteral("LPT1"),
                QStringLiteral("socket://localhost:%1").arg(server.serverPort()));
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QElapsedTimer clock;
    clock.start();
    // 16 MiB is far more than the small window holds. The write must fail on the 200 ms
    // no-progress limit, within 2 s in all.
    QCOMPARE(writeBytes(ports, QByteArray(16 << 20, 'x')), 0);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(ports.lastError().contains(QLatin1String("200 ms")), qPrintable(ports.lastError()));
    QCOMPARE(ports.PortClose_Entry(), 0);
}

void TestPortDevices::socketPeerGoneFails() {
    TestEnvironment env;
    auto server = std::make_unique<QTcpServer>();
    QVERIFY(server->listen(QHostAddress::LocalHost));
    storeDevice(env, QStringLiteral("LPT1"),
                QStringLiteral("socket://127.0.0.1:%1").arg(server->serverPort()));
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    server.reset();  // the connection waiting to be accepted is reset
    // Writing to the reset connection must fail, and the error must still name the port and URI.
    QCOMPARE(writeBytes(ports, QByteArray(1 << 20, 'x')), 0);
    QVERIFY2(ports.lastError().startsWith(QLatin1String("LPT1 (socket://127.0.0.1:")),
             qPrintable(ports.lastError()));
    QCOMPARE(ports.PortClose_Entry(), 0);
}

void TestPortDevices::fileReplacedAsAWhole() {
    TestEnvironment env;
    // The old content is longer than the new stream, so any leftover tail would show up after the
    // replacement.
    const QString target = env.writeFile(QStringLiteral("out/labels.prn"),
                                         QByteArrayLiteral("an older and much longer stream"));
    storeDevice(env, QStringLiteral("FILE"), fileDeviceUri(target));
    DevicePortLibrary ports;

    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QCOMPARE(writeBytes(ports, allByteValues()), 1);
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("\r\n")), 1);
    // An empty write succeeds and adds nothing.
    QCOMPARE(writeBytes(ports, QByteArray()), 1);
    // Until close, the target still holds its old content; the new bytes only replace it at
    // PortClose.
    QCOMPARE(contents(target), QByteArrayLiteral("an older and much longer stream"));
    QCOMPARE(ports.PortClose_Entry(), 0);
    QCOMPARE(contents(target), allByteValues() + "\r\n");
    // After close, only the target is left in the folder, with no side file.
    QCOMPARE(filesIn(QFileInfo(target).path()), QStringList{QStringLiteral("labels.prn")});

    // The next opening replaces the file again; an empty stream leaves an empty file.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QCOMPARE(writeBytes(ports, QByteArray()), 1);
    QCOMPARE(ports.PortClose_Entry(), 0);
    QCOMPARE(contents(target), QByteArray());
}

void TestPortDevices::defaultFileInInstallationFolder() {
    TestEnvironment env;
    const QString mainPath = env.mainPath() + QStringLiteral("not yet made/");
    env.storeMainPath(mainPath);
    DevicePortLibrary ports;
    // No Ports/FILE is stored, so the library writes to its default file in the main path,
    // creating the folder that does not exist yet.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("^XA^XZ")), 1);
    QCOMPARE(ports.PortClose_Entry(), 0);
    QCOMPARE(contents(mainPath + QStringLiteral("Setwright.prn")), QByteArrayLiteral("^XA^XZ"));
}

void TestPortDevices::failedFileWriteKeepsOldFile() {
    TestEnvironment env;
    const QString target = env.writeFile(QStringLiteral("labels.prn"), QByteArrayLiteral("old"));
    storeDevice(env, QStringLiteral("FILE"), fileDeviceUri(target));
    DevicePortLibrary ports;
    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    {
        // The first 1000 bytes fit under the 4096-byte limit; the 64 KiB write goes past it and
        // fails.
        FileSizeLimit limit(4096);
        QCOMPARE(writeBytes(ports, QByteArray(1000, 'a')), 1);
        QCOMPARE(writeBytes(ports, QByteArray(64 * 1024, 'b')), 0);
    }
    QVERIFY2(ports.lastError().startsWith(QLatin1String("FILE (file:")),
             qPrintable(ports.lastError()));
    // Once a write has failed, later writes on the same open port fail as well.
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("c")), 0);
    QCOMPARE(ports.PortClose_Entry(), 0);
    // The close still returns 0, but the old file is left as it was and no partial file remains
    // beside it.
    QCOMPARE(contents(target), QByteArrayLiteral("old"));
    QCOMPARE(filesIn(env.mainPath()), QStringList{QStringLiteral("labels.prn")});
}

void TestPortDevices::unfinishedFileKeepsOldFile() {
    TestEnvironment env;
    const QString target = env.writeFile(QStringLiteral("labels.prn"), QByteArrayLiteral("old"));
    storeDevice(env, QStringLiteral("FILE"), fileDeviceUri(target));
    {
        DevicePortLibrary ports;
        QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
        QCOMPARE(writeBytes(ports, QByteArrayLiteral("half a str")), 1);
    }  // never closed
    // Destroying the library without closing leaves the target unchanged and no other file in the
    // folder.
    QCOMPARE(contents(target), QByteArrayLiteral("old"));
    QCOMPARE(filesIn(env.mainPath()), QStringList{QStringLiteral("labels.prn")});
}

void TestPortDevices::unwritableFolderFailsAndKeepsOldFile() {
    TestEnvironment env;
    const QString target =
        env.writeFile(QStringLiteral("locked/labels.prn"), QByteArrayLiteral("old"));
    storeDevice(env, QStringLiteral("FILE"), fileDeviceUri(target));
    UnwritableFolder locked(QFileInfo(target).path());
    if (!locked.holds()) {
        QSKIP("this file system lets the test write into any folder");
    }
    DevicePortLibrary ports;
    // Open fails at once, because nothing can be written into the locked folder.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY2(ports.lastError().contains(QLatin1String("cannot write it")),
             qPrintable(ports.lastError()));
    // Writing after a failed open returns 0.
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("new")), 0);
    QCOMPARE(ports.PortClose_Entry(), 0);
    QCOMPARE(contents(target), QByteArrayLiteral("old"));
}

void TestPortDevices::printerDeviceBytesArrive() {
    TestEnvironment env;
    Pty pty;
    QVERIFY(pty.isValid());
    storeDevice(env, QStringLiteral("LPT2"), QStringLiteral("parallel:") + pty.slavePath());
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT2, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QCOMPARE(writeBytes(ports, allByteValues(8)), 1);
    QCOMPARE(ports.PortClose_Entry(), 0);
    // The bytes are compared as spaced hex, so a mismatch prints readably; the raw pseudo-terminal
    // passes every byte value unchanged.
    QCOMPARE(pty.readAll().toHex(' '), allByteValues(8).toHex(' '));
}

void TestPortDevices::printerDeviceStalledFails() {
    TestEnvironment env;
    Pty pty;  // nobody reads the master
    QVERIFY(pty.isValid());
    // With the master never read, the terminal's buffer fills up and the writes stop making
    // progress.
    pty.closeSlave();
    storeDevice(env, QStringLiteral("LPT1"), QStringLiteral("parallel:") + pty.slavePath());
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    QElapsedTimer clock;
    clock.start();
    // 4 MiB cannot fit in the unread buffer, so the write must fail on the 200 ms no-progress
    // limit, with the device status reported as unknown.
    QCOMPARE(writeBytes(ports, QByteArray(4 << 20, 'x')), 0);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(
        ports.lastError().contains(QLatin1String("took no bytes for 200 ms (status: unknown)")),
        qPrintable(ports.lastError()));
    QCOMPARE(ports.PortClose_Entry(), 0);
    // After close, this process holds no descriptor left on the slave.
    QVERIFY(!processHolds(pty.slavePath()));
}

void TestPortDevices::printerDeviceGoneFails() {
    TestEnvironment env;
    Pty pty;
    QVERIFY(pty.isValid());
    pty.closeSlave();
    storeDevice(env, QStringLiteral("LPT1"), QStringLiteral("parallel:") + pty.slavePath());
    DevicePortLibrary ports;
    useShortTimeouts(ports);
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    // Once the device end is gone, writes to the slave get an I/O error instead of stalling.
    pty.closeMaster();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(writeBytes(ports, allByteValues()), 0);
    // The write must fail well within 1 s, not wait out a time-out.
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY2(ports.lastError().contains(QLatin1String("Input/output error")),
             qPrintable(ports.lastError()));
    QCOMPARE(ports.PortClose_Entry(), 0);
    QVERIFY(!processHolds(pty.slavePath()));
}

void TestPortDevices::printerDeviceMissingFailsAtOnce() {
    TestEnvironment env;
    storeDevice(env, QStringLiteral("LPT1"), QStringLiteral("parallel:/dev/usb/lpSETWRIGHT"));
    DevicePortLibrary ports;
    QElapsedTimer clock;
    clock.start();
    // No short time-outs are set here, yet a device path that does not exist must fail in under
    // 500 ms.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY(clock.elapsed() < 500);
    QCOMPARE(ports.lastError(),
             QStringLiteral("LPT1 (parallel:/dev/usb/lpSETWRIGHT): cannot open it: No such file or "
                            "directory"));
}

void TestPortDevices::printerDeviceRefusesRegularFile() {
    TestEnvironment env;
    const QString file = env.writeFile(QStringLiteral("notes.txt"), QByteArrayLiteral("keep me"));
    storeDevice(env, QStringLiteral("LPT1"), QStringLiteral("parallel:") + file);
    DevicePortLibrary ports;
    // A regular file given as a printer device is refused at open, and its content is left
    // untouched.
    QCOMPARE(ports.PortOpen_Entry(PORTNO_LPT1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY2(ports.lastError().contains(QLatin1String("not a printer device")),
             qPrintable(ports.lastError()));
    QCOMPARE(contents(file), QByteArrayLiteral("keep me"));
}

void TestPortDevices::malformedSettingIsNamed() {
    TestEnvironment env;
    storeDevice(env, QStringLiteral("COM1"), QStringLiteral("serial:/dev/ttyS0?baud=fast"));
    DevicePortLibrary ports;
    QCOMPARE(ports.PortOpen_Entry(PORTNO_COM1, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    // For a setting that does not parse, the error names the settings key and its raw value, then
    // gives the parser's message.
    QCOMPARE(ports.lastError(),
             QStringLiteral("the setting Ports/COM1 (\"serial:/dev/ttyS0?baud=fast\"): baud "
                            "\"fast\" is not a rate in bits per second"));
    QVERIFY(!ports.isOpen());

    // A port number the library does not know is refused, and the number appears in the error.
    QCOMPARE(ports.PortOpen_Entry(3, 0, 7, 8, 0, 1, 1, 1, 1, 1), 1);
    QVERIFY2(ports.lastError().contains(QLatin1String("port number 3")),
             qPrintable(ports.lastError()));
}

void TestPortDevices::callsOutOfOrder() {
    TestEnvironment env;
    storeDevice(env, QStringLiteral("FILE"), QStringLiteral("file:") + env.mainPath() + "x.prn");
    DevicePortLibrary ports;
    // Closing with no port open still returns 0.
    QCOMPARE(ports.PortClose_Entry(), 0);
    QCOMPARE(writeBytes(ports, QByteArrayLiteral("x")), 0);
    QVERIFY2(ports.lastError().contains(QLatin1String("no port is open")),
             qPrintable(ports.lastError()));

    QCOMPARE(ports.PortOpen_Entry(PORTNO_FILE, 0, 7, 8, 0, 1, 1, 1, 1, 1), 0);
    // A successful open clears the error left by the earlier failed write.
    QVERIFY(ports.lastError().isEmpty());
    // A negative length with a null buffer is refused.
    QCOMPARE(ports.PortWrite_Entry(0, -1, nullptr, 1), 0);
    QCOMPARE(ports.PortClose_Entry(), 0);
    // After that refused write the close still returns 0, but no file appears at the target.
    QVERIFY(!QFile::exists(env.mainPath() + "x.prn"));
}

void TestPortDevices::timeoutsDefaultWhenZero() {
    DevicePortLibrary ports;
    // Before any PortTimeSet_Entry call, the open time-out is the default.
    QCOMPARE(ports.timeouts().openMs, PortTimeouts::kDefaultMs);
    // The fourth argument sets openMs and the fifth sets writeMs.
    ports.PortTimeSet_Entry(0, 0, 0, 5000, 1000);
    QCOMPARE(ports.timeouts().openMs, 5000);
    QCOMPARE(ports.timeouts().writeMs, 1000);
    // A zero or negative value puts that time-out back to the default.
    ports.PortTimeSet_Entry(7, 7, 7, 0, -1);
    QCOMPARE(ports.timeouts().openMs, PortTimeouts::kDefaultMs);
    QCOMPARE(ports.timeouts().writeMs, PortTimeouts::kDefaultMs);
}

QTEST_GUILESS_MAIN(TestPortDevices)
#include "tst_portdevices.moc"
