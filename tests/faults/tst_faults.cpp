#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCheckBox>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "FirmwareFixture.h"
#include "PortFixture.h"
#include "Pty.h"
#include "app/RecordingPrompter.h"
#include "firmware/BackgroundPortLibrary.h"
#include "firmware/DownloadEventLog.h"
#include "firmware/FirmwareVersion.h"
#include "port/DevicePortLibrary.h"
#include "port/RecordingPortLibrary.h"
#include "res/Texts.h"
#include "setting/CPrinterSetting.h"

// Faults on the way to a device, for both firmware downloads and for Send: a failed open or write
// at every stage, each missing companion file, and real devices that vanish in the middle of a
// write or stop taking bytes. Whatever the fault, the operation must end with the port closed,
// the progress dialog gone, the right message, a failure result, and within the time-outs.

namespace {

// Stands in the table for the unreadable-image message, which names the image's path.
const QString kUnreadableImage = QStringLiteral("<the image could not be read>");

// The time-outs every caller gets here, whatever it asks for: a stuck device fails fast.
constexpr int kOpenMs = 300;
constexpr int kWriteMs = 300;
// One open and a stuck write with its close fit many times over, even on a busy machine.
constexpr qint64 kBoundMs = kOpenMs + 3 * kWriteMs + 2000;

// A device gives up after this many bytes: inside the image, after every companion file.
constexpr qint64 kVanishAfter = 64 * 1024 + 64;
constexpr int kDeviceImageSize = 1024 * 1024;

enum Target { PrinterLife, PrinterSplit, PrinterWhole, Kdu, Send };
enum Fault { FailOpen, FailWrite, Remove, Vanish, Stall, Absent };
enum Device { OnRecording, OnPty, OnTcp, OnDisk };

QString text(const char* t) {
    return QString::fromLatin1(t);
}

// Passes every call on to the library under test and keeps what each one gave. Shortens the
// time-outs that the caller sets, so a device that hangs fails within a fraction of a second.
class PortWatch final : public PortLibrary {
public:
    explicit PortWatch(PortLibrary& inner) : m_inner(inner) {}

    // Runs before each write with its number, counted from 1.
    std::function<void(int)> beforeWrite;

    int PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity, int stopBits,
                       int flag7, int flag8, int flag9, int lastFlag) override {
        const int rc = m_inner.PortOpen_Entry(port, reserved, baudCode, dataBits, parity, stopBits,
                                              flag7, flag8, flag9, lastFlag);
        m_calls << (rc == 0 ? QStringLiteral("open") : QStringLiteral("open failed"));
        m_open = m_open || rc == 0;
        return rc;
    }
    int PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) override {
        m_calls << QStringLiteral("timeouts");
        return m_inner.PortTimeSet_Entry(t1, t2, t3, shorter(t4, kOpenMs), shorter(t5, kWriteMs));
    }
    int PortWrite_Entry(int reserved, int count, const unsigned char* bytes, int mode) override {
        if (beforeWrite) {
            beforeWrite(++m_writes);
        }
        const int rc = m_inner.PortWrite_Entry(reserved, count, bytes, mode);
        m_calls << (rc != 0 ? QStringLiteral("write") : QStringLiteral("write failed"));
        return rc;
    }
    int PortClose_Entry() override {
        m_calls << QStringLiteral("close");
        m_open = false;
        return m_inner.PortClose_Entry();
    }
    QString lastError() const override { return m_inner.lastError(); }

    bool isOpen() const { return m_open; }
    const QStringList& calls() const { return m_calls; }

private:
    static int shorter(int asked, int limit) { return asked > 0 ? qMin(asked, limit) : limit; }

    PortLibrary& m_inner;
    QStringList m_calls;
    bool m_open = false;
    int m_writes = 0;
};

// A pseudo-terminal playing a device on this thread's event loop. The test keeps the line's
// other end open too, so a stage that closes the port does not hang the line up.
class PtyDevice {
public:
    enum Mode { VanishesAfter, NeverReads };

    explicit PtyDevice(Mode mode) {
        if (mode == VanishesAfter && m_pty.isValid()) {
            m_notifier = std::make_unique<QSocketNotifier>(m_pty.master(), QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { take(); });
        }
    }

    bool isValid() const { return m_pty.isValid(); }
    QString path() const { return m_pty.slavePath(); }
    bool vanished() const { return m_pty.master() < 0; }

