/*
 * Checks, as plain functions with no widget, the tables and text builders the settings page relies
 * on. These are the per-option texts, check-box ids and preview pictures; the choice captions in
 * each unit; the group caption rebuilt from the current caption; the printer list rows and their
 * mapping back to models; the serial protocol summary; and the time texts. The page tests in
 * tst_printersettingpage expect the same values through the widgets, so a change here usually
 * shows up there too.
 */
#include <QtTest>

#include "model/PrinterModel.h"
#include "setting/OptionCatalogue.h"
#include "setting/OptionPanel.h"
#include "setting/SelectionLists.h"
#include "setting/TimeText.h"

// The catalogue texts, the panel caption arithmetic, the dialogs' rows and the protocol and time
// texts: everything the page shows that is decided without a widget.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void choiceCaptions_data();
    void choiceCaptions();
    void controlCodePreview();
    void picturesExist();
    void panelCaption_data();
    void panelCaption();
    void printerRows();
    void protocol_data();
    void protocol();
    void timeText();
};

void TestCatalogue::texts_data() {
    // Options are numbered 1 to 20, as the picture loop below shows.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("checkBox");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("preview");
    // Each row also fixes the exact remark: empty, a single blank, or two lines joined by "\n".
    QTest::newRow("1 Label Length") << 1 << 1084 << "1. Label Length"
                                    << "Label length setting."
                                    << "Label length:"
                                    << "Later than Ver. 2.29(6/13/00)" << 110;
    QTest::newRow("3 Cutting Offset, remark on two lines")
        << 3 << 1087 << "3. Cutting Offset"
        << "Offset value of cutting position."
        << "Offset value:"
        << "Later than Ver. N2A2-2.11, N3A1-2.03,\nN2B1-2.10, N3B1-2.04" << 109;
    QTest::newRow("4 Tear Off Offset, no remark") << 4 << 1088 << "4. Tear Off Offset"
                                                  << "Back-feed value from stop position."
                                                  << "Back-feed value:"
                                                  << "" << 145;
    QTest::newRow("10 Cutting Mode, label spelled as operators know it")
        << 10 << 1094 << "10. Cutting Mode"
        << "Make back-feed after cutting."
        << "Back-feef:"
        << "Later than Ver. N2B0-2.20, N2A0-2.22" << 108;
    QTest::newRow("13 Sensor, remark a single blank") << 13 << 1097 << "13. Sensor Setting"
                                                      << "Select sensitivity level."
                                                      << "Level:"
                                                      << " " << 108;
    QTest::newRow("17 Time Setting") << 17 << 1101 << "17. Time Setting"
                                     << "Time and date setting for RTC board."
                                     << "Date && Time:"
                                     << "The RTC board should be installed first." << 138;
    // Option 18 has its own caption, label and check-box id, but returns option 2's description
    // and picture.
    QTest::newRow("18 shares option 2's description and picture")
        << 18 << 1037 << "18. Big gap Setup"
        << "Label gap setting."
        << "Gap Length:"
        << "" << 111;
    QTest::newRow("20 Label Width") << 20 << 1136 << "20. Label Width"
                                    << "Label Width Setting."
                                    << "Label Width:"
                                    << "" << 150;
}

void TestCatalogue::texts() {
    QFETCH(int, n);
    QFETCH(int, checkBox);
    QCOMPARE(optionCheckBoxId(n), checkBox);
    QTEST(optionCaption(n), "caption");
    QTEST(optionDescription(n), "description");
    QTEST(optionLabel(n), "label");
    QTEST(optionRemark(n), "remark");
    QTEST(optionPreview(n), "preview");
}

