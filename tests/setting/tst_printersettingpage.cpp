/*
 * Drives the printer settings page through its widgets, as an operator would. The Page helper
 * builds a CPrinterSetting in its own window, with a TestEnvironment for its settings and a
 * RecordingPrompter that records messages and answers questions. Tests click check-box and radio
 * indicators, type into the value box, and answer modal dialogs through whenModal, which they arm
 * before the click that opens the dialog. The checks read both the widgets, found by object name
 * or control id, and the PrinterSettings behind them, so screen and stored state must agree.
 * Sending goes through a RecordingPortLibrary whose recorded bytes are compared with what
 * CPrinterCommand builds.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/CSetwrightApp.h"
#include "app/CSetwrightSheet.h"
#include "app/Clock.h"
#include "app/MessageBoxPrompter.h"
#include "app/RecordingPrompter.h"
#include "command/CPrinterCommand.h"
#include "port/RecordingPortLibrary.h"
#include "setting/CPrinterSetting.h"
#include "setting/CSelectList.h"
#include "setting/CSelectPrinter.h"
#include "setting/CSerialSetting.h"
#include "setting/PreviewButton.h"
#include "support/ByteNotation.h"
#include "support/TestEnvironment.h"

namespace {

// Clicks the indicator of a check box or radio button: a button stretched by its layout ignores a
// click on its centre.
void clickIndicator(QAbstractButton* button) {
    // initFrom copies the button's state and rectangle, so the style computes the same indicator
    // position it draws.
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // Radio buttons and check boxes use different indicator sub-elements, and their position
    // depends on the style.
    const QRect r = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    // Clicking the centre of the indicator rectangle hits the box itself, however wide the layout
    // made the button.
    QTest::mouseClick(button, Qt::LeftButton, {}, r.center());
}

// Runs `answer` on the next modal dialog as soon as it is open.
void whenModal(std::function<void(QDialog*)> answer) {
    // The timer has no parent; once it has answered, it deletes itself with deleteLater.
    auto* timer = new QTimer;
    // The click that opens a dialog blocks inside the dialog's own event loop until the dialog
    // closes. This timer fires inside that loop every 5 ms until the dialog is there.
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // Nothing happens until a QDialog is the active modal widget; until then the timer keeps
        // firing.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // The timer stops before the answer runs, so the answer runs exactly once even if it
            // closes the dialog and more events are processed.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

// A page in its own window, active, with a recording prompter and its own settings store.
struct Page {
    // The constructor body runs after every member is built, so the settings file is written
    // before the page reads it. An empty argument keeps the environment's default settings.
    explicit Page(const QByteArray& settingsFile = {}) {
        if (!settingsFile.isEmpty()) {
            env.writeSettingsFile(settingsFile);
        }
        // The page is declared last, so it is destroyed first, before the prompter scope and the
        // environment it uses.
        page = std::make_unique<CPrinterSetting>(env.mainPath());
        page->show();
        // Showing the page does not make it active at once. Tests that need the focus still wait
        // with qWaitForWindowActive.
        page->activateWindow();
    }

    template <typename W = QWidget>
    W* at(int id) const {
        // The result is null when the control is not a W.
        return qobject_cast<W*>(page->control(id));
    }
    QCheckBox* option(int n) const {
        // The option check boxes are named optionCheck1 to optionCheck20, by option number.
        return page->findChild<QCheckBox*>(QStringLiteral("optionCheck%1").arg(n));
    }
    QLineEdit* valueEdit() const {
        return page->findChild<QLineEdit*>(QStringLiteral("valueEdit"));
    }
    QRadioButton* radio(const char* name) const {
        return page->findChild<QRadioButton*>(QString::fromLatin1(name));
    }
    QRadioButton* choice(int i) const {
        return page->findChild<QRadioButton*>(QStringLiteral("choiceRadio%1").arg(i));
    }
    QPushButton* button(const char* name) const {
        return page->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // This returns the picture id of the page's PreviewButton.
    int preview() const { return page->findChild<PreviewButton*>()->picture(); }
    PrinterSettings& s() const { return page->settings(); }

    // Types `text` into the value box, replacing what it held.
    void type(const QString& text) const {
        QLineEdit* e = valueEdit();
        QTest::mouseClick(e, Qt::LeftButton);
        // Ctrl+A selects everything and Backspace clears it, so the typed text replaces the old
        // content instead of joining it.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Moves the focus out of the value box with the Tab key.
    void leaveBox() const { QTest::keyClick(valueEdit(), Qt::Key_Tab); }

    TestEnvironment env;
    RecordingPrompter prompter;
    // The scope installs the prompter for the page's lifetime. It is declared after the prompter,
    // so it is removed before the prompter is destroyed.
    ScopedPrompter scope{&prompter};
    std::unique_ptr<CPrinterSetting> page;
};

// The text "1,3,4" becomes {1, 3, 4}, and an empty text gives an empty list, so a model that lacks
// a language offers no option in it.
QList<int> parseOptions(const QString& text) {
    QList<int> list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        list << part.trimmed().toInt();
    }
    return list;
}

const QString kEnterInteger = QStringLiteral("Please enter an integer.");

// A prompter whose message box takes the focus away, as a real one does.
class FocusTakingPrompter final : public Prompter {
public:
    explicit FocusTakingPrompter(QWidget* taker) : m_taker(taker) {}
    void showMessage(const QString& text) override {
        messages << text;
        // Moving the focus while the message is shown makes the page's focus-out handling run in
        // the middle of a commit, as it does with a real message box.
        m_taker->setFocus(Qt::TabFocusReason);
    }
    // Every question is answered No.
    bool askYesNo(const QString&) override { return false; }
    QStringList messages;

private:
    QWidget* m_taker;
};

}  // namespace

class TestPrinterSettingPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void initialPage();
    void availability_data();
    void availability();
    void panelStates();
    void captions_data();
    void captions();
    void commitValue_data();
    void commitValue();
    void notAnInteger_data();
    void notAnInteger();
    void windowActivationDoesNotCommit();
    void clickAfterFailedCommitDoesNothing();
    void enterCommitsWithoutReentry();
    void realMessageBoxGivesTheFocusBack();
    void unitSwitchConvertsNothing();
    void hv7100CuttingLimits();
    void bigGapCaptionsFollowUnit();
    void choices();
    void controlCodePreviewFollowsChoice();
    void dateTime();
    void controlState();
    void reset_data();
    void reset();
    void modelDialog_data();
    void modelDialog();
    void languageDialog_data();
    void languageDialog();
    void interfaceDialog();
    void serialDialog_data();
    void serialDialog();
    void selectPrinterDialog();
    void selectLists();
    void send_data();
    void send();
    void keyboard();
    void screenshot();
};

void TestPrinterSettingPage::initTestCase() {
    nameTestApplication();
}

void TestPrinterSettingPage::cleanup() {
    // Dialogs live only while their handler runs; nothing may be left behind.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPrinterSettingPage::initialPage() {
    Page p;
    // The page must be active before focus, visibility and labels are checked.
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    QCOMPARE(p.at<QLabel>(1000)->text(), QStringLiteral("TD-511"));
    QCOMPARE(p.at<QLabel>(1001)->text(), QStringLiteral("CMDA"));
    QCOMPARE(p.at<QLabel>(1017)->text(), QStringLiteral("LPT1"));
    QCOMPARE(p.at<QLabel>(1018)->text(), QStringLiteral("9600, N, 8, 1, p"));
    // The protocol text is hidden while the interface is LPT1.
    QVERIFY(p.at(1018)->isHidden());
    QVERIFY(!p.at(1031)->isEnabled());
    QCOMPARE(p.at<QLabel>(1048)->text(), QStringLiteral("0.1 inch"));
    // Before any option is chosen, a single blank stands between the quotes. After a model or
    // language change it becomes empty, as later tests show.
    QCOMPARE(p.at<QGroupBox>(1041)->title(), QStringLiteral("Comma&nd Setting for \" \""));
    QVERIFY(p.radio("unitInch10Radio")->isChecked());
    QVERIFY(p.radio("controlNormalRadio")->isChecked());
    QVERIFY(!p.button("sendButton")->isEnabled());
    QCOMPARE(p.preview(), 108);
    QVERIFY(p.s().m_bInitDone);
}

void TestPrinterSettingPage::availability_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<bool>("clearsOne");
    struct Row {
        int model;
        const char* name;
        const char* cmda;
        const char* cmdb;
        const char* cmdz;
        bool codes;
    };
    // Each row lists the options offered in CMDA, CMDB and CMDZ. An empty list means the model
    // lacks that language.
    const Row rows[] = {
        {MODEL_TD511, "TD511", "1,3,4,5,8,9,11,13,17", "1,3,5,7,8,12,13,17", "", true},
        {MODEL_TD512, "TD512", "", "1,3,5,7,8,12,13,17", "", false},
        {MODEL_TD513, "TD513", "1,2,3,4,7,8,9,13,17", "1,3,7,8,12,13,17", "", false},
        {MODEL_TD521, "TD521", "1,2,3,4,6,7,8,9,11,13,14,17", "1,3,7,8,12,13,14,17", "", true},
        {MODEL_TD521ZL, "TD521ZL", "", "", "1,3,7,8,13,14", false},
        {MODEL_TD531, "TD531", "1,2,3,4,6,8,9,11,13,17", "3,7,8,13,17", "", true},
        {MODEL_HV7100, "HV7100", "1,2,3,4,6,8,9,11,13,15,17", "3,7,8,12,13,15,17", "", true},
        {MODEL_HV7200, "HV7200", "1,3,4,7,8,9,10,15,17", "3,7,8,10,15,17", "1,3,7,8,10,13,14",
         false},
        {MODEL_HV7200ZL, "HV7200ZL", "", "", "1,3,7,8,10,13,14", false},
        {MODEL_HV7300, "HV7300", "1,3,4,7,8,9,10,11,15,17", "3,7,8,10,15,16,17", "", true},
        {MODEL_WB8600, "WB8600", "1,3,4,8,9,11,17", "", "", true},
        {MODEL_KR440, "KR440", "1,2,3,4,7,8,10,11,17,20", "3,7,8,10,13,17,18,19", "", true},
        {MODEL_KR660, "KR660", "1,2,3,4,7,8,10,11,17,20", "3,7,8,10,13,17,18,19", "", true},
    };
    const char* languages[] = {"CMDA", "CMDB", "CMDZ"};
    for (const Row& r : rows) {
        const char* cells[] = {r.cmda, r.cmdb, r.cmdz};
        for (int language = 0; language < 3; ++language) {
            // These are the model and language pairs where ApplyAvailability unticks option 1 even
            // though option 1 is offered.
            const bool clearsOne =
                (r.model == MODEL_HV7100 && language == LANG_CMDA) ||
                (r.model == MODEL_HV7200 && (language == LANG_CMDA || language == LANG_CMDZ));
            QTest::addRow("%s %s", r.name, languages[language])
                << r.model << language << QString::fromLatin1(cells[language])
                << (r.codes && language == LANG_CMDA) << clearsOne;
        }
    }
}

void TestPrinterSettingPage::availability() {
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(QString, offered);
    QFETCH(bool, codes);
    QFETCH(bool, clearsOne);
    Page p;
    PrinterSettings& s = p.s();
    s.m_nModel = model;
    s.m_nLanguage = language;
    // Every tick is set and Alt1 chosen first, so the test can see what ApplyAvailability clears.
    s.m_bOption.fill(true);
    s.m_bOptionCheck.fill(true);
    s.m_nControlCode = CTRL_ALT1;
    p.page->ApplyAvailability();

    const QList<int> on = parseOptions(offered);
    for (int n = 1; n <= 20; ++n) {
        const bool enabled = on.contains(n);
        // A tick survives only on an offered option, except option 1 on the clearsOne rows.
        const bool stillTicked = enabled && !(n == 1 && clearsOne);
        QCOMPARE(p.option(n)->isEnabled(), enabled);
        QCOMPARE(s.m_bOption[n - 1], stillTicked);
        QCOMPARE(p.option(n)->isChecked(), stillTicked);
    }
    for (const char* name : {"controlNormalRadio", "controlAlt1Radio", "controlAlt2Radio"}) {
        QCOMPARE(p.radio(name)->isEnabled(), codes);
    }
    // Whatever the row, the control-code set returns to Normal.
    QCOMPARE(s.m_nControlCode, int(CTRL_NORMAL));
    QVERIFY(p.radio("controlNormalRadio")->isChecked());
}

void TestPrinterSettingPage::panelStates() {
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    // isVisible needs the window on screen, which is why the test waits for activation first.
    auto visible = [&p](int id) { return p.at(id)->isVisible(); };
    // No option: only the empty description and remark, the caption and the empty picture.
    QVERIFY(visible(1045) && visible(1055) && visible(1058));
    QVERIFY(p.at<QLabel>(1045)->text().isEmpty());
    QVERIFY(!visible(1046) && !visible(1047) && !visible(1072) && !visible(1007));

    // Ticking an option also makes it current, which shows its value input and texts.
    clickIndicator(p.option(1));
    QCOMPARE(p.s().m_nCurOption, 1);
    QVERIFY(p.s().m_bOption[0]);
    QVERIFY(visible(1046) && visible(1048) && visible(1053) && visible(1047));
    QVERIFY(p.valueEdit()->isEnabled());
    QVERIFY(!visible(1072) && !visible(1007));
    QCOMPARE(p.at<QLabel>(1045)->text(), QStringLiteral("Label length setting."));
    QCOMPARE(p.at<QLabel>(1047)->text(), QStringLiteral("Label length:"));
    QCOMPARE(p.at<QLabel>(1055)->text(), QStringLiteral("Later than Ver. 2.29(6/13/00)"));
    // This is option 1's range on the default TD511 with CMDA, in 0.1 inch.
    QCOMPARE(p.at<QLabel>(1053)->text(), QStringLiteral("( 0 ~ 120 ) 0.1 inch"));
    QCOMPARE(p.preview(), 110);
    QVERIFY(p.button("sendButton")->isEnabled());

    // Unticking keeps the option current: greyed inputs, same texts, Send off.
    clickIndicator(p.option(1));
    QCOMPARE(p.s().m_nCurOption, 1);
    QVERIFY(!p.s().m_bOption[0]);
    QVERIFY(visible(1046) && !p.valueEdit()->isEnabled());
    QCOMPARE(p.at<QLabel>(1045)->text(), QStringLiteral("Label length setting."));
    QCOMPARE(p.preview(), 110);
    QVERIFY(!p.button("sendButton")->isEnabled());

    // A choice option shows just its own radios; the date-time option its picker.
    clickIndicator(p.option(13));
    // Option 13 has six levels, so only the first six of the eight choice radios show.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(p.choice(i)->isVisible(), i < 6);
    }
    QVERIFY(!visible(1046));
    clickIndicator(p.option(17));
    QVERIFY(visible(1007) && visible(1003) && visible(1004) && visible(1081) && visible(1082));
    QVERIFY(p.at(1007)->isEnabled());
    QVERIFY(!visible(1072) && !visible(1046));
}

void TestPrinterSettingPage::captions_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::newRow("option 1") << QList<int>{1} << "Comma&nd Setting for \"Label Length\"";
    // A later option's caption replaces the earlier one, and option 13 keeps its leading blank.
    QTest::newRow("option 13 after option 1")
        << QList<int>{1, 13} << "Comma&nd Setting for \" Sensor Setting\"";
}

void TestPrinterSettingPage::captions() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, caption);
    Page p;
    for (int n : clicks) {
        clickIndicator(p.option(n));
    }
    QCOMPARE(p.at<QGroupBox>(1041)->title(), caption);
}

void TestPrinterSettingPage::commitValue_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("unitRadio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("stored");  // 0.1 inch, mm, dots; empty when rejected
    QTest::addColumn<QString>("message");
    // A fresh page stores zeros, so a rejected value must leave all three units at 0.
    const QList<int> kept{0, 0, 0};
    // One typed number is stored in all three units. 100 mm at 203 dpi is stored as 39 tenths of
    // an inch, 100 mm and 792 dots.
    QTest::newRow("option 1, 100 mm at 203 dpi") << int(MODEL_TD511) << 0 << 1 << "unitMmRadio"
                                                 << "100" << QList<int>{39, 100, 792} << "";
    QTest::newRow("option 1, 800 pixel at 203 dpi")
        << int(MODEL_TD511) << 0 << 1 << "unitPixelRadio"
        << "800" << QList<int>{39, 99, 800} << "";
    // 40 tenths of an inch converts to 102 mm even though the mm limit is lower; the conversion
    // itself is not clamped.
    QTest::newRow("option 20, 40 (0.1 inch) stores 102 mm beyond the mm limit")
        << int(MODEL_KR440) << 0 << 20 << "unitInch10Radio"
        << "40" << QList<int>{40, 102, 812} << "";
    // Option 15 on HV7300 accepts negative values, and all three units are stored negative.
    QTest::newRow("option 15, -1 (0.1 inch)") << int(MODEL_HV7300) << 0 << 15 << "unitInch10Radio"
                                              << "-1" << QList<int>{-1, -3, -30} << "";
    // Blanks, a tab and a leading plus sign around the number are accepted.
    QTest::newRow("blanks, tab and a plus sign around the number")
        << int(MODEL_TD511) << 0 << 1 << "unitInch10Radio"
        << " +12\t" << QList<int>{12, 30, 244} << "";
    // The upper bound itself is accepted.
    QTest::newRow("upper limit itself") << int(MODEL_TD511) << 0 << 1 << "unitInch10Radio"
                                        << "120" << QList<int>{120, 305, 2436} << "";
    QTest::newRow("option 1, 121 on TD511 with CMDA")
        << int(MODEL_TD511) << 0 << 1 << "unitInch10Radio"
        << "121" << kept << "The range is 0 ~ 120 (0.1 inch).";
    // Limits depend on the language as well: option 1 on TD511 allows 140 with CMDB but only 120
    // with CMDA.
    QTest::newRow("option 1, 141 with CMDB") << int(MODEL_TD511) << 1 << 1 << "unitInch10Radio"
                                             << "141" << kept << "The range is 0 ~ 140 (0.1 inch).";
    QTest::newRow("option 7 at 300 dpi, 11 mm") << int(MODEL_HV7300) << 0 << 7 << "unitMmRadio"
                                                << "11" << kept << "The range is -10 ~ 10 (mm).";
    QTest::newRow("option 7 at 203 dpi, -128 pixel")
        << int(MODEL_TD513) << 0 << 7 << "unitPixelRadio"
        << "-128" << kept << "The range is -127 ~ 127 (pixel).";
}

void TestPrinterSettingPage::commitValue() {
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(int, n);
    QFETCH(QString, unitRadio);
    QFETCH(QString, text);
    QFETCH(QList<int>, stored);
    QFETCH(QString, message);
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    p.s().m_nModel = model;
    p.s().m_nLanguage = language;
    // The model and language are set directly, and ApplyAvailability then brings the check boxes
    // up to date.
    p.page->ApplyAvailability();
    clickIndicator(p.option(n));
    // The unit is chosen after the option and before typing, so the typed number is read in that
    // unit.
    clickIndicator(p.page->findChild<QRadioButton*>(unitRadio));
    p.type(text);
    p.leaveBox();

    const int i = n - 1;
    // The settings arrays are indexed by option number minus one.
    QCOMPARE((QList<int>{p.s().m_nValue[i], p.s().m_nValueMm[i], p.s().m_nValueDot[i]}), stored);
    if (message.isEmpty()) {
        QVERIFY(p.prompter.messages().isEmpty());
        QVERIFY(!p.valueEdit()->hasFocus());
    } else {
        QCOMPARE(p.prompter.messages(), QStringList{message});
        // On rejection the focus goes back to the box with the whole text selected, ready to be
        // typed over.
        QVERIFY(p.valueEdit()->hasFocus());
        QCOMPARE(p.valueEdit()->selectedText(), text);
    }
}

void TestPrinterSettingPage::notAnInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("decimal") << "1.5";
    QTest::newRow("trailing junk") << "12x";
    QTest::newRow("empty") << "";
    // "-0" and "+-3" are rejected just like letters.
    QTest::newRow("signed zero") << "-0";
    QTest::newRow("two signs") << "+-3";
}

void TestPrinterSettingPage::notAnInteger() {
    QFETCH(QString, text);
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    // Accepting 5 first gives a nonzero stored value that the rejected text must leave alone.
    clickIndicator(p.option(4));
    p.type(QStringLiteral("5"));
    p.leaveBox();
    QCOMPARE(p.s().m_nValue[3], 5);

    p.type(text);
    p.leaveBox();
    // The last accepted number stands; the operator is back in the box with the text selected.
    QCOMPARE(p.prompter.messages(), QStringList{kEnterInteger});
    QCOMPARE(p.s().m_nValue[3], 5);
    // The 5 stored in 0.1 inch is kept as 13 mm.
    QCOMPARE(p.s().m_nValueMm[3], 13);
    // m_nEditValue also stays at the last accepted number.
    QCOMPARE(p.s().m_nEditValue, 5);
    QVERIFY(p.valueEdit()->hasFocus());
    QCOMPARE(p.valueEdit()->text(), text);
    QCOMPARE(p.valueEdit()->selectedText(), text);
}

void TestPrinterSettingPage::windowActivationDoesNotCommit() {
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(1));
    p.type(QStringLiteral("999"));

    // Another window taking over is not a commit.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(p.prompter.messages().isEmpty());

    p.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    // Only the Tab after returning commits, and 999 is then rejected against the 0 to 120 range.
    p.valueEdit()->setFocus();
    p.leaveBox();
    QCOMPARE(p.prompter.messages(),
             QStringList{QStringLiteral("The range is 0 ~ 120 (0.1 inch).")});
    QCOMPARE(p.s().m_nValue[0], 0);
}

void TestPrinterSettingPage::clickAfterFailedCommitDoesNothing() {
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(1));
    p.type(QStringLiteral("500"));
    // This click takes the focus from the box, which commits 500; the commit fails.
    clickIndicator(p.option(3));

    // One message; the click that took the focus did not tick option 3 or switch the panel.
    QCOMPARE(p.prompter.messages(),
             QStringList{QStringLiteral("The range is 0 ~ 120 (0.1 inch).")});
    // The failed commit swallows the click, so option 3 is neither ticked nor made current.
    QVERIFY(!p.option(3)->isChecked());
    QVERIFY(!p.s().m_bOption[2]);
    QCOMPARE(p.s().m_nCurOption, 1);
    QVERIFY(p.valueEdit()->hasFocus());

    // A number within the limits is stored before the clicked control acts.
    p.type(QStringLiteral("40"));
    // This time the commit succeeds first, and the click then ticks option 3 and makes it current.
    clickIndicator(p.option(3));
    QCOMPARE(p.s().m_nValue[0], 40);
    QCOMPARE(p.s().m_nCurOption, 3);
    QVERIFY(p.s().m_bOption[2]);
    QCOMPARE(p.prompter.messages().size(), 1);
}

void TestPrinterSettingPage::enterCommitsWithoutReentry() {
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(1));
    p.type(QStringLiteral("40"));
    // Return commits without leaving the box.
    QTest::keyClick(p.valueEdit(), Qt::Key_Return);
    QCOMPARE(p.s().m_nValue[0], 40);
    QVERIFY(p.valueEdit()->hasFocus());

    // The message box takes the focus from the box while the commit runs: no second commit.
    FocusTakingPrompter taker(p.button("sendButton"));
    ScopedPrompter scope(&taker);
    p.type(QStringLiteral("130"));
    QTest::keyClick(p.valueEdit(), Qt::Key_Return);
    QCOMPARE(taker.messages, QStringList{QStringLiteral("The range is 0 ~ 120 (0.1 inch).")});
    // Even though the focus moved during the message, it ends up back in the box, and only one
    // message was shown.
    QVERIFY(p.valueEdit()->hasFocus());
    QCOMPARE(p.s().m_nValue[0], 40);
}

void TestPrinterSettingPage::realMessageBoxGivesTheFocusBack() {
    Page p;
    // A real QMessageBox is shown here, so whenModal must read its text and close it.
    MessageBoxPrompter boxes;
    ScopedPrompter scope(&boxes);
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(1));
    p.type(QStringLiteral("500"));
    QString shown;
    whenModal([&shown](QDialog* d) {
        shown = static_cast<QMessageBox*>(d)->text();
        d->accept();
    });
    clickIndicator(p.option(3));
    QCOMPARE(shown, QStringLiteral("The range is 0 ~ 120 (0.1 inch)."));
    QVERIFY(!p.option(3)->isChecked());
    QCOMPARE(p.s().m_nCurOption, 1);
    // QTRY is used because the focus comes back through events after the message box closes.
    QTRY_VERIFY(p.valueEdit()->hasFocus());
    QCOMPARE(p.valueEdit()->selectedText(), QStringLiteral("500"));
}

void TestPrinterSettingPage::unitSwitchConvertsNothing() {
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(1));
    clickIndicator(p.radio("unitMmRadio"));
    p.type(QStringLiteral("100"));
    // Clicking another unit commits in the old unit first, then shows the value in the new one.
    clickIndicator(p.radio("unitPixelRadio"));
    QCOMPARE(p.s().m_nValueMm[0], 100);
    // Switching units shows the stored value in the new unit and does not convert the typed text
    // again: 100 mm shows as 792 pixels and 39 tenths of an inch.
    QCOMPARE(p.valueEdit()->text(), QStringLiteral("792"));
    QCOMPARE(p.at<QLabel>(1048)->text(), QStringLiteral("pixel"));
    QCOMPARE(p.at<QLabel>(1053)->text(), QStringLiteral("( 0 ~ 2436 ) pixel"));
    clickIndicator(p.radio("unitInch10Radio"));
    QCOMPARE(p.valueEdit()->text(), QStringLiteral("39"));
    QCOMPARE((QList<int>{p.s().m_nValue[0], p.s().m_nValueMm[0], p.s().m_nValueDot[0]}),
             (QList<int>{39, 100, 792}));

    // Clicking the unit already chosen changes nothing.
    p.s().m_nEditValue = 7;
    clickIndicator(p.radio("unitInch10Radio"));
    QCOMPARE(p.valueEdit()->text(), QStringLiteral("39"));
    QCOMPARE(p.s().m_nUnit, int(UNIT_INCH10));
    QVERIFY(p.prompter.messages().isEmpty());
}

void TestPrinterSettingPage::hv7100CuttingLimits() {
    Page p;
    p.s().m_nModel = MODEL_HV7100;
    p.page->ApplyAvailability();
    clickIndicator(p.option(3));
    clickIndicator(p.radio("unitPixelRadio"));
    // On HV7100 the cutting option allows only -104 to 104 pixels, against -127 to 127 on the next
    // model.
    QCOMPARE(p.at<QLabel>(1053)->text(), QStringLiteral("( -104 ~ 104 ) pixel"));

    // Another model brings the general limits back.
    whenModal([](QDialog* d) {
        // Rows of the built-in list follow the model constants, so a model constant can be used as
        // the row.
        d->findChild<QListWidget*>()->setCurrentRow(MODEL_HV7200);
        d->accept();
    });
    QTest::mouseClick(p.button("printerModelButton"), Qt::LeftButton);
    QCOMPARE(p.s().m_nModel, int(MODEL_HV7200));
    // Accepting another model empties the panel, so option 3 must be ticked again to show its
    // range.
    clickIndicator(p.option(3));
    QCOMPARE(p.at<QLabel>(1053)->text(), QStringLiteral("( -127 ~ 127 ) pixel"));
}

void TestPrinterSettingPage::bigGapCaptionsFollowUnit() {
    Page p;
    p.s().m_nModel = MODEL_KR440;
    p.s().m_nLanguage = LANG_CMDB;
    p.page->ApplyAvailability();
    // Option 18 is offered on KR440 under CMDB, as the availability table shows.
    clickIndicator(p.option(18));
    QCOMPARE(p.at<QGroupBox>(1041)->title(),
             QStringLiteral("Comma&nd Setting for \" Big gap Setup\""));
    auto captions = [&p] {
        return QStringList{p.choice(0)->text(), p.choice(1)->text(), p.choice(2)->text()};
    };
    QCOMPARE(captions(), (QStringList{"19~27 0.1 inch", "27~39 0.1 inch", "39~389 0.1 inch"}));
    clickIndicator(p.choice(2));
    // A choice stores the position of its radio, so the third range stores 2.
    QCOMPARE(p.s().m_nValue[17], 2);
    clickIndicator(p.radio("unitPixelRadio"));
    QCOMPARE(captions(), (QStringList{"40~56 pixel", "56~80 pixel", "80~791 pixel"}));
    clickIndicator(p.radio("unitMmRadio"));
    QCOMPARE(captions(), (QStringList{"5~7 mm", "7~10 mm", "10~99 mm"}));
    // The stored choice is the range's position, whatever unit is shown.
    QCOMPARE(p.s().m_nValue[17], 2);
    QVERIFY(p.choice(2)->isChecked());
}

void TestPrinterSettingPage::choices() {
    Page p;
    p.s().m_nModel = MODEL_HV7200;
    p.page->ApplyAvailability();
    // Option 10 is offered on HV7200 under CMDA.
    clickIndicator(p.option(10));
    QCOMPARE(p.choice(0)->text(), QStringLiteral("Enable"));
    // A stored 0 shows as the first radio, which for option 10 is Enable.
    QVERIFY(p.choice(0)->isChecked());
    clickIndicator(p.choice(1));
    QCOMPARE(p.s().m_nValue[9], 1);
    QVERIFY(p.s().m_bOption[9]);

    // Another option and back: the stored choice is shown again; a choice leaves the tick alone.
    clickIndicator(p.option(8));
    QCOMPARE(p.choice(0)->text(), QStringLiteral("Disable"));
    QVERIFY(p.choice(0)->isChecked());
    clickIndicator(p.option(10));  // unticks, stays current
    QVERIFY(!p.s().m_bOption[9]);
    QVERIFY(p.choice(1)->isChecked());
    // The radios of an unticked option stay visible but are disabled.
    QVERIFY(!p.choice(1)->isEnabled());
    clickIndicator(p.option(10));
    QVERIFY(p.choice(1)->isEnabled());
    QCOMPARE(p.s().m_nValue[9], 1);
}

void TestPrinterSettingPage::controlCodePreviewFollowsChoice() {
    Page p;
    clickIndicator(p.option(11));
    QCOMPARE(p.preview(), 108);
    // The three control-code choices show pictures 108, 157 and 160, matching choicePreview for
    // option 11.
    clickIndicator(p.choice(2));
    QCOMPARE(p.preview(), 160);
    clickIndicator(p.choice(1));
    QCOMPARE(p.preview(), 157);
    clickIndicator(p.choice(0));
    QCOMPARE(p.preview(), 108);
    QCOMPARE(p.s().m_nValue[10], 0);
    // Other options keep their own picture whatever is chosen.
    clickIndicator(p.option(5));
    // Option 5 shows its own picture, and its choices do not change it.
    QCOMPARE(p.preview(), 136);
    clickIndicator(p.choice(1));
    QCOMPARE(p.preview(), 136);
}

void TestPrinterSettingPage::dateTime() {
    const std::int64_t start =
        QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7), Qt::LocalTime).toSecsSinceEpoch();
    // The clock source is replaced only while the page is being built, so the page starts with
    // this time. It is restored right away, so nothing later sees the fixed time.
    Clock::setSourceForTests([start] { return start; });
    Page p;
    Clock::setSourceForTests({});
    QCOMPARE(p.s().m_timeSetting, start);
    clickIndicator(p.option(17));
    QCOMPARE(p.at<QLabel>(1081)->text(), QStringLiteral("Wednesday 03/04/2026 PM 03:06:07"));
    auto* picker = p.at<QDateTimeEdit>(1007);
    QCOMPARE(picker->displayFormat(), QStringLiteral("MM/dd/yyyy"));

    clickIndicator(p.radio("modifyTimeRadio"));
    // The stored picker style changes with the date or time radio, but the chosen time stays the
    // same.
    QCOMPARE(p.s().m_dwPickerStyle, 9u);
    QCOMPARE(picker->displayFormat(), QStringLiteral("hh:mm:ss AP"));
    QCOMPARE(p.s().m_timeSetting, start);
    clickIndicator(p.radio("modifyDateRadio"));
    QCOMPARE(p.s().m_dwPickerStyle, 0u);
    QCOMPARE(p.s().m_timeSetting, start);

    // The time label follows a change in the picker at once.
    picker->setDateTime(QDateTime(QDate(2027, 1, 1), QTime(9, 0, 0), Qt::LocalTime));
    QCOMPARE(p.at<QLabel>(1081)->text(), QStringLiteral("Friday 01/01/2027 AM 09:00:00"));
    // The format survives switching options; clicking option 17 again keeps the chosen time.
    clickIndicator(p.radio("modifyTimeRadio"));
    clickIndicator(p.option(1));
    clickIndicator(p.option(17));
    // m_nDateOrTime keeps the time radio's choice while another option is current.
    QCOMPARE(p.s().m_nDateOrTime, 1);
    QCOMPARE(picker->displayFormat(), QStringLiteral("hh:mm:ss AP"));
    QCOMPARE(p.at<QLabel>(1081)->text(), QStringLiteral("Friday 01/01/2027 AM 09:00:00"));
}

void TestPrinterSettingPage::controlState() {
    Page p;
    clickIndicator(p.page->findChild<QCheckBox*>(QStringLiteral("testCommandCheck")));
    QVERIFY(p.s().m_bTestCommand);
    clickIndicator(p.radio("controlAlt2Radio"));
    QCOMPARE(p.s().m_nControlCode, int(CTRL_ALT2));
    // Choosing the same language again puts the control-code set back to Normal.
    whenModal([](QDialog* d) { d->accept(); });
    QTest::mouseClick(p.button("languageButton"), Qt::LeftButton);
    QCOMPARE(p.s().m_nControlCode, int(CTRL_NORMAL));
    QVERIFY(p.radio("controlNormalRadio")->isChecked());
    // The Test Command tick survives the language dialog.
    QVERIFY(p.s().m_bTestCommand);
}

void TestPrinterSettingPage::reset_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes clears every tick and keeps the values") << true;
    QTest::newRow("No changes nothing") << false;
}

void TestPrinterSettingPage::reset() {
    QFETCH(bool, yes);
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(3));
    clickIndicator(p.option(1));
    p.type(QStringLiteral("40"));
    p.leaveBox();
    // The answer is queued before OnReset asks its one question.
    p.prompter.queueAnswers({yes});
    p.page->OnReset();

    QCOMPARE(p.prompter.questions(),
             QStringList{QStringLiteral("Are you sure to clear all selections.")});
    QCOMPARE(p.option(1)->isChecked(), !yes);
    QCOMPARE(p.option(3)->isChecked(), !yes);
    QCOMPARE(p.s().m_bOption[2], !yes);
    QCOMPARE(p.button("sendButton")->isEnabled(), !yes);
    QCOMPARE(p.valueEdit()->isVisible(), !yes);
    // Either way, the values stay; after Yes, ticking option 1 again shows 40 in the box.
    QCOMPARE(p.s().m_nValue[0], 40);
    if (yes) {
        clickIndicator(p.option(1));
        QCOMPARE(p.valueEdit()->text(), QStringLiteral("40"));
    }
}

void TestPrinterSettingPage::modelDialog_data() {
    QTest::addColumn<int>("choose");  // row in the built-in list; -1 cancels
    QTest::addColumn<bool>("ticksKept");
    QTest::addColumn<int>("model");
    // The same model is row 0 (TD511), and another model is row 9 (HV7300).
    QTest::newRow("same model again keeps the ticks") << int(MODEL_TD511) << true << 0;
    QTest::newRow("another model clears them") << int(MODEL_HV7300) << false << 9;
    QTest::newRow("cancel changes nothing") << -1 << true << 0;
}

void TestPrinterSettingPage::modelDialog() {
    QFETCH(int, choose);
    QFETCH(bool, ticksKept);
    QFETCH(int, model);
    Page p;
    clickIndicator(p.option(3));
    clickIndicator(p.option(1));
    // After accepting a model the dots are recomputed from this value: 40 tenths is 4 inches,
    // which is 812 dots at 203 dpi or 1200 at 300 dpi.
    p.s().m_nValue[0] = 40;  // a 0.1-inch value whose dots follow the model
    whenModal([choose](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("printerList"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Select Printer"));
        QCOMPARE(list->count(), 13);
        // The dialog opens on the row of the current model.
        QCOMPARE(list->currentRow(), 0);
        if (choose < 0) {
            d->reject();
            return;
        }
        list->setCurrentRow(choose);
        d->accept();
    });
    QTest::mouseClick(p.button("printerModelButton"), Qt::LeftButton);

    QCOMPARE(p.s().m_nModel, model);
    QCOMPARE(p.option(3)->isChecked(), ticksKept);
    QCOMPARE(p.button("sendButton")->isEnabled(), ticksKept);
    if (choose >= 0) {
        // The dialog closed with OK empties the panel and recomputes the dots.
        QCOMPARE(p.s().m_nCurOption, 0);
        QVERIFY(!p.valueEdit()->isVisible());
        QCOMPARE(p.at<QGroupBox>(1041)->title(), QStringLiteral("Comma&nd Setting for \"\""));
        QCOMPARE(p.s().m_nValueDot[0], model == MODEL_HV7300 ? 1200 : 812);
        // The label with id 1000 and the label named modelLabel show the same model text.
        QCOMPARE(p.at<QLabel>(1000)->text(), p.page->findChild<QLabel*>("modelLabel")->text());
    } else {
        QCOMPARE(p.s().m_nCurOption, 1);
    }
    if (model == MODEL_HV7300) {
        QCOMPARE(p.at<QLabel>(1000)->text(), QStringLiteral("HV-7300 (HV-7300+)"));
        // Reopening selects that row again.
        whenModal([](QDialog* d) {
            QCOMPARE(d->findChild<QListWidget*>()->currentRow(), 9);
            d->reject();
        });
        QTest::mouseClick(p.button("printerModelButton"), Qt::LeftButton);
    }
}

void TestPrinterSettingPage::languageDialog_data() {
    QTest::addColumn<int>("choose");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("option3Ticked");
    QTest::addColumn<QString>("label");
    // Row 0 is CMDA, the language the page starts with.
    QTest::newRow("same language again") << 0 << true << true << "CMDA";
    QTest::newRow("another language, no question") << 1 << true << false << "CMDB";
    QTest::newRow("a language the model lacks") << 2 << true << false << "CMDZ";
    QTest::newRow("cancel") << 2 << false << true << "CMDA";
}

void TestPrinterSettingPage::languageDialog() {
    QFETCH(int, choose);
    QFETCH(bool, accept);
    QFETCH(bool, option3Ticked);
    QFETCH(QString, label);
    Page p;
    p.s().m_nModel = MODEL_HV7200;
    p.page->ApplyAvailability();
    clickIndicator(p.option(3));
    clickIndicator(p.option(1));
    whenModal([choose, accept](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("languageList"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Select Language"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(choose);
        accept ? d->accept() : d->reject();
    });
    QTest::mouseClick(p.button("languageButton"), Qt::LeftButton);

    QCOMPARE(p.at<QLabel>(1001)->text(), label);
    QCOMPARE(p.option(3)->isChecked(), option3Ticked);
    // Changing the language asks no question in any of these rows.
    QVERIFY(p.prompter.questions().isEmpty());
    if (accept) {
        // HV7200 with CMDA unticks option 1 even when the language stays.
        QVERIFY(!p.option(1)->isChecked());
        QCOMPARE(p.s().m_nCurOption, 0);
        QCOMPARE(p.at<QGroupBox>(1041)->title(), QStringLiteral("Comma&nd Setting for \"\""));
    } else {
        QVERIFY(p.option(1)->isChecked());
    }
    // Under CMDZ, HV7200 offers option 13 but not option 4, as in the availability table.
    if (choose == LANG_CMDZ && accept) {
        QVERIFY(p.option(13)->isEnabled());
        QVERIFY(!p.option(4)->isEnabled());
    }
}

void TestPrinterSettingPage::interfaceDialog() {
    Page p;
    auto choose = [&p](int row) {
        whenModal([row](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("interfaceList"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Select Where"));
            QCOMPARE(list->count(), 5);
            list->setCurrentRow(row);
            d->accept();
        });
        QTest::mouseClick(p.button("interfaceButton"), Qt::LeftButton);
    };
    // Rows of the interface list follow the port constants.
    choose(PORT_COM1);
    QCOMPARE(p.at<QLabel>(1017)->text(), QStringLiteral("COM1"));
    // The protocol text and the serial controls show, and the serial button is enabled, only for
    // COM ports.
    QVERIFY(p.at(1018)->isVisible() && p.at(1019)->isVisible());
    QCOMPARE(p.at<QLabel>(1018)->text(), QStringLiteral("9600, N, 8, 1, p"));
    QVERIFY(p.at(1031)->isEnabled());
    choose(PORT_FILE);
    QCOMPARE(p.at<QLabel>(1017)->text(), QStringLiteral("FILE"));
    QVERIFY(!p.at(1018)->isVisible() && !p.at(1019)->isVisible());
    QVERIFY(!p.at(1031)->isEnabled());
    choose(PORT_LPT2);
    QCOMPARE(p.s().m_nInterface, int(PORT_LPT2));
    QVERIFY(!p.at(1031)->isEnabled());

    // Cancelling the dialog leaves both the interface and its label as they were.
    whenModal([](QDialog* d) {
        d->findChild<QListWidget*>()->setCurrentRow(PORT_COM2);
        d->reject();
    });
    QTest::mouseClick(p.button("interfaceButton"), Qt::LeftButton);
    QCOMPARE(p.s().m_nInterface, int(PORT_LPT2));
    QCOMPARE(p.at<QLabel>(1017)->text(), QStringLiteral("LPT2"));
}

void TestPrinterSettingPage::serialDialog_data() {
    QTest::addColumn<int>("interface");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("protocol");
    QTest::newRow("COM1, OK") << int(PORT_COM1) << true << "COM1"
                              << "115200, O, 7, 2, p";
    QTest::newRow("COM2, Cancel keeps the old settings") << int(PORT_COM2) << false << "COM2"
                                                         << "9600, N, 8, 1, p";
}

void TestPrinterSettingPage::serialDialog() {
    QFETCH(int, interface);
    QFETCH(bool, accept);
    QFETCH(QString, port);
    QFETCH(QString, protocol);
    Page p;
    whenModal([interface](QDialog* d) {
        d->findChild<QListWidget*>()->setCurrentRow(interface);
        d->accept();
    });
    QTest::mouseClick(p.button("interfaceButton"), Qt::LeftButton);
    whenModal([port, accept](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Serial Port Setting"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("portName"))->text(), port);
        auto combo = [d](const char* name) {
            return d->findChild<QComboBox*>(QString::fromLatin1(name));
        };
        QCOMPARE(combo("baudCombo")->currentText(), QStringLiteral("9600"));
        QCOMPARE(combo("dataBitsCombo")->currentText(), QStringLiteral("8"));
        QCOMPARE(combo("parityCombo")->currentText(), QStringLiteral("None"));
        QCOMPARE(combo("stopBitsCombo")->currentText(), QStringLiteral("1"));
        // Indices 12, 0, 2 and 1 choose 115200 baud, 7 bits, odd parity and 2 stop bits, which
        // reads "115200, O, 7, 2, p".
        combo("baudCombo")->setCurrentIndex(12);
        combo("dataBitsCombo")->setCurrentIndex(0);
        combo("parityCombo")->setCurrentIndex(2);
        combo("stopBitsCombo")->setCurrentIndex(1);
        accept ? d->accept() : d->reject();
    });
    QTest::mouseClick(p.button("serialButton"), Qt::LeftButton);
    QCOMPARE(p.at<QLabel>(1018)->text(), protocol);
    // After Cancel the serial settings still equal a default SerialSetting.
    QCOMPARE(p.s().m_Serial, accept ? (SerialSetting{12, 0, 2, 1}) : SerialSetting{});
}

void TestPrinterSettingPage::selectPrinterDialog() {
    // With a settings file naming three models the list holds them in model order.
    Page p(
        "MD07-86002=Wide One\r\nMD07-51302=Three\r\nMD07-71002=Seven One\r\n"
        "[Information]\r\nhello\r\n[End]\r\n");
    QCOMPARE(p.s().m_nModel, int(MODEL_TD513));
    QCOMPARE(p.at<QLabel>(1000)->text(), QStringLiteral("Three"));
    whenModal([](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("printerList"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Seven One"));
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(1);
        d->accept();
    });
    QTest::mouseClick(p.button("printerModelButton"), Qt::LeftButton);
    QCOMPARE(p.s().m_nModel, int(MODEL_HV7100));
    QCOMPARE(p.at<QLabel>(1000)->text(), QStringLiteral("Seven One"));

    // A row that names no model keeps the choice and says so.
    CSelectPrinter dlg(true, p.s().m_strModelName, MODEL_HV7100, QStringLiteral("Seven One"));
    dlg.list()->addItem(QStringLiteral("Stranger"));
    dlg.list()->setCurrentRow(3);
    QCOMPARE(dlg.m_nSelModel, int(MODEL_HV7100));
    QCOMPARE(p.prompter.messages(),
             QStringList{QStringLiteral("OnSelchangeListPrinter() not Support This Model")});
    // A current name that is no row selects nothing, and the model stays as opened.
    CSelectPrinter none(true, p.s().m_strModelName, MODEL_HV7100, QStringLiteral("HV-7200"));
    // A current name that matches no row leaves the list without a current row.
    QCOMPARE(none.list()->currentRow(), -1);
    QCOMPARE(none.m_nSelModel, int(MODEL_HV7100));
}

void TestPrinterSettingPage::selectLists() {
    CSelectLanguage language(LANG_CMDZ);
    // Rows of the language list follow the language constants: CMDZ is row 2.
    QCOMPARE(language.list()->currentRow(), 2);
    QCOMPARE(language.list()->item(0)->text(), QStringLiteral("CMDA"));
    language.list()->setCurrentRow(1);
    QCOMPARE(language.m_nSelect, 1);

    CSelectWhere where(PORT_COM2);
    // PORT_COM2 is row 3 and FILE is row 4.
    QCOMPARE(where.list()->currentRow(), 3);
    QCOMPARE(where.list()->item(4)->text(), QStringLiteral("FILE"));
    QCOMPARE(where.m_nSelect, int(PORT_COM2));
}

void TestPrinterSettingPage::send_data() {
    QTest::addColumn<int>("interface");
    QTest::addColumn<bool>("openFails");
    QTest::addColumn<QString>("typed");  // into option 1's value box before Send
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QStringList>("messages");
    const QString stream = QStringLiteral(
        "STX 'c0400' CR LF STX 'KI;1' CR LF STX 'L' CR LF '121100001000050TEST!!' CR LF 'E' CR LF");
    const QString complete = QStringLiteral("Configuration Complete.\nCycle power before using.");
    QTest::newRow("LPT1: what is ticked on screen")
        << int(PORT_LPT1) << false << "40" << stream << QStringList{complete};
    QTest::newRow("FILE") << int(PORT_FILE) << false << "40" << stream
                          << QStringList{"Finish printing to file."};
    QTest::newRow("port cannot be opened") << int(PORT_COM1) << true << "40"
                                           << "" << QStringList{"Send data failed."};
    QTest::newRow("number out of range: nothing is sent")
        << int(PORT_LPT1) << false << "121"
        << "" << QStringList{"The range is 0 ~ 120 (0.1 inch)."};
    QTest::newRow("not a number: nothing is sent") << int(PORT_LPT1) << false << "4o"
                                                   << "" << QStringList{kEnterInteger};
}

void TestPrinterSettingPage::send() {
    QFETCH(int, interface);
    QFETCH(bool, openFails);
    QFETCH(QString, typed);
    QFETCH(QString, stream);
    QFETCH(QStringList, messages);
    RecordingPortLibrary ports;
    ScopedPortLibrary usePorts(&ports);
    if (openFails) {
        // This makes the library's open fail, so the send ends with an error message.
        ports.failOpen(1);
    }
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    // The interface is set directly, without going through the dialog.
    p.s().m_nInterface = interface;
    clickIndicator(p.option(11));
    // Option 11's choice and the Test Command tick both add to the sent stream.
    clickIndicator(p.choice(1));
    clickIndicator(p.page->findChild<QCheckBox*>(QStringLiteral("testCommandCheck")));
    clickIndicator(p.option(1));
    p.type(typed);
    // The click on Send takes the focus from the value box, which commits it first.
    QTest::mouseClick(p.button("sendButton"), Qt::LeftButton);

    QCOMPARE(p.prompter.messages(), messages);
    // Only the two success messages mean that bytes were expected on the port.
    const bool sent = messages.first().startsWith(QLatin1String("Configuration")) ||
                      messages.first().startsWith(QLatin1String("Finish"));
    if (sent) {
        QCOMPARE(notationFromBytes(ports.written()), stream);
        // The sent bytes equal what CPrinterCommand builds from the same settings.
        QCOMPARE(ports.written(), CPrinterCommand(p.s()).Build());
        // Setting the time-outs is the first call, before the open.
        QCOMPARE(ports.calls().front().kind, RecordingPortLibrary::Kind::TimeSet);
        QCOMPARE(ports.callTexts().last(), QStringLiteral("close()"));
    } else if (openFails) {
        // Even when the open fails, the port is still closed afterwards, and nothing is written.
        QCOMPARE(ports.callTexts().size(), 3);  // time-outs, open, close
        QVERIFY(ports.written().isEmpty());
    } else {
        // A value rejected while committing stops the send before any port call, and the focus
        // returns to the box.
        QVERIFY(ports.calls().empty());
        QVERIFY(p.valueEdit()->hasFocus());
    }
}

void TestPrinterSettingPage::keyboard() {
    RecordingPortLibrary ports;
    ScopedPortLibrary usePorts(&ports);
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(1));

    // Tab reaches every kind of control on the page.
    QSet<QString> reached;
    // Eighty Tab presses are enough to pass through the page's whole focus chain.
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char* name :
         {"optionCheck1", "optionCheck17", "valueEdit", "testCommandCheck", "sendButton",
          "printerModelButton", "languageButton", "interfaceButton"}) {
        QVERIFY2(reached.contains(QLatin1String(name)), name);
    }
    // Each radio group is reached as well, through its checked button.
    QVERIFY(reached.contains(QStringLiteral("unitInch10Radio")));
    QVERIFY(reached.contains(QStringLiteral("controlNormalRadio")));

    // The accelerators: Alt+N goes to the panel's input, Alt+T ticks Test Command, Alt+S sends.
    QTest::keyClick(p.page.get(), Qt::Key_N, Qt::AltModifier);
    QVERIFY(p.valueEdit()->hasFocus());
    QTest::keyClicks(p.valueEdit(), QStringLiteral("5"));
    QTest::keyClick(p.page.get(), Qt::Key_T, Qt::AltModifier);
    // QTRY is used because the accelerator acts through queued events.
    QTRY_VERIFY(p.s().m_bTestCommand);
    QTest::keyClick(p.page.get(), Qt::Key_S, Qt::AltModifier);
    // Alt+S first commits the typed 5 and then sends, so exactly one message appears.
    QTRY_COMPARE(p.prompter.messages().size(), 1);
    QCOMPARE(p.s().m_nValue[0], 5);
    QVERIFY(!ports.written().isEmpty());
}

// Saves the sheet with option 1 ticked to the file named by SETWRIGHT_SCREENSHOT (for the
// README, taken under Xvfb by scripts/screenshot.sh).
void TestPrinterSettingPage::screenshot() {
    const QString file = qEnvironmentVariable("SETWRIGHT_SCREENSHOT");
    // Without the variable this test is skipped, so ordinary runs take no screenshot.
    if (file.isEmpty()) {
        QSKIP("set SETWRIGHT_SCREENSHOT to a .png file name to take the screenshot");
    }
    TestEnvironment env;
    CSetwrightApp app;
    app.Start();
    CSetwrightSheet* sheet = app.sheet();
    sheet->show();
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    auto* page = static_cast<CPrinterSetting*>(sheet->page(0));
    clickIndicator(page->findChild<QCheckBox*>(QStringLiteral("optionCheck3")));
    clickIndicator(page->findChild<QCheckBox*>(QStringLiteral("optionCheck1")));
    // Posted layout and paint events are handled before the grab, so the image shows the ticked
    // state.
    QCoreApplication::sendPostedEvents();
    QVERIFY(sheet->grab().save(file));
}

QTEST_MAIN(TestPrinterSettingPage)
#include "tst_printersettingpage.moc"