    // The device goes away: its end of the line closes, which hangs the line up.
    void vanish() {
        m_notifier.reset();
        m_pty.closeMaster();
    }

    // Fills the line until it takes no more, as a device that stopped reading long ago.
    bool clog() {
        const int fd = m_pty.slave();
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        // The line moves bytes on in stages, so it is full only once it stays without room.
        const QByteArray chunk(4096, 'c');
        bool full = false;
        for (;;) {
            while (::write(fd, chunk.constData(), std::size_t(chunk.size())) > 0) {
            }
            full = errno == EAGAIN;
            pollfd room{fd, POLLOUT, 0};
            if (!full || ::poll(&room, 1, 50) <= 0) {
                break;
            }
        }
        ::fcntl(fd, F_SETFL, flags);
        return full;
    }

    // Lets go of the test's own hold on the line.
    void release() { m_pty.closeSlave(); }

private:
    void take() {
        // Never more than the device takes before it goes: a reader that keeps up could otherwise
        // take the whole write in one go.
        char buffer[4096];
        const ssize_t n =
            ::read(m_pty.master(), buffer,
                   std::size_t(qMin<qint64>(sizeof buffer, kVanishAfter - m_received)));
        m_received += qMax<ssize_t>(n, 0);
        if (m_received >= kVanishAfter) {
            m_notifier->setEnabled(false);  // deleted later: this runs inside its signal
            m_pty.closeMaster();
        }
    }

    Pty m_pty;
    std::unique_ptr<QSocketNotifier> m_notifier;
    qint64 m_received = 0;
};

// A network printer on 127.0.0.1, run by this thread's event loop.
class TcpDevice {
public:
    enum Mode { ResetsAfter, NeverReads, NeverAccepts, Refuses };

    explicit TcpDevice(Mode mode) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (mode == NeverReads) {
            const int small = 4096;  // the window closes after a few kilobytes
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // A listen queue of one: a connection left waiting there keeps every other one out.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(fd, mode == NeverAccepts ? 0 : 16) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !m_server.setSocketDescriptor(fd)) {
            ::close(fd);
            return;
        }
        m_port = ntohs(address.sin_port);
        if (mode == Refuses) {
            m_server.close();
        } else if (mode == ResetsAfter) {
            QObject::connect(&m_server, &QTcpServer::newConnection, [this] { acceptAll(); });
        } else {
            m_server.pauseAccepting();
        }
        if (mode == NeverAccepts) {
            m_waiting.connectToHost(QHostAddress::LocalHost, m_port);
            m_waiting.waitForConnected(2000);
        }
    }

    bool isValid() const { return m_port != 0; }
    QString uri() const { return QStringLiteral("socket://127.0.0.1:%1").arg(m_port); }
    bool wasReset() const { return m_reset; }

    // Resets the connection being opened now, for a caller that holds this thread meanwhile.
    void resetNow() {
        m_server.waitForNewConnection(2000);
        acceptAll();
        reset();
    }

private:
    void acceptAll() {
        while (QTcpSocket* peer = m_server.nextPendingConnection()) {
            m_peers.append(peer);
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { take(peer); });
            take(peer);
        }
    }

    void take(QTcpSocket* peer) {
        m_received += peer->read(kVanishAfter - m_received).size();
        if (m_received >= kVanishAfter) {
            reset();
        }
    }

    // Drops the connections with a reset, as a printer switched off in the middle of a job.
    void reset() {
        if (m_reset) {
            return;
        }
        m_reset = true;
        for (QTcpSocket* peer : std::as_const(m_peers)) {
            const linger abortive{1, 0};
            ::setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                         sizeof abortive);
            peer->abort();
        }
    }

    QTcpServer m_server;
    QTcpSocket m_waiting;
    QList<QTcpSocket*> m_peers;
    quint16 m_port = 0;
    qint64 m_received = 0;
    bool m_reset = false;
};