void TestCatalogue::choiceCaptions_data() {
    QTest::addColumn<int>("n");
    // Unit 0, 1 and 2 are 0.1 inch, mm and pixel, as the three option 18 rows show.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("5") << 5 << 0 << QStringList{"Completely cut", "Partially cut"};
    // The stored value 0 maps to the first caption. Options 8 and 10 therefore list Enable and
    // Disable in opposite orders.
    QTest::newRow("8: stored 0 is Disable") << 8 << 0 << QStringList{"Disable", "Enable"};
    QTest::newRow("10: stored 0 is Enable") << 10 << 0 << QStringList{"Enable", "Disable"};
    QTest::newRow("9: eight countries")
        << 9 << 0 << QStringList{"USASCII", "United Kingdom", "Spanish", "Swedish",
                                 "French",  "German",         "Italian", "Danish/Norweg"};
    QTest::newRow("11") << 11 << 0 << QStringList{"Standard", "Alternative I", "Alternative II"};
    QTest::newRow("13") << 13 << 0 << QStringList{"Level 0", "Level 1", "Level 2",
                                                  "Level 3", "Level 4", "Level 5"};
    // Only option 18's captions depend on the unit. Each unit gives its own bounds for the same
    // three ranges.
    QTest::newRow("18 in 0.1 inch")
        << 18 << 0 << QStringList{"19~27 0.1 inch", "27~39 0.1 inch", "39~389 0.1 inch"};
    QTest::newRow("18 in mm") << 18 << 1 << QStringList{"5~7 mm", "7~10 mm", "10~99 mm"};
    QTest::newRow("18 in pixel") << 18 << 2
                                 << QStringList{"40~56 pixel", "56~80 pixel", "80~791 pixel"};
    // Options that take a number or a date have no choices, so the panel shows none of its radios
    // for them.
    QTest::newRow("value option has none") << 1 << 0 << QStringList{};
    QTest::newRow("date-time option has none") << 17 << 0 << QStringList{};
}

void TestCatalogue::choiceCaptions() {
    QFETCH(int, n);
    QFETCH(int, unit);
    QTEST(::choiceCaptions(n, unit), "captions");
}

void TestCatalogue::controlCodePreview() {
    // Option 11's own picture is the empty one. Its picture comes from the chosen control-code set
    // instead.
    QCOMPARE(optionPreview(11), kEmptyPreview);
    QCOMPARE(choicePreview(11, 0), 108);
    QCOMPARE(choicePreview(11, 1), 157);
    QCOMPARE(choicePreview(11, 2), 160);
    // A choice preview of 0 means the choice does not pick the picture. The page then keeps the
    // option's own picture, as controlCodePreviewFollowsChoice shows for option 5.
    QCOMPARE(choicePreview(5, 1), 0);
}

void TestCatalogue::picturesExist() {
    // Needs the GUI library's resources linked in.
    for (int n = 1; n <= 20; ++n) {
        // Every option's picture id must appear in previewIds, and every listed id must have a
        // file.
        QVERIFY2(previewIds().contains(optionPreview(n)), qPrintable(QString::number(n)));
    }
    for (int id : previewIds()) {
        QVERIFY2(QFile::exists(previewPath(id)), qPrintable(previewPath(id)));
    }
}

void TestCatalogue::panelCaption_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");
    const QString initial = QString::fromLatin1(kInitialPanelCaption);
    // Option 0 means no option, which leaves nothing between the quotes.
    QTest::newRow("no option") << initial << 0 << "Comma&nd Setting for \"\"";
    QTest::newRow("option 1") << initial << 1 << "Comma&nd Setting for \"Label Length\"";
    QTest::newRow("option 9") << initial << 9 << "Comma&nd Setting for \"Local Symbol\"";
    // The names of options 10, 13 and 18 keep a leading blank inside the quotes.
    QTest::newRow("option 10 leaves a blank")
        << initial << 10 << "Comma&nd Setting for \" Cutting Mode\"";
    // A name already in the caption is replaced, not appended to.
    QTest::newRow("option 18 leaves a blank") << "Comma&nd Setting for \"Label Length\"" << 18
                                              << "Comma&nd Setting for \" Big gap Setup\"";
    // With no quote in the current caption, the result is only the name and a closing quote, and
    // the prefix is dropped.
    QTest::newRow("caption without a quote") << "Setting" << 2 << "Label Gap\"";
}

void TestCatalogue::panelCaption() {
    QFETCH(QString, current);
    QFETCH(int, n);
    QTEST(::panelCaption(current, n), "caption");
}

