/*
 * Checks byte for byte the command streams that CPrinterCommand::Build makes for the CMDA, CMDB
 * and CMDZ languages. Each data row is turned by settingsFor into PrinterSettings, built, and
 * compared with a stream decoded from the notation in the row. Further tests cover control-code
 * substitution, conversion of the stored clock time to local time, the fallback for an unknown
 * language, the FormatPad helpers and the parsing of local date-times. initTestCase fixes the time
 * zone so that clock rows are deterministic.
 */
#include <QtTest>
#include <ctime>

#include "command/CPrinterCommand.h"
#include "command/LocalTime.h"
#include "command/NumberFormat.h"
#include "support/ByteNotation.h"
#include "support/SettingsSetup.h"

// The three encoders, byte for byte. Each row names a model, what is ticked (see SettingsSetup.h)
// and the expected stream in the documentation's notation.
class TestEncoders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cmda_data();
    void cmda() { encodes(LANG_CMDA); }
    void cmdb_data();
    void cmdb() { encodes(LANG_CMDB); }
    void cmdz_data();
    void cmdz() { encodes(LANG_CMDZ); }
    void substitution_data();
    void substitution() { encodes(LANG_CMDA); }
    void clockReadsLocalTime();
    void languageOutsideTheThreeIsCmdz();
    void formatPad_data();
    void formatPad();
    void localTimeRejectsMomentsThatDoNotExist();

private:
    void columns();
    void encodes(int language);
};

void TestEncoders::initTestCase() {
    // Nine hours east of UTC, no daylight saving: local and universal time differ on every row.
    qputenv("TZ", "XST-9");
    // tzset makes the C library reread TZ after qputenv; without it local-time conversion could
    // still use the old zone.
    tzset();
}

void TestEncoders::columns() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
}

// Shared body for the four data-driven encoder tests; the language argument picks the encoder
// while the row supplies model, setup and expected stream.
void TestEncoders::encodes(int language) {
    QFETCH(QString, model);
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    PrinterSettings s;
    QString error;
    // A setup string that settingsFor cannot apply fails the row with its error text.
    QVERIFY2(settingsFor(model, language, setup, s, error), qPrintable(error));
    CPrinterCommand command(s);
    const QByteArray stream = command.Build();
    // The notation comparison fails first with a readable difference; the byte comparison that
    // follows is the exact check.
    QCOMPARE(notationFromBytes(stream), notationFromBytes(bytesFromNotation(expected)));
    QCOMPARE(stream, bytesFromNotation(expected));
}

