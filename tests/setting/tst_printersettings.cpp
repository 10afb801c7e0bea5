/*
 * Checks PrinterSettings through the free functions that act on it: construction defaults, the
 * value entry rule, model changes, the clear-selections prompt, per-model and per-language option
 * limits, and the range texts shown for a typed value. Each test starts from makePrinterSettings
 * with empty file contents, so every default comes from code alone. Limits tests call UpdateLimits
 * before reading limits. The reset test queues its answer in a RecordingPrompter held in scope, so
 * the confirmation is answered without a window.
 */
#include <QtTest>

#include "app/RecordingPrompter.h"
#include "setting/Availability.h"
#include "setting/OptionLimits.h"
#include "setting/PrinterSettings.h"

class TestPrinterSettings : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults();
    void modelChangeRecomputesDots();
    void resetSelections_data();
    void resetSelections();
    void limits_data();
    void limits();
    void rangeMessage();
};

void TestPrinterSettings::constructionDefaults() {
    const PrinterSettings s = makePrinterSettings({});
    for (int i = 0; i < kOptionCount; ++i) {
        QCOMPARE(s.m_nValue[i], 0);
        QCOMPARE(s.m_nValueMm[i], 0);
        QCOMPARE(s.m_nValueDot[i], 0);
        QVERIFY(!s.m_bOption[i]);
        QVERIFY(!s.m_bOptionCheck[i]);
    }
    QCOMPARE(s.m_nUnit, int(UNIT_INCH10));
    QCOMPARE(s.m_nLanguage, int(LANG_CMDA));
    QCOMPARE(s.m_nInterface, int(PORT_LPT1));
    QCOMPARE(s.m_nControlCode, int(CTRL_NORMAL));
    QCOMPARE(s.m_Serial, (SerialSetting{6, 1, 0, 0}));
    QCOMPARE(s.m_nCurOption, 0);
    // Option numbers map to array slots through opt. These maxima are compared as constructed,
    // before any UpdateLimits call.
    QCOMPARE(s.m_nMax[PrinterSettings::opt(1)], 140);
    QCOMPARE(s.m_nMaxMm[PrinterSettings::opt(1)], 355);
    QCOMPARE(s.m_nMinDot[PrinterSettings::opt(7)], -127);
    QCOMPARE(s.m_nMinMm[PrinterSettings::opt(15)], -3);
    QCOMPARE(s.m_nMaxMm[PrinterSettings::opt(20)], 101);
}

void TestPrinterSettings::modelChangeRecomputesDots() {
    PrinterSettings s = makePrinterSettings({});
    // Typing 40 (0.1 inch) at the default model's resolution gives 4 inch × 203 dpi = 812 dots.
    // Option 1 lives in slot 0, which the direct index here relies on.
    applyValueEntry(s, 1, UNIT_INCH10, 40);
    QCOMPARE(s.m_nValueDot[0], 812);
    // changeModel reports whether the model moved. A 300 dpi model keeps the 0.1 inch and mm
    // values and recomputes dots from the 0.1 inch value: 40 × 30 = 1200. Choosing the same model
    // again returns false.
    QVERIFY(changeModel(s, MODEL_HV7300));
    QCOMPARE(s.m_nValueDot[0], 1200);
    QCOMPARE(s.m_nValue[0], 40);
    QCOMPARE(s.m_nValueMm[0], 102);
    QVERIFY(!changeModel(s, MODEL_HV7300));
}

void TestPrinterSettings::resetSelections_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes clears, values stay") << true;
    QTest::newRow("No changes nothing") << false;
}

void TestPrinterSettings::resetSelections() {
    // One row answers Yes and one No. In both, the question is asked exactly once and values
    // survive: option 2's 7 mm stays in slot 1.
    QFETCH(bool, answer);
    RecordingPrompter recorder;
    recorder.queueAnswers({answer});
    ScopedPrompter scope(&recorder);

    PrinterSettings s = makePrinterSettings({});
    applyValueEntry(s, 2, UNIT_MM, 7);
    s.m_bOption[1] = s.m_bOptionCheck[1] = true;
    s.m_nCurOption = 2;

    QCOMPARE(ResetSelections(s, true), answer);
    QCOMPARE(recorder.questions(),
             QStringList{QStringLiteral("Are you sure to clear all selections.")});
    QCOMPARE(s.m_bOption[1], !answer);
    QCOMPARE(s.m_bOptionCheck[1], !answer);
    QCOMPARE(s.m_nCurOption, answer ? 0 : 2);
    QCOMPARE(s.m_nValueMm[1], 7);

    recorder.clear();
    // Without confirmation the reset runs unasked and reports success, so after either row nothing
    // is selected.
    QVERIFY(ResetSelections(s, false));
    QVERIFY(recorder.questions().isEmpty());
    QVERIFY(!anyOptionSelected(s));
}

