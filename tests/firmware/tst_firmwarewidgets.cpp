/*
 * Tests the firmware page widgets by grabbing them into images and sampling pixels. CPictureButton
 * loads a bitmap named relative to an installation folder and draws it inside its frame at
 * pictureRect. CMessageButton wraps and centres a message. CProgressDlg shows a port name and a 0
 * to 100 bar behind the DownloadProgress interface, and devicePicture serves built-in pictures by
 * id. cleanup runs after every test and fails if any top-level widget is still visible.
 */
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "BmpFixture.h"
#include "firmware/CMessageButton.h"
#include "firmware/CPictureButton.h"
#include "firmware/CProgressDlg.h"
#include "firmware/DevicePicture.h"
#include "support/TestEnvironment.h"

namespace {

// Colour of a picture button's face where nothing is drawn, also expected in a device picture's
// corner.
const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kRed = qRgb(255, 0, 0);

// Rows and columns of `image` that hold a dark pixel.
QRect darkArea(const QImage& image) {
    // The box grows by union with each 1 by 1 rect and stays empty when no pixel has a grey level
    // under 96.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

}  // namespace

class TestFirmwareWidgets : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void pictureRect_data();
    void pictureRect();
    void pictureButtonClampsAndCentres();
    void pictureButtonReloadsAtEveryPaint();
    void messageWrapsCentredBelowTop();
    void progressDialog();
    void progressDialogStaysUntilDestroyed();
    void devicePictures();
};

void TestFirmwareWidgets::cleanup() {
    // Widgets queued with deleteLater go away only when deferred deletes are sent, so those are
    // flushed before checking that no top-level window is left showing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
}

// On each axis the drawn size is the picture's, capped at the item size less 3 and never below 0.
// The offset from the item's top-left is half the item less half the drawn size, each half
// truncated. Worked examples: 200 wide with 197 drawn gives 100 − 98 = 2; 11 high with 3 drawn
// gives 5 − 1 = 4.
void TestFirmwareWidgets::pictureRect_data() {
    QTest::addColumn<QRect>("item");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("smaller picture at its own size, centred")
        << QRect(0, 0, 252, 210) << QSize(180, 160) << QRect(36, 25, 180, 160);
    QTest::newRow("wider: width clamped to button less 3, height kept")
        << QRect(0, 0, 200, 100) << QSize(300, 50) << QRect(2, 25, 197, 50);
    QTest::newRow("larger on both axes: squeezed on each")
        << QRect(10, 20, 100, 80) << QSize(500, 400) << QRect(12, 22, 97, 77);
    QTest::newRow("odd sizes truncate the halves")
        << QRect(0, 0, 11, 11) << QSize(5, 3) << QRect(3, 4, 5, 3);
    QTest::newRow("button under 3 pixels draws nothing")
        << QRect(0, 0, 2, 2) << QSize(5, 5) << QRect(1, 1, 0, 0);
}

void TestFirmwareWidgets::pictureRect() {
    QFETCH(QRect, item);
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    QCOMPARE(CPictureButton::pictureRect(item, picture), expected);
}

void TestFirmwareWidgets::pictureButtonClampsAndCentres() {
    TestEnvironment env;
    // A 300 by 50 red bitmap placed where the button looks for its file.
    env.writeFile(QStringLiteral("PLogo.bmp"), BmpFixture::solid(300, 50, kRed).bytes());
    CPictureButton button(env.mainPath());
    button.setFileName(QStringLiteral("PLogo.bmp"));
    button.resize(200, 100);

    // grab() paints the button, and the picture is loaded during that paint.
    const QImage shot = button.grab().toImage();
    QVERIFY(button.isPictureLoaded());
    QCOMPARE(button.pictureSize(), QSize(300, 50));
    // Drawn at (2, 25), 197 x 50: squeezed across, its own height, in the middle.
    QCOMPARE(shot.pixel(2, 25), kRed);
    // (198, 74) is the last pixel of the 197 by 50 area; the next three checks sit just left of
    // it, just above it and just below it.
    QCOMPARE(shot.pixel(198, 74), kRed);
    QCOMPARE(shot.pixel(1, 25), kGrey);
    QCOMPARE(shot.pixel(199 - 1, 25 - 1), kGrey);
    QCOMPARE(shot.pixel(100, 75), kGrey);
    QCOMPARE(qGray(shot.pixel(0, 0)), 0);  // the frame's outline
}