void TestCatalogue::printerRows() {
    ModelNames none{};
    // With false, the built-in list is used and the names are ignored.
    const QStringList builtIn = ::printerRows(false, none);
    QCOMPARE(builtIn.size(), 13);
    QCOMPARE(builtIn[9], QStringLiteral("HV-7300 (HV-7300+)"));
    // In the built-in list the initial row comes from the model; the empty name does not matter.
    QCOMPARE(printerInitialRow(false, none, QString(), MODEL_HV7300), 9);
    QCOMPARE(printerModelForRow(false, none, 9, builtIn[9]), std::optional<int>(MODEL_HV7300));

    ModelNames three{};
    three[MODEL_TD513] = QStringLiteral("Three");
    three[MODEL_HV7100] = QStringLiteral("Seven one");
    three[MODEL_KR660] = QStringLiteral("Six six");
    const QStringList rows = ::printerRows(true, three);
    // Custom rows are the non-empty names, in model order, and models without a name get no row.
    QCOMPARE(rows, (QStringList{"Three", "Seven one", "Six six"}));
    QCOMPARE(printerInitialRow(true, three, QStringLiteral("Six six"), MODEL_KR660), 2);
    // A name that is not a row gives -1, even though its model is valid.
    QCOMPARE(printerInitialRow(true, three, QStringLiteral("TD-511"), MODEL_TD511), -1);
    QCOMPARE(printerModelForRow(true, three, 1, rows[1]), std::optional<int>(MODEL_HV7100));
    // Row text that is none of the names gives no model.
    QCOMPARE(printerModelForRow(true, three, 0, QStringLiteral("Nobody")), std::nullopt);
}

void TestCatalogue::protocol_data() {
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("text");
    // baud is a 0-based row index: 0 is 110, 6 is 9600, 12 is 115200 and 14 is 256000, out of 15
    // rows. dataBits 0 and 1 mean 7 and 8 bits. parity 0, 1 and 2 mean N, E and O. stopBits 0 and
    // 1 mean 1 and 2 stop bits.
    QTest::newRow("defaults") << 6 << 1 << 0 << 0 << "9600, N, 8, 1, p";
    QTest::newRow("even parity") << 6 << 1 << 1 << 0 << "9600, E, 8, 1, p";
    QTest::newRow("115200 odd 7 bits 2 stop") << 12 << 0 << 2 << 1 << "115200, O, 7, 2, p";
    QTest::newRow("slowest") << 0 << 1 << 0 << 0 << "110, N, 8, 1, p";
    QTest::newRow("fastest") << 14 << 1 << 0 << 0 << "256000, N, 8, 1, p";
}

void TestCatalogue::protocol() {
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QTEST(protocolText(SerialSetting{baud, dataBits, parity, stopBits}), "text");
    QCOMPARE(parityRows(), (QStringList{"None", "Evev", "Odd"}));
    QCOMPARE(baudRows().size(), 15);
}

void TestCatalogue::timeText() {
    // The time is built in local time, so the expected text does not depend on the machine's time
    // zone.
    const std::int64_t t =
        QDateTime(QDate(2026, 12, 15), QTime(20, 39, 46), Qt::LocalTime).toSecsSinceEpoch();
    // The text is the weekday, the date as month/day/year, AM or PM, and then a 12-hour clock with
    // seconds.
    QCOMPARE(timeSettingText(t), QStringLiteral("Tuesday 12/15/2026 PM 08:39:46"));
    const std::int64_t midnight =
        QDateTime(QDate(2000, 1, 2), QTime(0, 5, 9), Qt::LocalTime).toSecsSinceEpoch();
    // Hour 0 is shown as 12 with AM, so five past midnight reads "AM 12:05:09".
    QCOMPARE(timeSettingText(midnight), QStringLiteral("Sunday 01/02/2000 AM 12:05:09"));
    // The specifiers work as in strftime. %H%M of five past midnight gives "0005", %y gives two
    // digits, and %% gives a literal percent sign.
    QCOMPARE(formatLocalTime("%m%d%Y%H%M %y %%", midnight), QStringLiteral("010220000005 00 %"));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