void TestPrinterSettings::limits_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<int>>("expected");  // min,max in 0.1 inch, mm, dots

    // Each row pairs a model and language with an option's limits in three units. For example, 120
    // (0.1 inch) is 304.8 mm, shown as 305, and 120 × 20.3 = 2436 dots at 203 dpi, while the 300
    // dpi row gives 120 × 30 = 3600.
    QTest::newRow("option 1, CMDA, TD511")
        << int(MODEL_TD511) << int(LANG_CMDA) << 1 << QList<int>{0, 120, 0, 305, 0, 2436};
    QTest::newRow("option 1, CMDB, TD511")
        << int(MODEL_TD511) << int(LANG_CMDB) << 1 << QList<int>{0, 140, 0, 356, 0, 2842};
    QTest::newRow("option 1, CMDA, TD521")
        << int(MODEL_TD521) << int(LANG_CMDA) << 1 << QList<int>{0, 140, 0, 356, 0, 2842};
    QTest::newRow("option 1, CMDA, 300 dpi")
        << int(MODEL_TD531) << int(LANG_CMDA) << 1 << QList<int>{0, 120, 0, 305, 0, 3600};
    QTest::newRow("option 3, HV7100")
        << int(MODEL_HV7100) << int(LANG_CMDA) << 3 << QList<int>{-5, 5, -13, 13, -104, 104};
    QTest::newRow("option 3, HV7200")
        << int(MODEL_HV7200) << int(LANG_CMDA) << 3 << QList<int>{-6, 6, -15, 15, -127, 127};
    QTest::newRow("option 7, 300 dpi")
        << int(MODEL_HV7300) << int(LANG_CMDA) << 7 << QList<int>{-4, 4, -10, 10, -127, 127};
    QTest::newRow("option 4, mm limit fixed")
        << int(MODEL_TD511) << int(LANG_CMDA) << 4 << QList<int>{0, 20, 0, 50, 0, 406};
    QTest::newRow("option 16, 300 dpi")
        << int(MODEL_HV7300) << int(LANG_CMDB) << 16 << QList<int>{0, 2, 0, 4, 0, 60};
}

void TestPrinterSettings::limits() {
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(int, option);
    QFETCH(QList<int>, expected);
    PrinterSettings s = makePrinterSettings({});
    // HV7100 first, so stale option 3 limits would show on the other models.
    s.m_nModel = MODEL_HV7100;
    UpdateLimits(s, 3);
    s.m_nModel = model;
    s.m_nLanguage = language;
    UpdateLimits(s, option);
    QList<int> got;
    // limitsInUnit reads the limits that UpdateLimits left in the record, expressed in the asked
    // unit.
    for (int unit : {UNIT_INCH10, UNIT_MM, UNIT_DOT}) {
        const Limits l = limitsInUnit(s, option, unit);
        got << l.min << l.max;
    }
    QCOMPARE(got, expected);
}

void TestPrinterSettings::rangeMessage() {
    PrinterSettings s = makePrinterSettings({});
    // With the default model and language, option 1 runs 0 to 120 (0.1 inch). So 121 is refused,
    // the bound 120 itself is accepted, and -1 mm falls below the mm minimum.
    UpdateLimits(s, 1);
    QCOMPARE(rangeError(s, 1, UNIT_INCH10, 121),
             std::optional<QString>(QStringLiteral("The range is 0 ~ 120 (0.1 inch).")));
    QCOMPARE(rangeError(s, 1, UNIT_INCH10, 120), std::nullopt);
    QCOMPARE(rangeError(s, 1, UNIT_MM, -1),
             std::optional<QString>(QStringLiteral("The range is 0 ~ 305 (mm).")));
    QCOMPARE(limitsText(s, 1, UNIT_DOT), QStringLiteral("( 0 ~ 2436 ) pixel"));
}

QTEST_GUILESS_MAIN(TestPrinterSettings)
#include "tst_printersettings.moc"