// The file is read at paint time, not when it is named: the same button, grabbed after each change
// on disk, shows what is there at that moment.
void TestFirmwareWidgets::pictureButtonReloadsAtEveryPaint() {
    TestEnvironment env;
    CPictureButton button(env.mainPath());
    button.setFileName(QStringLiteral("KLogo.bmp"));
    button.resize(60, 60);

    // No file: the grey frame alone.
    QImage shot = button.grab().toImage();
    QVERIFY(!button.isPictureLoaded());
    QCOMPARE(button.pictureSize(), QSize(0, 0));
    QCOMPARE(shot.pixel(30, 30), kGrey);

    env.writeFile(QStringLiteral("KLogo.bmp"), BmpFixture::solid(10, 10, kRed).bytes());
    shot = button.grab().toImage();
    QVERIFY(button.isPictureLoaded());
    QCOMPARE(shot.pixel(30, 30), kRed);

    // A broken replacement: nothing is drawn, not even the picture loaded before.
    env.writeFile(QStringLiteral("KLogo.bmp"), "BM");
    shot = button.grab().toImage();
    // A failed load also clears the loaded flag.
    QVERIFY(!button.isPictureLoaded());
    QCOMPARE(shot.pixel(30, 30), kGrey);
}

void TestFirmwareWidgets::messageWrapsCentredBelowTop() {
    CMessageButton panel;
    panel.resize(320, 120);
    // A white background, so only the text counts as dark in darkArea.
    panel.setStyleSheet(QStringLiteral("background: white"));
    const QFont font = CMessageButton::messageFont();
    QCOMPARE(font.pixelSize(), 16);
    QCOMPARE(font.weight(), QFont::DemiBold);
    QCOMPARE(font.styleHint(), QFont::Serif);

    panel.setMessage(
        QStringLiteral("Model : TD-521 CMDB\r\nPort : LPT1\r\n"
                       "Press Browse to search for the Firmware File\r\n"));
    const QRect area = darkArea(panel.grab().toImage());
    QVERIFY(!area.isEmpty());
    // At least 5 pixels stay clear above the first line.
    QVERIFY2(area.top() >= 5, qPrintable(QString::number(area.top())));
    // Three lines at least (the long one wraps), none wider than the panel.
    QVERIFY(area.height() > 2 * QFontMetrics(font).height());
    QVERIFY(area.left() >= 0 && area.right() < 320);
    // Centred: the widest line leaves the same room on both sides, give or take a pixel or two.
    QVERIFY2(qAbs(area.left() - (319 - area.right())) <= 3,
             qPrintable(QStringLiteral("%1 %2").arg(area.left()).arg(area.right())));

    panel.setMessage(QStringLiteral("Word"));
    const QRect one = darkArea(panel.grab().toImage());
    // One short word fits on a single line, so its ink is shorter than one line height.
    QVERIFY(one.height() < QFontMetrics(font).height());
    QVERIFY(qAbs(one.left() - (319 - one.right())) <= 3);
}

void TestFirmwareWidgets::progressDialog() {
    CProgressDlg dialog(QStringLiteral("COM2"));
    // The dialog is visible as soon as it is constructed, with an empty title and the port name as
    // its text.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(dialog.text(), QStringLiteral("COM2"));
    QStringList texts;
    // There are exactly three labels: the port name and the two ends of the scale.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts += label->text();
    }
    texts.sort();
    QCOMPARE(texts, (QStringList{"0 %", "100 %", "COM2"}));
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(dialog.position(), 0);

    // Driven through its DownloadProgress base, where SetProgress sets the bar value.
    DownloadProgress& progress = dialog;
    progress.SetProgress(42);
    QCOMPARE(bar->value(), 42);

    // Pumping delivers what is queued and returns at once.
    bool delivered = false;
    // A zero-timeout timer is posted to the event queue, so only processing events can run it.
    QTimer::singleShot(0, &dialog, [&delivered] { delivered = true; });
    QElapsedTimer clock;
    clock.start();
    // One pump runs the queued timer; the clock checks that both pumps together return within a
    // second.
    progress.PumpProgress();
    QVERIFY(delivered);
    progress.PumpProgress();  // nothing queued: still no wait
    QVERIFY(clock.elapsed() < 1000);
}

void TestFirmwareWidgets::progressDialogStaysUntilDestroyed() {
    auto* dialog = new CProgressDlg(QStringLiteral("LPT2"));
    // reject() and close() both leave the dialog open, with close() returning false; only delete
    // removes it, and cleanup then finds no visible window.
    dialog->reject();
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    delete dialog;
}

void TestFirmwareWidgets::devicePictures() {
    const QPixmap printer = devicePicture(IDB_PRINTER_PICTURE);
    const QPixmap keyboard = devicePicture(IDB_KEYBOARD_PICTURE);
    QCOMPARE(printer.size(), QSize(180, 160));
    QCOMPARE(keyboard.size(), QSize(180, 187));
    // devicePictureSize matches the size of the pixmap for the same id.
    QCOMPARE(devicePictureSize(IDB_KEYBOARD_PICTURE), QSize(180, 187));
    // Drawn, not blank: the artwork covers the picture's corner.
    QCOMPARE(printer.toImage().pixel(0, 0), kGrey);
    QVERIFY(printer.toImage().pixel(90, 100) != kGrey);
    // An id with no picture gives a null pixmap and an empty size.
    QVERIFY(devicePicture(150).isNull());
    QVERIFY(devicePictureSize(150).isEmpty());
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestFirmwareWidgets)
#include "tst_firmwarewidgets.moc"
