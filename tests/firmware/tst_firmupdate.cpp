/*
 * Drives the CFirmUpdate page through real mouse clicks on controls found by id, then checks what
 * the page shows. This covers model names from a settings file or built-in ones, port lists,
 * device and language radios, the message panel, browsing for a firmware file, and whole or failed
 * updates. Each test gets a fresh FirmwareFixture with the standard media set and an installed
 * RecordingPrompter from init. cleanup removes these in reverse order and waits for every window
 * to close. The file chooser is swapped for a lambda that records each request and answers from a
 * queue, so browsing opens no dialog.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "FirmwareFixture.h"
#include "app/RecordingPrompter.h"
#include "firmware/CDownLoad.h"
#include "firmware/CFirmUpdate.h"
#include "firmware/CMessageButton.h"
#include "firmware/CProgressDlg.h"
#include "firmware/DownloadEventLog.h"
#include "model/PrinterModel.h"
#include "res/Texts.h"
#include "support/TestEnvironment.h"

namespace {

// Every model named "Name <index>", firmware stems "STEM<row>", captions and an About text.
QByteArray settingsFile(const QByteArray& logos) {
    // Each model gets the line its iniKey gives, followed by "Name " and its model number, so row
    // 0 reads "Name 0". Lines end in CRLF, and logos lands inside the Devices section.
    QByteArray ini = "[Models]\r\n";
    for (const ModelInfo& m : modelTable()) {
        ini += QByteArray(m.iniKey.data(), qsizetype(m.iniKey.size())) + "Name " +
               QByteArray::number(m.model) + "\r\n";
    }
    ini += "[Firmware]\r\nFWIM07-531022=T531B\r\nFWIM07-511021=T511A\r\n";
    ini += "[Devices]\r\nPrinter=Label Printer\r\nKeyboard=Key Pad\r\n" + logos;
    // The About test expects this Information line, framed by CRLF, as the dialog's text.
    ini += "[Information]\r\nSetwright test build\r\n[End]\r\n";
    return ini;
}

const QString kCompleted = QString::fromLatin1(Texts::kUpdateComplete);
const QString kFailed = QString::fromLatin1(Texts::kUpdateFailed);
const QString kWarning = QString::fromLatin1(Texts::kUpdateWarning);

}  // namespace

class TestFirmUpdate : public QObject {
    Q_OBJECT

private:
    FirmwareFixture* m_fx = nullptr;
    RecordingPrompter* m_prompter = nullptr;
    // Holds the installation of m_prompter; cleanup deletes it before the prompter it points to.
    ScopedPrompter* m_installedPrompter = nullptr;
    QList<FirmwareFileRequest> m_requests;
    QStringList m_answers;  // what the file chooser returns next; empty string: cancel

    void writeSettings(const QByteArray& logos = "PLOGO=1\r\nKLOGO=1\r\n") {
        QFile f(m_fx->mainPath() + QStringLiteral("Setwright.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(settingsFile(logos));
    }

    std::unique_ptr<CFirmUpdate> makePage() {
        auto page = std::make_unique<CFirmUpdate>(m_fx->mainPath());
        // Records each request and takes the next queued answer; an empty queue yields a null
        // string, which counts as cancel.
        page->setFileChooser([this](const FirmwareFileRequest& request) {
            m_requests.append(request);
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
        // Shown so that visibility checks and mouse clicks behave as they do on screen.
        page->show();
        return page;
    }

    static QListWidget* list(CFirmUpdate& page, int id) {
        return qobject_cast<QListWidget*>(page.control(id));
    }
    static QRadioButton* radio(CFirmUpdate& page, int id) {
        return qobject_cast<QRadioButton*>(page.control(id));
    }
    static QString label(CFirmUpdate& page, int id) {
        return qobject_cast<QLabel*>(page.control(id))->text();
    }
    static QString panel(CFirmUpdate& page) {
        return qobject_cast<CMessageButton*>(page.control(1059))->message();
    }
    static bool updateEnabled(CFirmUpdate& page) { return page.control(1028)->isEnabled(); }
    static QList<bool> languagesEnabled(CFirmUpdate& page) {
        return {radio(page, 1110)->isEnabled(), radio(page, 1111)->isEnabled(),
                radio(page, 1112)->isEnabled()};
    }
    // Clicks the centre of the row's item in the viewport, so selection signals fire as for a
    // user. Tests pass model values as rows, relying on the list holding the models in that order.
    static void clickModel(CFirmUpdate& page, int row) {
        QListWidget* models = list(page, 1024);
        QTest::mouseClick(models->viewport(), Qt::LeftButton, {},
                          models->visualItemRect(models->item(row)).center());
    }
    // Clicks the radio's indicator: a radio stretched by the layout ignores clicks at its centre.
    static void clickRadio(QRadioButton* r) {
        QStyleOptionButton option;
        // initFrom copies the radio's rectangle and state, which the style needs in order to place
        // the indicator.
        option.initFrom(r);
        const QRect indicator =
            r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, r);
        QTest::mouseClick(r, Qt::LeftButton, {}, indicator.center());
    }
    static void clickRow(QListWidget* l, int row) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }

    // Browses and accepts `file`.
    void browse(CFirmUpdate& page, const QString& file) {
        // The answer has to be queued before the click, because the chooser is called while the
        // Browse click is handled.
        m_answers.append(file);
        QTest::mouseClick(qobject_cast<QPushButton*>(page.control(1044)), Qt::LeftButton);
    }

private slots:
    void initTestCase() { nameTestApplication(); }
    void init() {
        m_fx = new FirmwareFixture;
        // Every test starts from the standard set, including a 101-byte fw.bin.
        m_fx->writeStandardSet();
        m_prompter = new RecordingPrompter;
        m_installedPrompter = new ScopedPrompter(m_prompter);
        m_requests.clear();
        m_answers.clear();
    }
    void cleanup() {
        delete m_installedPrompter;
        delete m_prompter;
        delete m_fx;
        // Pages die at the end of each test; QTRY_VERIFY waits until no top-level widget is left,
        // so no window carries into the next test.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void initialisationWithSettingsFile() {
        writeSettings();
        auto page = makePage();
        QListWidget* models = list(*page, 1024);
        QCOMPARE(models->count(), kModelCount);
        QCOMPARE(models->item(0)->text(), QStringLiteral("Name 0"));
        QCOMPARE(models->currentRow(), 0);
        QCOMPARE(list(*page, 1117)->currentItem()->text(), QStringLiteral("LPT1"));
        QVERIFY(list(*page, 1117)->isVisible());
        QVERIFY(!list(*page, 1118)->isVisible());
        QVERIFY(radio(*page, 1104)->isChecked());
        QCOMPARE(radio(*page, 1104)->text(), QStringLiteral("Label Printer"));
        QCOMPARE(radio(*page, 1105)->text(), QStringLiteral("Key Pad"));
        QVERIFY(radio(*page, 1110)->isChecked());
        QCOMPARE(panel(*page), QStringLiteral("Model : Name 0 CMDA\r\nPort : LPT1\r\nPress Browse "
                                              "to search for the Firmware File\r\n"));
        QCOMPARE(label(*page, 1137), QStringLiteral("Support Ver."));
        QCOMPARE(label(*page, 1115), QStringLiteral("Firmware File"));
        QVERIFY(!updateEnabled(*page));
        // Both logo values given: the pictures of the installation folder.
        QVERIFY(page->control(1051)->isVisible());
        QVERIFY(!page->control(1050)->isVisible());
        QVERIFY(!page->control(1049)->isVisible());
    }

    void initialisationWithoutSettingsFile() {
        auto page = makePage();
        QListWidget* models = list(*page, 1024);
        QStringList names;
        for (int i = 0; i < models->count(); ++i) {
            names << models->item(i)->text();
        }
        // Without a settings file the built-in names are listed, the device radios keep their own
        // texts, and the built-in pictures (1049) are shown.
        QCOMPARE(names, QStringList({"TD-511", "TD-512", "TD-513", "TD-521", "TD-521ZL", "TD-531",
                                     "HV-7100 (HV-7100+)", "HV-7200 (HV-7200+)",
                                     "HV-7300 (HV-7300+)", "WB-8600", "KR-440", "KR-660"}));
        QCOMPARE(radio(*page, 1104)->text(), QStringLiteral("Printer"));
        QCOMPARE(radio(*page, 1105)->text(), QStringLiteral("TalonPad"));
        QVERIFY(page->control(1049)->isVisible());
        QVERIFY(!page->control(1051)->isVisible());

        // Each built-in name stands for its model: KR-660 sets its model kind and languages.
        clickModel(*page, 11);
        QCOMPARE(page->modelKind(), int(MODEL_KR660));
        clickModel(*page, 1);
        QCOMPARE(page->modelKind(), int(MODEL_TD512));
        QCOMPARE(page->firmLanguage(), int(LANG_CMDB));
        // The model on row 1 allows only the second language, and it becomes the chosen one.
        QCOMPARE(languagesEnabled(*page), QList<bool>({false, true, false}));
    }

    void dependLanguage_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<int>("language");
        // Each row gives the enabled state of the three language radios and the language index the
        // page settles on.
        const QList<bool> ab{true, true, false};
        QTest::newRow("TD-511") << int(MODEL_TD511) << ab << 0;
        QTest::newRow("TD-512") << int(MODEL_TD512) << QList<bool>{false, true, false} << 1;
        QTest::newRow("TD-513") << int(MODEL_TD513) << ab << 0;
        QTest::newRow("TD-521") << int(MODEL_TD521) << ab << 0;
        QTest::newRow("TD-521ZL") << int(MODEL_TD521ZL) << QList<bool>{false, false, true} << 2;
        QTest::newRow("TD-531") << int(MODEL_TD531) << ab << 0;
        QTest::newRow("HV-7100") << int(MODEL_HV7100) << ab << 0;
        QTest::newRow("HV-7200") << int(MODEL_HV7200) << QList<bool>{true, true, true} << 0;
        QTest::newRow("HV-7200ZL") << int(MODEL_HV7200ZL) << QList<bool>{false, false, true} << 2;
        QTest::newRow("HV-7300") << int(MODEL_HV7300) << ab << 0;
        QTest::newRow("WB-8600") << int(MODEL_WB8600) << QList<bool>{true, false, false} << 0;
        QTest::newRow("KR-440") << int(MODEL_KR440) << ab << 0;
        QTest::newRow("KR-660") << int(MODEL_KR660) << ab << 0;
    }
    void dependLanguage() {
        QFETCH(int, model);
        QFETCH(QList<bool>, enabled);
        QFETCH(int, language);
        writeSettings();
        auto page = makePage();
        clickModel(*page, model == 0 ? 1 : 0);  // start elsewhere, so the click is a change
        clickModel(*page, model);
        QCOMPARE(page->modelKind(), model);
        QCOMPARE(languagesEnabled(*page), enabled);
        QCOMPARE(page->firmLanguage(), language);
        QVERIFY(radio(*page, 1110 + language)->isChecked());
        // The support label must match supportVersion for the chosen model and language, and no
        // prompt may appear.
        QCOMPARE(label(*page, 1137), page->supportVersion());
        QVERIFY(m_prompter->messages().isEmpty());
    }

    // A name listed twice means the lower model.
    void duplicateNameSelectsLowerModel() {
        QByteArray ini = settingsFile("");
        // Row 3's name becomes row 1's. The text replaced depends on the fourth model's iniKey,
        // and replace changes nothing if that text is absent.
        ini.replace("MD07-52102=Name 3", "MD07-52102=Name 1");
        QFile f(m_fx->mainPath() + QStringLiteral("Setwright.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        auto page = makePage();
        clickModel(*page, 3);
        QCOMPARE(page->modelKind(), int(MODEL_TD512));
    }

    void portDigitUpdate() {
        writeSettings();
        auto page = makePage();
        // Row 1 of the LPT list gives port selection 1, and the panel's port line then reads LPT2.
        clickRow(list(*page, 1117), 1);
        QCOMPARE(page->portSel(), 1);
        QCOMPARE(panel(*page), QStringLiteral("Model : Name 0 CMDA\r\nPort : LPT2\r\nPress Browse "
                                              "to search for the Firmware File\r\n"));
        clickRow(list(*page, 1117), 0);
        QVERIFY(panel(*page).contains(QLatin1String("Port : LPT1\r\n")));
    }

    // Only the first "LPT" of the message changes.
    void portDigitChangesFirstOccurrenceOnly() {
        QByteArray ini = settingsFile("");
        // Model 0 is renamed so that the panel's first "LPT" sits in the model line. Choosing port
        // row 1 turns that one into LPT2 and leaves the port line at LPT1.
        ini.replace("Name 0", "LPT9 printer");
        QFile f(m_fx->mainPath() + QStringLiteral("Setwright.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        auto page = makePage();
        clickRow(list(*page, 1117), 1);
        QVERIFY2(panel(*page).startsWith(QLatin1String("Model : LPT2 printer CMDA\r\nPort : LPT1")),
                 qPrintable(panel(*page)));
    }

    // To the keyboard unit and back: the model selection comes back with its languages.
    void deviceSwitchAndBack() {
        writeSettings("PLOGO=\r\nKLOGO=1\r\n");
        auto page = makePage();
        clickModel(*page, MODEL_TD512);
        browse(*page, m_fx->media(QStringLiteral("fw.bin")));
        QVERIFY(updateEnabled(*page));

        // Switching to the keyboard unit clears the model selection and disables the model list
        // and every language. It also swaps the LPT list for the COM list and drops the chosen
        // file, so Update is disabled again.
        clickRadio(radio(*page, 1105));
        QCOMPARE(page->device(), int(DEVICE_KDU));
        QVERIFY(!page->control(1024)->isEnabled());
        QCOMPARE(languagesEnabled(*page), QList<bool>({false, false, false}));
        QCOMPARE(list(*page, 1024)->currentRow(), -1);
        QVERIFY(!list(*page, 1117)->isVisible());
        QVERIFY(list(*page, 1118)->isVisible());
        QVERIFY(!updateEnabled(*page));
        QCOMPARE(label(*page, 1115), QStringLiteral("Firmware File"));
        QCOMPARE(panel(*page), QStringLiteral("Model : Key Pad\r\nPort : COM1\r\nPress Browse to "
                                              "search for the Firmware File\r\n"));
        QVERIFY(page->control(1049)->isVisible());  // an empty PLOGO: built-in pictures

        clickRow(list(*page, 1118), 1);
        QCOMPARE(page->portSel(), 1);
        QVERIFY(panel(*page).contains(QLatin1String("Port : COM2\r\n")));
        // A second click on the chosen device changes nothing.
        clickRadio(radio(*page, 1105));
        QCOMPARE(page->portSel(), 1);

        // Back on the printer, the earlier model row and its languages return. The port selection
        // resets to 0, and the file must be chosen again.
        clickRadio(radio(*page, 1104));
        QCOMPARE(page->device(), int(DEVICE_PRINTER));
        QCOMPARE(list(*page, 1024)->currentRow(), int(MODEL_TD512));
        QVERIFY(page->control(1024)->isEnabled());
        QCOMPARE(languagesEnabled(*page), QList<bool>({false, true, false}));
        QCOMPARE(page->modelKind(), int(MODEL_TD512));
        QCOMPARE(page->portSel(), 0);
        QCOMPARE(panel(*page), QStringLiteral("Model : Name 1 CMDB\r\nPort : LPT1\r\nPress Browse "
                                              "to search for the Firmware File\r\n"));
        QVERIFY(!updateEnabled(*page));
    }

    void browseAcceptAndCancel() {
        writeSettings();
        auto page = makePage();
        clickModel(*page, MODEL_TD531);
        clickRadio(radio(*page, 1111));
        QVERIFY(!updateEnabled(*page));

        // The 0-byte file is then overwritten with a version string, which the panel shows once
        // the file is browsed.
        const QString file = m_fx->writeMedia(QStringLiteral("fw.bin"), 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("xxFirmware Version: 1.23 build 7");
        f.close();
        browse(*page, file);
        QCOMPARE(m_requests.size(), 1);
        // T531B is a stem from the settings file's Firmware section.
        QCOMPARE(m_requests[0].proposedName, QStringLiteral("T531B.bin"));
        // The filter uses the "|"-separated form ending in "||"; CDownLoad::nameFilter turns it
        // into the Qt form with the pattern in parentheses.
        QCOMPARE(m_requests[0].filter, QStringLiteral("Firmware File(*.bin) | T531B*.bin||"));
        QCOMPARE(CDownLoad::nameFilter(m_requests[0].filter),
                 QStringLiteral("Firmware File(*.bin) (T531B*.bin)"));
        QCOMPARE(m_requests[0].folder, m_fx->mainPath() + QStringLiteral("Firmware"));
        QCOMPARE(label(*page, 1115), file);
        QVERIFY(updateEnabled(*page));
        QCOMPARE(panel(*page), QStringLiteral("Model : Name 5 CMDB\r\nPort : LPT1\r\nFirmware "
                                              "Version : Version: 1.23\r\n"));
        // The loader is the installation folder's Firmware/531.ABS, written by writeStandardSet.
        QCOMPARE(page->loaderFile(), m_fx->mainPath() + QStringLiteral("/Firmware/531.ABS"));

        // Cancelling keeps the file shown, and the one a download would send.
        browse(*page, QString());
        QCOMPARE(label(*page, 1115), file);
        QVERIFY(updateEnabled(*page));
        QCOMPARE(page->chosenFile(), file);
        QCOMPARE(page->firmFile(), file);

        // A file that cannot be read: said so, the earlier choice stays.
        browse(*page, m_fx->media(QStringLiteral("gone.bin")));
        QCOMPARE(m_prompter->messages().size(), 1);
        QCOMPARE(label(*page, 1115), file);
        QVERIFY(updateEnabled(*page));

        // A language change wants a new choice.
        clickRadio(radio(*page, 1110));
        QVERIFY(!updateEnabled(*page));
        QCOMPARE(label(*page, 1115), QStringLiteral("Firmware File"));
        QCOMPARE(label(*page, 1137), QStringLiteral("Later than Ver. N3A1-2.13"));
    }

    void browseForTheKeyboardUnit() {
        auto page = makePage();
        clickRadio(radio(*page, 1105));
        // Cancelling still records the request, so the keyboard unit's proposed name and filter
        // can be checked; with no file chosen, Update stays disabled.
        browse(*page, QString());
        QCOMPARE(m_requests.last().proposedName, QStringLiteral("KDU.bin"));
        QCOMPARE(m_requests.last().filter, QStringLiteral("Firmware File(*.bin) | KDU*.bin||"));
        QCOMPARE(page->loaderFile(), m_fx->mainPath() + QStringLiteral("/Firmware/Loader.abs"));
        QVERIFY(!updateEnabled(*page));
    }

    // A whole Update through the event log: the warning, every port call and wait of the
    // download, then the final message. Progress goes to the real, modal dialog.
    void fullUpdate_data() {
        QTest::addColumn<bool>("kdu");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("port");
        QTest::newRow("TD-531 CMDB on LPT1") << false << "printer-whole-lpt1.events"
                                             << "LPT1";
        QTest::newRow("keyboard unit on COM2") << true << "kdu-com2.events"
                                               << "COM2";
    }
    void fullUpdate() {
        QFETCH(bool, kdu);
        QFETCH(QString, golden);
        QFETCH(QString, port);
        writeSettings();
        auto page = makePage();
        if (kdu) {
            clickRadio(radio(*page, 1105));
            clickRow(list(*page, 1118), 1);
        } else {
            clickModel(*page, MODEL_TD531);
            clickRadio(radio(*page, 1111));
        }
        browse(*page, m_fx->media(QStringLiteral("fw.bin")));

        // The log stands in for port library, prompter and waiter for the rest of the test, so
        // every port call, wait and message lands in one event list.
        DownloadEventLog log;
        const ScopedPortLibrary ports(&log);
        const ScopedPrompter prompts(&log);
        page->setDownloadWaiter(&log);
        bool modalProgress = false;
        QString progressText;
        int secondUpdates = 0;
        // The hook runs on each wait. When its argument is 1, it checks that the modal widget is
        // the progress dialog showing the port name, and that a second OnUpdate during the
        // download adds no events.
        log.setWaitHook([&](int n) {
            if (n == 1) {
                QWidget* modal = QApplication::activeModalWidget();
                auto* progress = qobject_cast<CProgressDlg*>(modal);
                modalProgress = progress != nullptr;
                progressText = progress ? progress->text() : QString();
                const qsizetype before = log.events().size();
                page->OnUpdate();  // a second download cannot start
                secondUpdates += int(log.events().size() - before);
                QVERIFY(page->isDownloading());
            }
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(page->control(1028)), Qt::LeftButton);

        // Expected: the warning, then the golden download without its dialog, progress, pump and
        // result lines, then the completion message in its escaped form.
        QStringList expected{QStringLiteral("message ") + kWarning};
        for (const QString& e : goldenEvents(golden)) {
            if (!e.startsWith(QLatin1String("dialog")) &&
                !e.startsWith(QLatin1String("progress")) && e != QLatin1String("pump") &&
                !e.startsWith(QLatin1String("result"))) {
                expected << e;
            }
        }
        expected << QStringLiteral("message ") + DownloadEventLog::escaped(kCompleted);
        QCOMPARE(log.events(), expected);
        QVERIFY(modalProgress);
        QCOMPARE(progressText, port);
        QCOMPARE(secondUpdates, 0);
        // After the run the page is idle, Update is enabled again, and no modal dialog is left
        // open.
        QVERIFY(!page->isDownloading());
        QVERIFY(updateEnabled(*page));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void failedUpdate() {
        writeSettings();
        auto page = makePage();
        clickRadio(radio(*page, 1105));
        browse(*page, m_fx->media(QStringLiteral("fw.bin")));
        RecordingPortLibrary ports;
        // failWrite(2) makes the second write fail. The prompter must record the warning and then
        // the failure message, and the port must still be closed.
        ports.failWrite(2);
        const ScopedPortLibrary installed(&ports);
        DownloadEventLog waits;
        // Waits are recorded in a separate log instead of going to the page's own waiter.
        page->setDownloadWaiter(&waits);
        QTest::mouseClick(qobject_cast<QPushButton*>(page->control(1028)), Qt::LeftButton);
        QCOMPARE(m_prompter->messages(), QStringList({kWarning, kFailed}));
        QCOMPARE(ports.callTexts().last(), QStringLiteral("close()"));
        QVERIFY(updateEnabled(*page));
    }

    void aboutShowsTheInformationText() {
        writeSettings();
        auto page = makePage();
        QString shown;
        QTimer poll;
        // The About click blocks inside the modal dialog, so a 10 ms timer polls for it, reads its
        // "messageText" label and accepts it, letting the click return.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = about->findChild<QLabel*>(QStringLiteral("messageText"))->text();
                about->accept();
            }
        });
        poll.start(10);
        QTest::mouseClick(qobject_cast<QPushButton*>(page->control(57664)), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("\r\nSetwright test build\r\n"));
    }
};

// QTEST_MAIN creates a full QApplication, which the page's widgets need.
QTEST_MAIN(TestFirmUpdate)
#include "tst_firmupdate.moc"