void TestEncoders::cmda_data() {
    columns();
    auto row = [](const char* name, const char* model, const char* setup, const char* expected) {
        QTest::newRow(name) << QString::fromLatin1(model) << QString::fromLatin1(setup)
                            << QString::fromLatin1(expected);
    };
    // In CMDA an empty setup produces an empty stream, unlike CMDZ's framed output.
    row("nothing ticked", "TD511", "", "");
    // Option 1 takes a different command and unit per model: inch tenths with 'c' on HV7200 and
    // TD511, millimetres with 'KX' on TD513 and TD521.
    row("1, 4.0 inch on HV7200", "HV7200", "1=40in10", "STX 'c0400' CR LF");
    row("1, 55 mm on TD513", "TD513", "1=55mm", "STX 'KX0055' CR LF");
    row("1, 55 mm on TD521", "TD521", "1=55mm", "STX 'KX0055' CR LF");
    row("1, 14.0 inch on TD511", "TD511", "1=140in10", "STX 'c1400' CR LF");
    row("2, 5 mm", "TD513", "2=5mm", "STX 'KI505' CR LF");
    // HV7100 sends option 3 as a signed two-digit millimetre value, while TD511 sends dots as one
    // raw byte in two's complement: -1 becomes 0xFF and -127 becomes 0x81.
    row("3 on HV7100, -3 mm", "HV7100", "3=-3mm", "ESC 'KI;-03' CR LF");
    row("3 on HV7100, 0 mm", "HV7100", "3=0mm", "ESC 'KI;+00' CR LF");
    row("3 on HV7100, 13 mm", "HV7100", "3=13mm", "ESC 'KI;+13' CR LF");
    row("3 on TD511, 9 dots", "TD511", "3=9dot", "ESC 'KI;' 0x09 CR LF");
    row("3 on TD511, -1 dot", "TD511", "3=-1dot", "ESC 'KI;' 0xFF CR LF");
    // A value of 0 is sent as a NUL byte, so the command is still seven bytes: ESC, K, I,
    // semicolon, NUL, CR, LF.
    row("3 on TD511, 0 dots, 7 bytes", "TD511", "3=0dot", "ESC 'KI;' NUL CR LF");
    row("3 on TD511, -127 dots", "TD511", "3=-127dot", "ESC 'KI;' 0x81 CR LF");
    row("3, 13 dots under Alternate I", "TD511", "3=13dot ctrl=1", "0x5B 'KI;' 0x5C 0x5C LF");
    // Option 4 sends a command even at 0, unlike option 8, where disable sends nothing.
    row("4, 0", "TD511", "4=0in10", "STX 'f220' CR LF");
    row("4, 2.0 inch", "TD511", "4=20in10", "STX 'f420' CR LF");
    row("5 completely cut", "TD511", "5=0", "ESC 'KI30' CR LF");
    row("5 partially cut", "TD511", "5=1", "ESC 'KI31' CR LF");
    row("5 partially cut under Alternate I", "TD511", "5=1 ctrl=1", "0x5B 'KI31' 0x5C LF");
    row("6 thermal transfer", "TD521", "6=0", "STX 'KI7' SOH CR LF");
    // Under Alternate II, STX becomes '~' and the SOH value byte becomes '^', while CR stays.
    row("6 thermal transfer under Alternate II", "TD521", "6=0 ctrl=2", "'~KI7^' CR LF");
    row("6 direct thermal, 7 bytes", "TD521", "6=1", "STX 'KI7' NUL CR LF");
    row("7, -8 dots", "TD513", "7=-8dot", "ESC 'KI:' 0xF8 CR LF");
    row("7, 127 dots", "TD513", "7=127dot", "ESC 'KI:' 0x7F CR LF");
    row("8 disable sends nothing", "TD511", "8=0", "");
    row("8 enable", "TD511", "8=1", "ESC '@0' CR LF");
    row("9 Danish/Norweg", "TD511", "9=7", "STX 'KI<7' CR LF");
    row("10 disable", "HV7200", "10=1", "STX 'KI01' CR LF");
    row("11 Alternative II", "TD511", "11=2", "STX 'KI;2' CR LF");
    // Option 13 is an ASCII digit on TD511 but a raw byte on HV7200.
    row("13 level 3 on TD511", "TD511", "13=3", "STX 'KI63' CR LF");
    row("13 level 3 on HV7200", "HV7200", "13=3", "STX 'KI6' 0x03 CR LF");
    row("13 level 0 on HV7200, 7 bytes", "HV7200", "13=0", "STX 'KI6' NUL CR LF");
    row("13 level 1 on TD521 under Alternate II", "TD521", "13=1 ctrl=2", "'~KI6^' CR LF");
    row("14 enable", "TD521", "14=1", "ESC 'KI71' CR LF");
    row("15, -3 mm", "HV7100", "15=-3mm", "ESC 'KI9-3' CR LF");
    row("15, 0", "HV7100", "15=0mm", "ESC 'KI9+0' CR LF");
    row("15, 3 mm", "HV7100", "15=3mm", "ESC 'KI9+3' CR LF");
    // After 'A' comes a weekday digit, Friday 5, Sunday 7 and Monday 1 across these rows, then
    // month, day, four-digit year, hours and minutes; the seconds of 13:45:56 do not appear.
    row("17 Friday 21 February 2003 13:45", "TD511", "17=2003-02-21T13:45:56",
        "STX 'A5022120031345000' CR LF");
    row("17 on a Sunday", "TD511", "17=2003-02-23T07:05:00", "STX 'A7022320030705000' CR LF");
    // A moment past January 2038 must still encode correctly.
    row("17 after January 2038", "TD511", "17=2040-01-02T00:00:00",
        "STX 'A1010220400000000' CR LF");
    row("20, 4.1 inch", "KR440", "20=41in10", "STX 'KW0410' CR LF");
    row("12, 16, 18 and 19 send nothing", "TD511", "12=1 16=2in10 18=1 19=1", "");
    row("test label", "TD511", "test", "STX 'L' CR LF '121100001000050TEST!!' CR LF 'E' CR LF");
    row("test label under Alternate I", "TD511", "test ctrl=1",
        "'!L' 0x5C LF '121100001000050TEST!!' 0x5C LF 'E' 0x5C LF");
    row("whole stream on HV7200", "HV7200", "1=40in10 2=7mm 5=1 11=1 test",
        "STX 'c0400' CR LF STX 'KI507' CR LF ESC 'KI31' CR LF STX 'KI;1' CR LF "
        "STX 'L' CR LF '121100001000050TEST!!' CR LF 'E' CR LF");
    // Output follows option number, not the order of the setup string: option 4's 'f220' comes
    // before option 20's 'KW0410'.
    row("options in option order, whatever the order of ticking", "KR440", "20=41in10 4=0in10",
        "STX 'f220' CR LF STX 'KW0410' CR LF");
}

