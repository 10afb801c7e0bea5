#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/Clock.h"
#include "app/RecordingPrompter.h"
#include "setting/CPrinterSetting.h"
#include "setting/CSelectList.h"
#include "setting/CSelectPrinter.h"
#include "setting/CSerialSetting.h"
#include "setting/PreviewButton.h"
#include "support/TestEnvironment.h"

namespace {

// Clicks the indicator of a check box or radio button: a button stretched by its layout ignores a
// click on its centre.
void clickIndicator(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect r = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, r.center());
}

// Runs `answer` on the next modal dialog as soon as it is open.
void whenModal(std::function<void(QDialog*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

// A page in its own window, active, with a recording prompter and its own settings store.
struct Page {
    explicit Page(const QByteArray& settingsFile = {}) {
        if (!settingsFile.isEmpty()) {
            env.writeSettingsFile(settingsFile);
        }
        page = std::make_unique<CPrinterSetting>(env.mainPath());
        page->show();
        page->activateWindow();
    }

    template <typename W = QWidget>
    W* at(int id) const {
        return qobject_cast<W*>(page->control(id));
    }
    QCheckBox* option(int n) const {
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
    int preview() const { return page->findChild<PreviewButton*>()->picture(); }
    PrinterSettings& s() const { return page->settings(); }

    // Types `text` into the value box, replacing what it held.
    void type(const QString& text) const {
        QLineEdit* e = valueEdit();
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Moves the focus out of the value box with the Tab key.
    void leaveBox() const { QTest::keyClick(valueEdit(), Qt::Key_Tab); }

    TestEnvironment env;
    RecordingPrompter prompter;
    ScopedPrompter scope{&prompter};
    std::unique_ptr<CPrinterSetting> page;
};

QList<int> parseOptions(const QString& text) {
    QList<int> list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        list << part.trimmed().toInt();
    }
    return list;
}

const QString kEnterInteger = QStringLiteral("Please enter an integer.");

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
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    QCOMPARE(p.at<QLabel>(1000)->text(), QStringLiteral("TD-511"));
    QCOMPARE(p.at<QLabel>(1001)->text(), QStringLiteral("CMDA"));
    QCOMPARE(p.at<QLabel>(1017)->text(), QStringLiteral("LPT1"));
    QCOMPARE(p.at<QLabel>(1018)->text(), QStringLiteral("9600, N, 8, 1, p"));
    QVERIFY(p.at(1018)->isHidden());
    QVERIFY(!p.at(1031)->isEnabled());
    QCOMPARE(p.at<QLabel>(1048)->text(), QStringLiteral("0.1 inch"));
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
    s.m_bOption.fill(true);
    s.m_bOptionCheck.fill(true);
    s.m_nControlCode = CTRL_ALT1;
    p.page->ApplyAvailability();

    const QList<int> on = parseOptions(offered);
    for (int n = 1; n <= 20; ++n) {
        const bool enabled = on.contains(n);
        const bool stillTicked = enabled && !(n == 1 && clearsOne);
        QCOMPARE(p.option(n)->isEnabled(), enabled);
        QCOMPARE(s.m_bOption[n - 1], stillTicked);
        QCOMPARE(p.option(n)->isChecked(), stillTicked);
    }
    for (const char* name : {"controlNormalRadio", "controlAlt1Radio", "controlAlt2Radio"}) {
        QCOMPARE(p.radio(name)->isEnabled(), codes);
    }
    QCOMPARE(s.m_nControlCode, int(CTRL_NORMAL));
    QVERIFY(p.radio("controlNormalRadio")->isChecked());
}

void TestPrinterSettingPage::panelStates() {
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    auto visible = [&p](int id) { return p.at(id)->isVisible(); };
    // No option: only the empty description and remark, the caption and the empty picture.
    QVERIFY(visible(1045) && visible(1055) && visible(1058));
    QVERIFY(p.at<QLabel>(1045)->text().isEmpty());
    QVERIFY(!visible(1046) && !visible(1047) && !visible(1072) && !visible(1007));

    clickIndicator(p.option(1));
    QCOMPARE(p.s().m_nCurOption, 1);
    QVERIFY(p.s().m_bOption[0]);
    QVERIFY(visible(1046) && visible(1048) && visible(1053) && visible(1047));
    QVERIFY(p.valueEdit()->isEnabled());
    QVERIFY(!visible(1072) && !visible(1007));
    QCOMPARE(p.at<QLabel>(1045)->text(), QStringLiteral("Label length setting."));
    QCOMPARE(p.at<QLabel>(1047)->text(), QStringLiteral("Label length:"));
    QCOMPARE(p.at<QLabel>(1055)->text(), QStringLiteral("Later than Ver. 2.29(6/13/00)"));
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
    const QList<int> kept{0, 0, 0};
    QTest::newRow("option 1, 100 mm at 203 dpi") << int(MODEL_TD511) << 0 << 1 << "unitMmRadio"
                                                 << "100" << QList<int>{39, 100, 792} << "";
    QTest::newRow("option 1, 800 pixel at 203 dpi")
        << int(MODEL_TD511) << 0 << 1 << "unitPixelRadio"
        << "800" << QList<int>{39, 99, 800} << "";
    QTest::newRow("option 20, 40 (0.1 inch) stores 102 mm beyond the mm limit")
        << int(MODEL_KR440) << 0 << 20 << "unitInch10Radio"
        << "40" << QList<int>{40, 102, 812} << "";
    QTest::newRow("option 15, -1 (0.1 inch)") << int(MODEL_HV7300) << 0 << 15 << "unitInch10Radio"
                                              << "-1" << QList<int>{-1, -3, -30} << "";
    QTest::newRow("blanks, tab and a plus sign around the number")
        << int(MODEL_TD511) << 0 << 1 << "unitInch10Radio"
        << " +12\t" << QList<int>{12, 30, 244} << "";
    QTest::newRow("upper limit itself") << int(MODEL_TD511) << 0 << 1 << "unitInch10Radio"
                                        << "120" << QList<int>{120, 305, 2436} << "";
    QTest::newRow("option 1, 121 on TD511 with CMDA")
        << int(MODEL_TD511) << 0 << 1 << "unitInch10Radio"
        << "121" << kept << "The range is 0 ~ 120 (0.1 inch).";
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
    p.page->ApplyAvailability();
    clickIndicator(p.option(n));
    clickIndicator(p.page->findChild<QRadioButton*>(unitRadio));
    p.type(text);
    p.leaveBox();

    const int i = n - 1;
    QCOMPARE((QList<int>{p.s().m_nValue[i], p.s().m_nValueMm[i], p.s().m_nValueDot[i]}), stored);
    if (message.isEmpty()) {
        QVERIFY(p.prompter.messages().isEmpty());
        QVERIFY(!p.valueEdit()->hasFocus());
    } else {
        QCOMPARE(p.prompter.messages(), QStringList{message});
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
    QTest::newRow("signed zero") << "-0";
    QTest::newRow("two signs") << "+-3";
}

void TestPrinterSettingPage::notAnInteger() {
    QFETCH(QString, text);
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    clickIndicator(p.option(4));
    p.type(QStringLiteral("5"));
    p.leaveBox();
    QCOMPARE(p.s().m_nValue[3], 5);

    p.type(text);
    p.leaveBox();
    // The last accepted number stands; the operator is back in the box with the text selected.
    QCOMPARE(p.prompter.messages(), QStringList{kEnterInteger});
    QCOMPARE(p.s().m_nValue[3], 5);
    QCOMPARE(p.s().m_nValueMm[3], 13);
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
    clickIndicator(p.option(3));

    // One message; the click that took the focus did not tick option 3 or switch the panel.
    QCOMPARE(p.prompter.messages(),
             QStringList{QStringLiteral("The range is 0 ~ 120 (0.1 inch).")});
    QVERIFY(!p.option(3)->isChecked());
    QVERIFY(!p.s().m_bOption[2]);
    QCOMPARE(p.s().m_nCurOption, 1);
    QVERIFY(p.valueEdit()->hasFocus());

    // A number within the limits is stored before the clicked control acts.
    p.type(QStringLiteral("40"));
    clickIndicator(p.option(3));
    QCOMPARE(p.s().m_nValue[0], 40);
    QCOMPARE(p.s().m_nCurOption, 3);
    QVERIFY(p.s().m_bOption[2]);
    QCOMPARE(p.prompter.messages().size(), 1);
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
    QCOMPARE(p.at<QLabel>(1053)->text(), QStringLiteral("( -104 ~ 104 ) pixel"));

    // Another model brings the general limits back.
    whenModal([](QDialog* d) {
        d->findChild<QListWidget*>()->setCurrentRow(MODEL_HV7200);
        d->accept();
    });
    QTest::mouseClick(p.button("printerModelButton"), Qt::LeftButton);
    QCOMPARE(p.s().m_nModel, int(MODEL_HV7200));
    clickIndicator(p.option(3));
    QCOMPARE(p.at<QLabel>(1053)->text(), QStringLiteral("( -127 ~ 127 ) pixel"));
}

void TestPrinterSettingPage::bigGapCaptionsFollowUnit() {}

void TestPrinterSettingPage::choices() {}

void TestPrinterSettingPage::controlCodePreviewFollowsChoice() {}

void TestPrinterSettingPage::dateTime() {}

void TestPrinterSettingPage::controlState() {}

void TestPrinterSettingPage::reset_data() {}

void TestPrinterSettingPage::reset() {}

void TestPrinterSettingPage::modelDialog_data() {}

void TestPrinterSettingPage::modelDialog() {}

void TestPrinterSettingPage::languageDialog_data() {}

void TestPrinterSettingPage::languageDialog() {}

void TestPrinterSettingPage::interfaceDialog() {}

void TestPrinterSettingPage::serialDialog_data() {}

void TestPrinterSettingPage::serialDialog() {}

void TestPrinterSettingPage::selectPrinterDialog() {}

void TestPrinterSettingPage::selectLists() {}

QTEST_MAIN(TestPrinterSettingPage)
#include "tst_printersettingpage.moc"
