/*
 * Checks the conversions between 0.1 inch, mm and dots, including their rounding and failure
 * values. It also checks the value entry rule, which stores a typed value in its own unit and
 * derives the other two. Each valueEntry row first sets the model, and with it the resolution. It
 * then applies one entry, checks all three stored values, and checks that no other option's 0.1
 * inch value changed.
 */
#include <QtTest>

#include "setting/PrinterSettings.h"
#include "setting/UnitConversion.h"

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void valueEntry_data();
    void valueEntry();
};

void TestUnits::conversions_data() {
    QTest::addColumn<int>("kind");  // 0 MmFromInch, 1 InchFromMm, 2 DotsFromInch, 3 InchFromDots
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");

    // mm from 0.1 inch is the value × 2.54, rounded half away from zero. So 140 gives 355.6, which
    // becomes 356; 25 gives 63.5, which becomes 64, and -25 gives -64.
    QTest::newRow("mm from 140 (0.1 inch)") << 0 << 0 << 140 << 356;
    QTest::newRow("mm from 14") << 0 << 0 << 14 << 36;
    QTest::newRow("mm from 25, half up") << 0 << 0 << 25 << 64;
    QTest::newRow("mm from -25, half away from zero") << 0 << 0 << -25 << -64;
    QTest::newRow("mm from 20") << 0 << 0 << 20 << 51;
    QTest::newRow("0.1 inch from 36 mm") << 1 << 0 << 36 << 14;
    QTest::newRow("0.1 inch from 355 mm") << 1 << 0 << 355 << 140;
    QTest::newRow("0.1 inch from 10 mm") << 1 << 0 << 10 << 4;
    QTest::newRow("dots from 140 at 203") << 2 << 203 << 140 << 2842;
    QTest::newRow("dots from 140 at 300") << 2 << 300 << 140 << 4200;
    QTest::newRow("dots from 5 at 203") << 2 << 203 << 5 << 102;
    QTest::newRow("0.1 inch from 127 dots at 203") << 3 << 203 << 127 << 6;
    QTest::newRow("0.1 inch from 127 dots at 300") << 3 << 300 << 127 << 4;
    QTest::newRow("0.1 inch from -127 dots at 203") << 3 << 203 << -127 << -6;
    QTest::newRow("0.1 inch from -127 dots at 300") << 3 << 300 << -127 << -4;
    // InchFromDots rounds by the remainder. 71 dots is 710 / 203 = 3 remainder 101, under half of
    // 203, so 3. 132 dots is 1320 / 203 = 6 remainder 102, over half, so 7.
    QTest::newRow("odd divisor, remainder 101 of 203") << 3 << 203 << 71 << 3;
    QTest::newRow("odd divisor, remainder 102 of 203") << 3 << 203 << 132 << 7;
    // A zero resolution and a result too large for int both give -1. In the last row, 100000000 ×
    // 254 exceeds 32 bits, so the product must be exact in 64 bits before dividing back to
    // 254000000.
    QTest::newRow("zero divisor") << 3 << 0 << 127 << -1;
    QTest::newRow("result beyond 32 bits") << 2 << 300 << 2147483647 << -1;
    QTest::newRow("exact 64-bit product") << 0 << 0 << 100000000 << 254000000;
}

void TestUnits::conversions() {
    QFETCH(int, kind);
    QFETCH(int, dpi);
    QFETCH(int, in);
    QFETCH(int, out);
    switch (kind) {
        case 0:
            QCOMPARE(MmFromInch(in), out);
            break;
        case 1:
            QCOMPARE(InchFromMm(in), out);
            break;
        case 2:
            QCOMPARE(DotsFromInch(in, dpi), out);
            break;
        default:
            QCOMPARE(InchFromDots(in, dpi), out);
            break;
    }
}

void TestUnits::valueEntry_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("inch10");
    QTest::addColumn<int>("mm");
    QTest::addColumn<int>("dots");

    QTest::newRow("40 (0.1 inch) at 203 dpi")
        << int(MODEL_TD511) << 1 << int(UNIT_INCH10) << 40 << 40 << 102 << 812;
    // An entry in mm or dots is first rounded to 0.1 inch, and the remaining unit derives from
    // that rounded value. So 10 mm is 3.94, stored as 4, giving 4 × 20.3 = 81.2, so 81 dots.
    // Likewise 800 dots is 39.4, stored as 39, which gives 99 mm.
    QTest::newRow("10 mm at 203 dpi: dots from the rounded 0.1 inch")
        << int(MODEL_TD511) << 1 << int(UNIT_MM) << 10 << 4 << 10 << 81;
    QTest::newRow("100 mm at 203 dpi")
        << int(MODEL_TD511) << 1 << int(UNIT_MM) << 100 << 39 << 100 << 792;
    QTest::newRow("800 pixel at 203 dpi")
        << int(MODEL_TD511) << 1 << int(UNIT_DOT) << 800 << 39 << 99 << 800;
    QTest::newRow("812 pixel at 300 dpi")
        << int(MODEL_TD531) << 1 << int(UNIT_DOT) << 812 << 27 << 69 << 812;
    QTest::newRow("40 (0.1 inch) at 300 dpi")
        << int(MODEL_HV7300) << 20 << int(UNIT_INCH10) << 40 << 40 << 102 << 1200;
    QTest::newRow("-1 (0.1 inch) for option 15 at 203 dpi")
        << int(MODEL_TD511) << 15 << int(UNIT_INCH10) << -1 << -1 << -3 << -20;
    QTest::newRow("-3 mm at 300 dpi")
        << int(MODEL_KR660) << 15 << int(UNIT_MM) << -3 << -1 << -3 << -30;
}

void TestUnits::valueEntry() {
    QFETCH(int, model);
    QFETCH(int, option);
    QFETCH(int, unit);
    QFETCH(int, typed);
    PrinterSettings s = makePrinterSettings({});
    s.m_nModel = model;
    applyValueEntry(s, option, unit, typed);
    const int i = PrinterSettings::opt(option);
    QTEST(s.m_nValue[i], "inch10");
    QTEST(s.m_nValueMm[i], "mm");
    QTEST(s.m_nValueDot[i], "dots");
    for (int other = 0; other < kOptionCount; ++other) {
        if (other != i) {
            QCOMPARE(s.m_nValue[other], 0);
        }
    }
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