void TestEncoders::cmdb_data() {
    columns();
    auto row = [](const char* name, const char* model, const char* setup, const char* expected) {
        QTest::newRow(name) << QString::fromLatin1(model) << QString::fromLatin1(setup)
                            << QString::fromLatin1(expected);
    };
    row("nothing ticked", "TD511", "", "");
    // CMDB sends option 1 in dots with four digits.
    row("1, 203 dots", "TD511", "1=203dot", "ESC 'KX0203' CR LF");
    row("1, 2842 dots", "TD511", "1=2842dot", "ESC 'KX2842' CR LF");
    // 4.0 inches at 300 dpi gives 4.0 × 300 = 1200 dots.
    row("1, 4.0 inch at 300 dpi", "TD531", "1=40in10", "ESC 'KX1200' CR LF");
    row("3 on HV7100, -4 mm", "HV7100", "3=-4mm", "ESC 'KI;-04' CR LF");
    row("3 on TD511, 1 dot", "TD511", "3=1dot", "ESC 'KI;' SOH CR LF");
    row("3 on TD511, 0 dots, 7 bytes", "TD511", "3=0dot", "ESC 'KI;' NUL CR LF");
    row("3 on TD511, -1 dot", "TD511", "3=-1dot", "ESC 'KI;' 0xFF CR LF");
    row("5 completely cut", "TD511", "5=0", "ESC 'KI30' CR LF");
    row("5 partially cut", "TD511", "5=1", "ESC 'KI31' CR LF");
    // Option 7 in CMDB is text with an explicit sign, so even 0 is sent as '+0'.
    row("7, -8 dots", "TD511", "7=-8dot", "'d1,-8' CR LF");
    row("7, 0", "TD511", "7=0dot", "'d1,+0' CR LF");
    row("7, 8 dots", "TD511", "7=8dot", "'d1,+8' CR LF");
    row("8 disable sends nothing", "TD511", "8=0", "");
    row("8 enable", "TD511", "8=1", "ESC '@0' CR LF");
    row("10 disable", "HV7200", "10=1", "'d5,1' CR LF");
    row("12 enable", "TD511", "12=1", "'d0,1' CR LF");
    // The same model split as CMDA: an ASCII digit on TD511, a raw byte on TD512.
    row("13 level 5 on TD511", "TD511", "13=5", "ESC 'KI65' CR LF");
    row("13 level 5 on TD512", "TD512", "13=5", "ESC 'KI6' 0x05 CR LF");
    row("13 level 0 on TD512, 7 bytes", "TD512", "13=0", "ESC 'KI6' NUL CR LF");
    row("14 enable", "TD521", "14=1", "ESC 'KI71' CR LF");
    row("15, -3 mm", "HV7100", "15=-3mm", "ESC 'KI9-3' CR LF");
    row("15, 0", "HV7100", "15=0mm", "ESC 'KI9+0' CR LF");
    row("16, 4 mm", "HV7300", "16=4mm", "ESC 'KI<4' CR LF");
    // The CMDB clock sends month, day, two-digit year, hours, minutes and seconds, all separated
    // by commas.
    row("17 for 21 February 2003 13:45:56", "TD511", "17=2003-02-21T13:45:56",
        "'TS02,21,03,13,45,56' CR LF");
    // Values 0, 1 and 2 map to '21', '22' and '20', not in numeric order.
    row("18 first range", "KR440", "18=0", "ESC 'KI21' CR LF");
    row("18 second range", "KR440", "18=1", "ESC 'KI22' CR LF");
    row("18 third range", "KR440", "18=2", "ESC 'KI20' CR LF");
    // Disable sends '41' and enable sends '40'.
    row("19 disable", "KR440", "19=0", "ESC 'KI41' CR LF");
    row("19 enable", "KR440", "19=1", "ESC 'KI40' CR LF");
    // CMDB ignores the control-code set: the SOH and STX value bytes go out unchanged.
    row("control-code set plays no part", "TD512", "3=1dot 13=2 ctrl=1",
        "ESC 'KI;' SOH CR LF ESC 'KI6' STX CR LF");
    row("2, 4, 6, 9, 11 and 20 send nothing", "TD511", "2=7mm 4=0in10 6=0 9=1 11=1 20=41in10", "");
    row("test label", "TD511", "test", "'N' CR LF 'A50,30,0,5,1,1,N,\"TEST!\"' CR LF 'P1' CR LF");
    row("options in option order, then the test label", "KR440", "19=1 3=-1dot test",
        "ESC 'KI;' 0xFF CR LF ESC 'KI40' CR LF "
        "'N' CR LF 'A50,30,0,5,1,1,N,\"TEST!\"' CR LF 'P1' CR LF");
}