// A file system of 64 KiB, mounted for the lifetime of this object.
class SmallDisk {
public:
    SmallDisk() : m_path(m_dir.path() + QStringLiteral("/disk")) {
        QDir().mkpath(m_path);
        if (::mount("tmpfs", m_path.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k") == 0) {
            m_mounted = true;
        } else {
            m_why = QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~SmallDisk() {
        if (m_mounted) {
            ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString uri() const { return fileDeviceUri(m_path + QStringLiteral("/out.prn")); }

    // Takes every free byte, so that not even a short stream fits.
    void fill() {
        QFile filler(m_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return;
        }
        const QByteArray chunk(512, 'f');
        while (filler.write(chunk) == chunk.size()) {
        }
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
    QString m_why;
};

// The logical port each target writes to.
int portOf(Target target) {
    return target == Kdu || target == Send ? PORTNO_COM1 : PORTNO_LPT1;
}
QString portKey(Target target) {
    return target == Kdu || target == Send ? QStringLiteral("COM1") : QStringLiteral("LPT1");
}

bool isDownload(Target target) {
    return target != Send;
}

}  // namespace

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void faults_data();
    void faults();
};

void TestFaults::faults_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("n");         // the open or write that fails
    QTest::addColumn<QString>("file");  // the file taken away
    QTest::addColumn<QString>("message");

    const QString sendFailed = QStringLiteral("Send data failed.");
    struct Sequence {
        Target target;
        const char* name;
        int opens;
        int writes;
    };
    // Life with "H1": H9, loader, H1, UPDATE.CMD, life file, image. Split with "H1": the image in
    // two blocks. Whole: no "H1", the loader from the installation folder.
    const Sequence sequences[] = {
        {PrinterLife, "printer life", 6, 6},
        {PrinterSplit, "printer split", 6, 6},
        {PrinterWhole, "printer whole", 4, 4},
        {Kdu, "keyboard unit", 1, 2},
        {Send, "send", 1, 1},
    };
    for (const Sequence& s : sequences) {
        const QString failure = s.target == Send ? sendFailed : QString();
        for (int n = 1; n <= s.opens; ++n) {
            QTest::addRow("%s: open %d fails", s.name, n)
                << int(s.target) << int(FailOpen) << int(OnRecording) << n << QString() << failure;
        }
        for (int n = 1; n <= s.writes; ++n) {
            QTest::addRow("%s: write %d fails", s.name, n)
                << int(s.target) << int(FailWrite) << int(OnRecording) << n << QString() << failure;
        }
    }

    auto missing = [](Target target, const char* name, const QString& file,
                      const QString& message) {
        QTest::addRow("%s missing", name)
            << int(target) << int(Remove) << int(OnRecording) << 0 << file << message;
    };
    missing(PrinterLife, "H9", QStringLiteral("H9"), text(Texts::kH9Missing));
    missing(PrinterLife, "loader beside the image", QStringLiteral("N2dj3.ABS"),
            text(Texts::kLoaderMissing));
    missing(PrinterWhole, "loader of the installation", QStringLiteral("install:Firmware/531.ABS"),
            text(Texts::kLoaderMissing));
    missing(PrinterLife, "H1", QStringLiteral("H1"), text(Texts::kH1Missing));
    missing(PrinterLife, "UPDATE.CMD", QStringLiteral("UPDATE.CMD"),
            text(Texts::kUpdateCmdMissing));
    missing(PrinterLife, "life file", QStringLiteral("N2DLIFE.bin"), text(Texts::kLifeFileMissing));
    missing(PrinterWhole, "printer image before the start", QStringLiteral("fw.bin"),
            kUnreadableImage);
    missing(PrinterLife, "printer image at the final stage", QStringLiteral("fw.bin@wait"),
            kUnreadableImage);
    missing(PrinterSplit, "split image at the final stage", QStringLiteral("fw.bin@wait"),
            kUnreadableImage);
    missing(Kdu, "keyboard-unit loader", QStringLiteral("install:Firmware/Loader.abs"),
            text(Texts::kKduLoaderMissing));
    missing(Kdu, "keyboard-unit image", QStringLiteral("fw.bin"), text(Texts::kKduFirmwareMissing));

    struct DeviceFault {
        Fault fault;
        Device device;
        const char* name;
    };
    const DeviceFault deviceFaults[] = {
        {Vanish, OnPty, "line hangs up mid-write"},
        {Vanish, OnTcp, "peer resets mid-write"},
        {Vanish, OnDisk, "file system full"},
        {Stall, OnPty, "line stops reading"},
        {Stall, OnTcp, "peer stops reading"},
        {Absent, OnPty, "device does not exist"},
        {Absent, OnTcp, "peer refuses"},
    };
    for (const Sequence& s : sequences) {
        if (s.target == PrinterLife || s.target == PrinterSplit) {
            continue;  // the same stages as the whole image, on the same devices
        }
        for (const DeviceFault& f : deviceFaults) {
            QTest::addRow("%s: %s", s.name, f.name)
                << int(s.target) << int(f.fault) << int(f.device) << 0 << QString()
                << (s.target == Send ? sendFailed : QString());
        }
    }
}

void TestFaults::faults() {
    QFETCH(int, target);
    QFETCH(int, fault);
    QFETCH(int, device);
    QFETCH(int, n);
    QFETCH(QString, file);
    QFETCH(QString, message);
    const auto t = Target(target);

    TestEnvironment env;
    FirmwareFixture fx;
    const int imageSize = t == PrinterSplit       ? 2 * kSplitBlockSize + 100
                          : device == OnRecording ? 101
                                                  : kDeviceImageSize;
    fx.writeStandardSet(imageSize);
    if (message == kUnreadableImage) {
        message = firmwareFileUnreadableMessage(fx.media(QStringLiteral("fw.bin")));
    }

    // The device behind the port.
    std::unique_ptr<PtyDevice> pty;
    std::unique_ptr<TcpDevice> tcp;
    std::unique_ptr<SmallDisk> disk;
    QString uri;
    if (device == OnPty) {
        pty = std::make_unique<PtyDevice>(fault == Stall ? PtyDevice::NeverReads
                                                         : PtyDevice::VanishesAfter);
        QVERIFY(pty->isValid());
        const QString scheme =
            t == Kdu || t == Send ? QStringLiteral("serial:") : QStringLiteral("parallel:");
        uri = scheme + (fault == Absent ? QStringLiteral("/dev/ttySETWRIGHT9") : pty->path());
        if (fault == Stall && t == Send) {
            QVERIFY(pty->clog());  // a Send stream is short enough to fit an idle line
        }
    } else if (device == OnTcp) {
        const TcpDevice::Mode mode = fault == Absent   ? TcpDevice::Refuses
                                     : fault == Vanish ? TcpDevice::ResetsAfter
                                     : t == Send ? TcpDevice::NeverAccepts  // see clog() above
                                                 : TcpDevice::NeverReads;
        tcp = std::make_unique<TcpDevice>(mode);
        QVERIFY(tcp->isValid());
        uri = tcp->uri();
    } else if (device == OnDisk) {
        disk = std::make_unique<SmallDisk>();
        if (!disk->mounted()) {
            QSKIP(qPrintable(
                QStringLiteral("mounting a 64 KiB file system is not permitted here (%1)")
                    .arg(disk->why())));
        }
        uri = disk->uri();
        if (t == Send) {
            disk->fill();
        }
    }
    if (!uri.isEmpty()) {
        storeDevice(env, portKey(t), uri);
    }

    RecordingPortLibrary recording;
    DevicePortLibrary real;
    PortLibrary& inner = device == OnRecording ? static_cast<PortLibrary&>(recording) : real;
    if (fault == FailOpen) {
        recording.failOpen(n);
    } else if (fault == FailWrite) {
        recording.failWrite(n);
    }
    DownloadEventLog log;  // waits, progress dialog and messages of a download
    if (fault == Remove) {
        const bool later = file.endsWith(QLatin1String("@wait"));
        const QString name = later ? file.chopped(5) : file;
        const QString path = name.startsWith(QLatin1String("install:"))
                                 ? fx.mainPath() + name.mid(8)
                                 : fx.media(name);
        if (later) {
            log.setWaitHook([path](int wait) {
                if (wait == 1) {
                    QFile::remove(path);
                }
            });
        } else {
            QVERIFY(QFile::remove(path));
        }
    }

    // A download runs as the window runs it: port calls on a worker thread while this thread's
    // event loop keeps going, which is where the devices here play their part. Send runs on this
    // thread alone.
    std::unique_ptr<BackgroundPortLibrary> background;
    if (isDownload(t)) {
        background = std::make_unique<BackgroundPortLibrary>(inner);
    }
    PortWatch watch(background ? static_cast<PortLibrary&>(*background) : inner);
    if (t == Send && fault == Vanish && pty) {
        watch.beforeWrite = [&](int) { pty->vanish(); };
    } else if (t == Send && fault == Vanish && tcp) {
        watch.beforeWrite = [&](int) { tcp->resetNow(); };
    }
    RecordingPrompter sendPrompts;
    bool ok = true;
    QElapsedTimer clock;
    qint64 elapsed = 0;
    {
        const ScopedPortLibrary usePorts(&watch);
        if (isDownload(t)) {
            const ScopedPrompter usePrompter(&log);
            DownloadServices services{log, log.progressFactory()};
            const QString image = fx.media(QStringLiteral("fw.bin"));
            clock.start();
            if (t == Kdu) {
                ok = DownloadKduFirmware(
                    {0, fx.mainPath() + QStringLiteral("Firmware/Loader.abs"), image}, services);
            } else {
                PrinterDownload job;
                job.stage = t == PrinterLife    ? STAGE_LIFE
                            : t == PrinterSplit ? STAGE_SPLIT
                                                : STAGE_WHOLE;
                job.sendH1 = t != PrinterWhole;
                job.loaderFile = t == PrinterWhole
                                     ? fx.mainPath() + QStringLiteral("Firmware/531.ABS")
                                     : QStringLiteral("N2dj3.ABS");
                job.lifeFile = QStringLiteral("N2DLIFE.bin");
                job.firmFile = image;
                ok = DownloadPrinterFirmware(job, services);
            }
            elapsed = clock.elapsed();
        } else {
            const ScopedPrompter usePrompter(&sendPrompts);
            CPrinterSetting page(env.mainPath());
            page.settings().m_nInterface = PORT_COM1;
            page.findChild<QCheckBox*>(QStringLiteral("testCommandCheck"))->setChecked(true);
            clock.start();
            page.OnSend();
            elapsed = clock.elapsed();
            ok = !sendPrompts.messages().contains(QStringLiteral("Send data failed."));
        }
    }
    const QString callText = watch.calls().join(QLatin1String(", "));
    QVERIFY2(elapsed < kBoundMs,
             qPrintable(QStringLiteral("%1 ms: %2").arg(elapsed).arg(callText)));
    QVERIFY2(!watch.isOpen(), qPrintable(callText));
    QVERIFY(!real.isOpen());

    // The sequence stopped at the call that failed; after it the port is at most closed.
    const QStringList& calls = watch.calls();
    if (fault == FailOpen) {
        QCOMPARE(calls.count(QStringLiteral("open")) + 1, n);
    } else if (fault == FailWrite) {
        QCOMPARE(calls.count(QStringLiteral("write")) + 1, n);
    }
    const qsizetype failures =
        calls.count(QStringLiteral("open failed")) + calls.count(QStringLiteral("write failed"));
    QCOMPARE(failures, fault == Remove ? 0 : 1);
    if (failures == 1) {
        const qsizetype failed = std::max(calls.indexOf(QStringLiteral("open failed")),
                                          calls.indexOf(QStringLiteral("write failed")));
        QVERIFY2(calls.size() - failed - 1 <= 1, qPrintable(callText));
    }

    // The progress dialog is gone, and nothing moved it after it went.
    QStringList messages = sendPrompts.messages();
    const QStringList& events = log.events();
    const qsizetype opened = events.filter(QRegularExpression(QStringLiteral("^dialog "))).size();
    QCOMPARE(
        opened,
        isDownload(t) && !(fault == Remove && file == QLatin1String("fw.bin") && t != Kdu) ? 1 : 0);
    QCOMPARE(events.count(QStringLiteral("dialog-close")), opened);
    const qsizetype closedAt = events.indexOf(QStringLiteral("dialog-close"));
    QVERIFY(events.lastIndexOf(QRegularExpression(QStringLiteral("^(progress|pump)"))) < closedAt ||
            opened == 0);
    for (const QString& e : events) {
        if (e.startsWith(QLatin1String("message "))) {
            messages << e.mid(8);
        }
    }

    QCOMPARE(ok, false);
    // The download's log escapes line breaks.
    QCOMPARE(messages,
             message.isEmpty() ? QStringList() : QStringList{DownloadEventLog::escaped(message)});

    // The device was let go: nothing of this process holds the line, and the port opens again.
    if (pty) {
        if (fault == Vanish) {
            QVERIFY(pty->vanished());
        }
        const QString path = pty->path();
        pty->release();
        QVERIFY(!processHolds(path));
    }
    const bool stillThere = (pty && fault == Stall) ||
                            (tcp && fault != Absent && !(t == Send && fault == Stall)) || disk;
    if (stillThere) {
        DevicePortLibrary again;
        QCOMPARE(again.PortOpen_Entry(portOf(t), 0, 7, 8, 0, 1, 1, 1, 1, 0), 0);
        QCOMPARE(again.PortClose_Entry(), 0);
    }
    if (tcp && fault == Vanish) {
        QVERIFY(tcp->wasReset());
    }
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
