#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "firmware/BackgroundPortLibrary.h"
#include "port/RecordingPortLibrary.h"

namespace {

// A port library whose write returns only once the calling side has handled an event of its
// own: it proves that the caller keeps handling events during a long write.
class GatedPortLibrary final : public PortLibrary {
public:
    int PortOpen_Entry(int port, int, int, int, int, int, int, int, int, int) override {
        note();
        return port == 3 ? 1 : 0;
    }
    int PortTimeSet_Entry(int, int, int, int, int) override {
        note();
        return 0;
    }
    int PortWrite_Entry(int, int count, const unsigned char*, int) override {
        note();
        // Released by a timer of the calling thread; gives up rather than hang the test.
        return gate.tryAcquire(1, 10000) ? count : 0;
    }
    int PortClose_Entry() override {
        note();
        return 0;
    }

    QSemaphore gate;
    QList<QThread*> threads;

private:
    void note() { threads.append(QThread::currentThread()); }
};

}  // namespace

class TestBackgroundPort : public QObject {
    Q_OBJECT

private slots:
    void callsRunInOrderAndResultsComeBack() {
        RecordingPortLibrary inner;
        inner.failWrite(2);
        BackgroundPortLibrary lib(inner);
        const unsigned char bytes[] = {0x00, 0x1b, 0xff};
        QCOMPARE(lib.PortOpen_Entry(1, 0, 7, 8, 0, 1, 1, 1, 1, 0), 0);
        QCOMPARE(lib.PortTimeSet_Entry(0, 0, 0, 1000, 5000), 0);
        QCOMPARE(lib.PortWrite_Entry(0, 3, bytes, 1), 1);
        QCOMPARE(lib.PortWrite_Entry(0, 3, bytes, 1), 0);
        lib.PortClose_Entry();
        QCOMPARE(inner.callTexts(),
                 QStringList({"open(1, 0, 7, 8, 0, 1, 1, 1, 1, 0)", "timeouts(0, 0, 0, 1000, 5000)",
                              "write(0, 3, 1)", "write(0, 3, 1)", "close()"}));
        QCOMPARE(inner.written(), QByteArray("\x00\x1b\xff\x00\x1b\xff", 6));
    }

    void callerKeepsHandlingEventsDuringAWrite() {
        GatedPortLibrary inner;
        BackgroundPortLibrary lib(inner);
        QCOMPARE(lib.PortOpen_Entry(1, 0, 7, 8, 0, 1, 1, 1, 1, 0), 0);
        bool timerRan = false;
        QTimer::singleShot(0, this, [&] {
            timerRan = true;
            inner.gate.release();
        });
        QCOMPARE(lib.PortWrite_Entry(0, 42, nullptr, 1), 42);
        lib.PortClose_Entry();
        QVERIFY(timerRan);
        QCOMPARE(lib.PortOpen_Entry(3, 0, 7, 8, 0, 1, 1, 1, 1, 0), 1);

        // Every call on one thread, and not the caller's.
        QCOMPARE(inner.threads.size(), 4);
        QVERIFY(inner.threads.first() != QThread::currentThread());
        QCOMPARE(inner.threads.count(inner.threads.first()), 4);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundPort)
#include "tst_backgroundport.moc"