// Adjacent string literals join the middle between the '^XA' and '^XZ' lines at compile time.
#define FRAMED(middle) "'^XA' CR LF " middle " '^XZ' CR LF"

void TestEncoders::cmdz_data() {
    columns();
    auto row = [](const char* name, const char* model, const char* setup, const char* expected) {
        QTest::newRow(name) << QString::fromLatin1(model) << QString::fromLatin1(setup)
                            << QString::fromLatin1(expected);
    };
    // CMDZ always frames the stream, even when nothing is ticked, and the test label adds nothing.
    row("nothing ticked, still framed", "HV7200", "", FRAMED(""));
    row("test label ticked changes nothing", "HV7200", "test", FRAMED(""));
    // '^LL' takes the dot count without padding.
    row("1, 9 dots", "HV7200", "1=9dot", FRAMED("'^LL9' CR LF"));
    row("1, 2842 dots", "HV7200", "1=2842dot", FRAMED("'^LL2842' CR LF"));
    row("3, 1 dot", "HV7200", "3=1dot", FRAMED("ESC 'KI;' SOH CR LF"));
    row("3, -1 dot", "HV7200", "3=-1dot", FRAMED("ESC 'KI;' 0xFF CR LF"));
    row("3, 0 dots, 7 bytes", "HV7200", "3=0dot", FRAMED("ESC 'KI;' NUL CR LF"));
    // '^LS' prints negatives with a minus but zero as a plain '0', where CMDB writes '+0'.
    row("7, -8 dots", "HV7200", "7=-8dot", FRAMED("'^LS-8' CR LF"));
    row("7, 0", "HV7200", "7=0dot", FRAMED("'^LS0' CR LF"));
    row("8 disable sends nothing", "HV7200", "8=0", FRAMED(""));
    row("8 enable", "HV7200", "8=1", FRAMED("ESC '@0' CR LF"));
    // Value 0, labelled enable, sends 'KI00' in CMDZ.
    row("10 enable", "HV7200", "10=0", FRAMED("ESC 'KI00' CR LF"));
    row("13 level 0", "HV7200", "13=0", FRAMED("ESC 'KI6' NUL CR LF"));
    row("13 level 5", "HV7200", "13=5", FRAMED("ESC 'KI6' 0x05 CR LF"));
    row("14 enable", "HV7200", "14=1", FRAMED("'^JZY' CR LF"));
    row("14 disable", "HV7200", "14=0", FRAMED("'^JZN' CR LF"));
    // The control-code set is ignored: the value 13 stays a CR byte.
    row("control-code set plays no part", "HV7200", "3=13dot ctrl=2", FRAMED("ESC 'KI;' CR CR LF"));
    row("options no CMDZ command has send nothing", "HV7200",
        "2=7mm 4=0in10 5=1 6=0 9=1 11=1 12=1 15=1mm 16=2mm 17=2003-02-21T13:45:56 18=1 19=1 "
        "20=41in10",
        FRAMED(""));
    // On TD511, CMDZ still sends option 13 as a raw byte, STX for level 2, where CMDA sends a
    // digit; -4 dots becomes 0xFC.
    row("no model-specific forms", "TD511", "3=-4dot 13=2",
        FRAMED("ESC 'KI;' 0xFC CR LF ESC 'KI6' STX CR LF"));
    row("options in option order", "HV7200", "14=1 1=9dot", FRAMED("'^LL9' CR LF '^JZY' CR LF"));
}

void TestEncoders::substitution_data() {
    columns();
    // Option 3 on TD511 carries one raw dot byte: each of the five special values under each set.
    struct Set {
        const char* name;
        const char* esc;
        const char* cr;
        const char* forValue[5];  // 1, 2, 13, 27, 94
    };
    const Set sets[] = {
        {"Normal", "ESC", "CR", {"SOH", "STX", "CR", "ESC", "0x5E"}},
        {"Alternate I", "0x5B", "0x5C", {"SOH", "0x21", "0x5C", "0x5B", "0x5E"}},
        {"Alternate II", "ESC", "CR", {"0x5E", "0x7E", "CR", "ESC", "0x40"}},
    };
    const int values[5] = {1, 2, 13, 27, 94};
    for (int set = 0; set < 3; ++set) {
        for (int v = 0; v < 5; ++v) {
            QTest::addRow("0x%02X under %s", values[v], sets[set].name)
                << QStringLiteral("TD511")
                << QStringLiteral("3=%1dot ctrl=%2").arg(values[v]).arg(set)
                << QStringLiteral("%1 'KI;' %2 %3 LF")
                       .arg(QLatin1String(sets[set].esc), QLatin1String(sets[set].forValue[v]),
                            QLatin1String(sets[set].cr));
        }
        // A value of 10 (LF) and option 7 at 0 (NUL) pass through every set unchanged; 'KI:' is
        // option 7's command.
        QTest::addRow("line feed and NUL unchanged under %s", sets[set].name)
            << QStringLiteral("TD511") << QStringLiteral("3=10dot 7=0dot ctrl=%1").arg(set)
            << QStringLiteral("%1 'KI;' LF %2 LF %1 'KI:' NUL %2 LF")
                   .arg(QLatin1String(sets[set].esc), QLatin1String(sets[set].cr));
    }
}

void TestEncoders::clockReadsLocalTime() {
    PrinterSettings s = makePrinterSettings(SettingsFileContents{});
    s.m_bOption[PrinterSettings::opt(OPT_TIME_SETTING)] = true;
    // 04:45:56 universal time is 13:45:56 nine hours east.
    s.m_timeSetting = QDateTime(QDate(2003, 2, 21), QTime(4, 45, 56), Qt::UTC).toSecsSinceEpoch();
    CPrinterCommand command(s);
    QCOMPARE(notationFromBytes(command.Build()),
             notationFromBytes(bytesFromNotation("STX 'A5022120031345000' CR LF")));
    // The same command object is reused after only the settings' language changes, so Build must
    // read the settings when it is called, not when it is constructed.
    s.m_nLanguage = LANG_CMDB;
    QCOMPARE(command.Build(), QByteArray("TS02,21,03,13,45,56\r\n"));
}

void TestEncoders::languageOutsideTheThreeIsCmdz() {
    PrinterSettings s = makePrinterSettings(SettingsFileContents{});
    // Any language number outside the three falls back to CMDZ, which here is just the empty
    // frame.
    s.m_nLanguage = 7;
    QCOMPARE(CPrinterCommand(s).Build(), QByteArray("^XA\r\n^XZ\r\n"));
}

void TestEncoders::formatPad_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("2 digits, 5") << 2 << 5 << QByteArray("05");
    QTest::newRow("2 digits, 99") << 2 << 99 << QByteArray("99");
    QTest::newRow("3 digits, 0") << 3 << 0 << QByteArray("000");
    QTest::newRow("3 digits, 42") << 3 << 42 << QByteArray("042");
    QTest::newRow("3 digits, 220") << 3 << 220 << QByteArray("220");
    QTest::newRow("4 digits, 7") << 4 << 7 << QByteArray("0007");
    QTest::newRow("4 digits, 400") << 4 << 400 << QByteArray("0400");
    QTest::newRow("4 digits, 9999") << 4 << 9999 << QByteArray("9999");
    // Padding only adds zeros: wider values are not cut, and negative values are printed as plain
    // text without padding.
    QTest::newRow("beyond the domain: never cut") << 4 << 12345 << QByteArray("12345");
    QTest::newRow("below the domain: plain text") << 2 << -5 << QByteArray("-5");
}

void TestEncoders::formatPad() {
    QFETCH(int, digits);
    QFETCH(int, value);
    QFETCH(QByteArray, text);
    const QByteArray got = digits == 2   ? FormatPad2(value)
                           : digits == 3 ? FormatPad3(value)
                                         : FormatPad4(value);
    QCOMPARE(got, text);
}

void TestEncoders::localTimeRejectsMomentsThatDoNotExist() {
    // An impossible date, hour 24, and a space in place of 'T' are all rejected.
    QVERIFY(!parseLocalDateTime(QStringLiteral("2003-02-30T12:00:00")));
    QVERIFY(!parseLocalDateTime(QStringLiteral("2003-02-21T24:00:00")));
    QVERIFY(!parseLocalDateTime(QStringLiteral("2003-02-21 12:00:00")));
    // The results are only stored here; XST-9 is restored before any QVERIFY, because a failed
    // check returns at once and would leave this zone in force for later tests.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    tzset();
    // Clocks in this zone jump from 02:00 to 03:00 on 10 March 2024.
    const auto skipped = parseLocalDateTime(QStringLiteral("2024-03-10T02:30:00"));
    // 03:30 on the same day does exist and must parse.
    const auto real = parseLocalDateTime(QStringLiteral("2024-03-10T03:30:00"));
    qputenv("TZ", "XST-9");
    tzset();
    QVERIFY(!skipped);
    QVERIFY(real.has_value());
}

QTEST_GUILESS_MAIN(TestEncoders)
#include "tst_encoders.moc"
