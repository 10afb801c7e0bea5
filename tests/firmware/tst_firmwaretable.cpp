/*
 * Tests for the firmware lookup table and the functions built on it. The table maps a model and
 * language pair to a row holding a loader name, whether that loader sits in the Firmware folder, a
 * settings key, a life file and an identity. ReadFirmwareSettings parses the settings file in an
 * installation folder into a FirmwareSettings value. GetIdenFile joins that value's stem for a
 * pair with the pair's row to fill FirmwareFiles and the stem. Final stages, the H1 flag and the
 * supported-version text are checked per pair, including models and languages outside the table,
 * and tests that touch files build a temporary installation folder through TestEnvironment.
 */
#include <QtTest>

#include "app/RecordingPrompter.h"
#include "firmware/FirmwareSettings.h"
#include "firmware/FirmwareTable.h"
#include "model/PrinterModel.h"
#include "setting/SettingTypes.h"
#include "support/TestEnvironment.h"

namespace {

// Builds the string from exactly size() Latin-1 bytes, so a view need not end in a NUL.
QString text(std::string_view v) {
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

// "L", "W" or "S" for each language, CMDA to CMDZ.
QString stageLetters(int model) {
    QString letters;
    for (int language = 0; language < kLanguageCount; ++language) {
        // The stage value indexes "LWS", so this relies on life, whole and split having the values
        // 0, 1 and 2, and the dereference needs the model to have a stage for every language.
        letters += QLatin1Char("LWS"[*finalStage(model, language)]);
    }
    return letters;
}

// A CRLF settings file holding one model name, stems under the keys of three rows plus one key
// with an empty value, one logo flag set to yes and one left empty, printer and keyboard names,
// and an Information block whose text between the two markers is kept.
const QByteArray kSettings =
    "MD07-51102=TD-511\r\n"
    "FWIM07-511021=F511A\r\n"
    "FWIM07-521022=F521B\r\n"
    "FWIM07-531022=\r\n"
    "FWIM07-72002-0023=F72ZL\r\n"
    "PLOGO=yes\r\n"
    "KLOGO=\r\n"
    "Printer=Label Printer\r\n"
    "Keyboard=Key Pad\r\n"
    "[Information]\r\nAbout text\r\n[End]\r\n";

}  // namespace

// Qt Test runs each private slot as a test, feeding a slot named X the rows that X_data adds.
class TestFirmwareTable : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void td513SharesTd521();
    void loaderInFirmwareFolder();
    void stages_data();
    void stages();
    void lifeStageMatchesLifeFile();
    void supportedVersion_data();
    void supportedVersion();
    void getIdenFile();
    void getIdenFileLeavesOutputsWithoutRow();
    void getIdenFileGuard();
    void readSettings();
    void readSettingsWithoutFile();
};

// Each row names one pair and every field its table row should hold; an empty lifeFile means the
// row has none. HV7100 CMDB's identity V1B0-2.00 differs from the V1A0-2.00 text expected in
// supportedVersion_data, so identity and supported version are separate values.
void TestFirmwareTable::rows_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("loader");
    QTest::addColumn<bool>("inFirmwareDir");
    QTest::addColumn<QString>("stemKey");
    QTest::addColumn<QString>("lifeFile");
    QTest::addColumn<QString>("identity");

    QTest::newRow("TD511 CMDA, bare loader and life file")
        << int(MODEL_TD511) << int(LANG_CMDA) << "511J3.ABS" << false << "FWIM07-511021="
        << "511ALIFE.bin"
        << "M1A0-1.31";
    QTest::newRow("TD521 CMDB, Firmware-folder loader, no life file")
        << int(MODEL_TD521) << int(LANG_CMDB) << "521.ABS" << true << "FWIM07-521022="
        << ""
        << "N2B2-2.23";
    QTest::newRow("TD521ZL CMDZ, longer key")
        << int(MODEL_TD521ZL) << int(LANG_CMDZ) << "N2ZJ3.ABS" << false << "FWIM07-52102-0033="
        << "N2ZLIFE.bin"
        << "N2Z0-1.11";
    QTest::newRow("HV7100 CMDB identity differs from supported version")
        << int(MODEL_HV7100) << int(LANG_CMDB) << "7100.ABS" << true << "FWIM07-710022="
        << ""
        << "V1B0-2.00";
    QTest::newRow("HV7200ZL shares HV7200 CMDZ files")
        << int(MODEL_HV7200ZL) << int(LANG_CMDZ) << "V2ZJ3.ABS" << false << "FWIM07-72002-0023="
        << "V2ZLIFE.bin"
        << "V2Z0-1.04";
    QTest::newRow("KR440 CMDA") << int(MODEL_KR440) << int(LANG_CMDA) << "Q4dj3.ABS" << false
                                << "FWIM07-K4402-0001="
                                << "Q4DLIFE.bin"
                                << "Q2A0-2.00";
    QTest::newRow("KR660 CMDB") << int(MODEL_KR660) << int(LANG_CMDB) << "K660.ABS" << true
                                << "FWIM07-K6602-0002="
                                << ""
                                << "Q3B0-1.00";
}

void TestFirmwareTable::rows() {
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(QString, loader);
    QFETCH(bool, inFirmwareDir);
    QFETCH(QString, stemKey);
    QFETCH(QString, lifeFile);
    QFETCH(QString, identity);
    const FirmwareRow* row = firmwareRow(model, language);
    // Every listed pair must have a row; the QVERIFY stops the test before the fields below are
    // read through a null pointer.
    QVERIFY(row != nullptr);
    QCOMPARE(text(row->loader), loader);
    QCOMPARE(row->loaderInFirmwareDir, inFirmwareDir);
    QCOMPARE(text(row->stemKey), stemKey);
    QCOMPARE(text(row->lifeFile), lifeFile);
    QCOMPARE(text(row->identity), identity);
}

void TestFirmwareTable::td513SharesTd521() {
    for (int language = 0; language < kLanguageCount; ++language) {
        // Compares pointers, not contents: for each language TD513 resolves to the very row TD521
        // uses.
        QCOMPARE(firmwareRow(MODEL_TD513, language), firmwareRow(MODEL_TD521, language));
        QCOMPARE(supportedVersionText(MODEL_TD513, language),
                 supportedVersionText(MODEL_TD521, language));
        QCOMPARE(finalStage(MODEL_TD513, language), finalStage(MODEL_TD521, language));
    }
    // The loop would also pass if neither model had any row, so this makes sure at least the CMDA
    // row is really shared.
    QVERIFY(firmwareRow(MODEL_TD513, LANG_CMDA) != nullptr);
    QCOMPARE(runsH1Stage(MODEL_TD513), runsH1Stage(MODEL_TD521));

    // Each settings-file key belongs to exactly one row, so every stem has one place.
    QSet<QString> keys;
    for (const FirmwareRow& row : firmwareTable()) {
        keys.insert(text(row.stemKey));
        // Each entry, looked up by its own model and language, returns its own address, so a
        // lookup never lands on another entry for the same pair.
        QCOMPARE(firmwareRow(row.model, row.language), &row);
    }
    QCOMPARE(keys.size(), kFirmwareRowCount);
}

void TestFirmwareTable::loaderInFirmwareFolder() {
    TestEnvironment env;
    const QChar sep = QDir::separator();
    // TD531 CMDB's loader lives in the Firmware folder, so loaderPath puts the installation folder
    // and "Firmware" in front of it.
    const QString path = loaderPath(*firmwareRow(MODEL_TD531, LANG_CMDB), env.mainPath());
    // The installation folder keeps its own separator, so one more follows it.
    QCOMPARE(path, env.mainPath() + sep + "Firmware" + sep + "531.ABS");
    QVERIFY(env.mainPath().endsWith(sep));

    // Writing the loader where that path points and reading it back shows the path with the
    // doubled separator still opens the file.
    env.writeFile(QStringLiteral("Firmware/531.ABS"), "loader");
    QFile loader(path);
    QVERIFY(loader.open(QIODevice::ReadOnly));
    QCOMPARE(loader.readAll(), QByteArray("loader"));

    // A folder name with format characters is taken as it is.
    const QString odd = QStringLiteral("/tmp/%s %1 %d/");
    QCOMPARE(loaderPath(*firmwareRow(MODEL_KR660, LANG_CMDA), odd),
             odd + sep + "Firmware" + sep + "K660.ABS");
    // Bare loader names stay relative to the working directory.
    QCOMPARE(loaderPath(*firmwareRow(MODEL_TD511, LANG_CMDA), odd), QStringLiteral("511J3.ABS"));
}

void TestFirmwareTable::stages_data() {
    QTest::addColumn<int>("model");
    // Worked example: TD521's "LSS" means CMDA ends in the life stage while CMDB and CMDZ end in
    // the split stage.
    QTest::addColumn<QString>("stages");  // CMDA, CMDB, CMDZ: Life, Whole, Split
    QTest::addColumn<bool>("h1");

    QTest::newRow("TD511") << int(MODEL_TD511) << "LLL" << true;
    QTest::newRow("TD512") << int(MODEL_TD512) << "LLL" << true;
    QTest::newRow("TD513") << int(MODEL_TD513) << "LSS" << true;
    QTest::newRow("TD521") << int(MODEL_TD521) << "LSS" << true;
    QTest::newRow("TD521ZL") << int(MODEL_TD521ZL) << "LWL" << false;
    QTest::newRow("TD531") << int(MODEL_TD531) << "WWW" << false;
    QTest::newRow("HV7100") << int(MODEL_HV7100) << "LSS" << true;
    QTest::newRow("HV7200") << int(MODEL_HV7200) << "LWL" << false;
    QTest::newRow("HV7200ZL") << int(MODEL_HV7200ZL) << "LWL" << false;
    QTest::newRow("HV7300") << int(MODEL_HV7300) << "WWW" << false;
    QTest::newRow("WB8600") << int(MODEL_WB8600) << "LWL" << false;
    QTest::newRow("KR440") << int(MODEL_KR440) << "LWL" << false;
    QTest::newRow("KR660") << int(MODEL_KR660) << "WWW" << false;
}

void TestFirmwareTable::stages() {
    QFETCH(int, model);
    QFETCH(QString, stages);
    QFETCH(bool, h1);
    QCOMPARE(stageLetters(model), stages);
    QCOMPARE(runsH1Stage(model), h1);
}

void TestFirmwareTable::lifeStageMatchesLifeFile() {
    // On the pairs that have a row, the life stage falls exactly on the rows with a life file.
    for (const FirmwareRow& row : firmwareTable()) {
        // The dereference holds because every table row's pair has a stage; a row with a life file
        // must end in the life stage, and a row without one must not.
        QCOMPARE(*finalStage(row.model, row.language) == STAGE_LIFE, !row.lifeFile.empty());
    }
    // Model 13 and language 3 lie outside the table, so finalStage gives no value instead of a
    // stage; runsH1Stage is false for 13 and for a negative model.
    QCOMPARE(finalStage(13, LANG_CMDA), std::nullopt);
    QCOMPARE(finalStage(MODEL_TD511, 3), std::nullopt);
    QVERIFY(!runsH1Stage(-1));
    QVERIFY(!runsH1Stage(13));
}

// Every result starts with "Later than Ver. ", and a pair without a version keeps the prefix with
// nothing after it. KR660 CMDZ has text although it has no row, and HV7100 CMDB's text differs
// from its row identity, so the text does not come from the table row.
void TestFirmwareTable::supportedVersion_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("TD511 CMDA") << int(MODEL_TD511) << int(LANG_CMDA)
                                << "Later than Ver. M1A0-1.31";
    QTest::newRow("TD513 CMDB as TD521")
        << int(MODEL_TD513) << int(LANG_CMDB) << "Later than Ver. N2B2-2.23";
    QTest::newRow("HV7100 CMDB keeps its V1A0 text")
        << int(MODEL_HV7100) << int(LANG_CMDB) << "Later than Ver. V1A0-2.00";
    QTest::newRow("KR660 CMDZ without a table row")
        << int(MODEL_KR660) << int(LANG_CMDZ) << "Later than Ver. Q3B0-1.00";
    QTest::newRow("TD512 CMDA has none")
        << int(MODEL_TD512) << int(LANG_CMDA) << "Later than Ver. ";
    QTest::newRow("WB8600 CMDZ has none")
        << int(MODEL_WB8600) << int(LANG_CMDZ) << "Later than Ver. ";
    QTest::newRow("model outside the table") << 13 << int(LANG_CMDA) << "Later than Ver. ";
    QTest::newRow("language outside the table") << int(MODEL_TD511) << 3 << "Later than Ver. ";
}

void TestFirmwareTable::supportedVersion() {
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(supportedVersionText(model, language), expected);
}

// Reads kSettings, then calls GetIdenFile three times into the same outputs, so the later calls
// show which fields each call overwrites.
void TestFirmwareTable::getIdenFile() {
    TestEnvironment env;
    env.writeSettingsFile(kSettings);
    const FirmwareSettings settings = ReadFirmwareSettings(env.mainPath());

    FirmwareFiles files;
    QString stem;
    // TD511 CMDA: the loader is bare, the stem F511A comes from the settings file, firmFile is the
    // stem plus ".bin", and lifeFile and supportVer are the row's life file and identity.
    QVERIFY(GetIdenFile(settings, env.mainPath(), MODEL_TD511, LANG_CMDA, files, stem));
    QCOMPARE(files.loader, QStringLiteral("511J3.ABS"));
    QCOMPARE(stem, QStringLiteral("F511A"));
    QCOMPARE(files.firmFile, QStringLiteral("F511A.bin"));
    QCOMPARE(files.lifeFile, QStringLiteral("511ALIFE.bin"));
    QCOMPARE(files.supportVer, QStringLiteral("M1A0-1.31"));

    // TD513 uses TD521's key; a row without a life file leaves the earlier one in place.
    QVERIFY(GetIdenFile(settings, env.mainPath(), MODEL_TD513, LANG_CMDB, files, stem));
    // TD513 gets TD521's Firmware-folder loader as a full path under the installation folder, and
    // supportVer becomes TD521 CMDB's identity.
    QCOMPARE(files.loader,
             env.mainPath() + QDir::separator() + "Firmware" + QDir::separator() + "521.ABS");
    QCOMPARE(files.firmFile, QStringLiteral("F521B.bin"));
    QCOMPARE(files.lifeFile, QStringLiteral("511ALIFE.bin"));
    QCOMPARE(files.supportVer, QStringLiteral("N2B2-2.23"));

    // An empty stem proposes no name at all, not ".bin".
    QVERIFY(GetIdenFile(settings, env.mainPath(), MODEL_TD531, LANG_CMDB, files, stem));
    QCOMPARE(stem, QString());
    QCOMPARE(files.firmFile, QString());
}

// Both pairs lack a row, so GetIdenFile returns false and each output checked below keeps the
// value it was given; default settings hold no stems.
void TestFirmwareTable::getIdenFileLeavesOutputsWithoutRow() {
    const FirmwareSettings settings;
    FirmwareFiles files{"loader", "file.bin", "life", "ident"};
    QString stem = QStringLiteral("stem");
    QVERIFY(!GetIdenFile(settings, QStringLiteral("/x/"), MODEL_KR660, LANG_CMDZ, files, stem));
    QVERIFY(!GetIdenFile(settings, QStringLiteral("/x/"), MODEL_TD512, LANG_CMDA, files, stem));
    QCOMPARE(files.loader, QStringLiteral("loader"));
    QCOMPARE(files.firmFile, QStringLiteral("file.bin"));
    QCOMPARE(files.lifeFile, QStringLiteral("life"));
    QCOMPARE(files.supportVer, QStringLiteral("ident"));
    QCOMPARE(stem, QStringLiteral("stem"));
}

void TestFirmwareTable::getIdenFileGuard() {
    RecordingPrompter recorder;
    // While scoped lives, prompts go to recorder, which is how the message text below is checked.
    ScopedPrompter scoped(&recorder);
    const FirmwareSettings settings;
    FirmwareFiles files{"loader", "file.bin", "life", "ident"};
    QString stem;
    // Model 13 is outside the table: the call fails and shows exactly one message.
    QVERIFY(!GetIdenFile(settings, QStringLiteral("/x/"), 13, LANG_CMDA, files, stem));
    QCOMPARE(recorder.messages(),
             QStringList{QStringLiteral("GetIdenFile() not Support This Model!!")});
    // Nothing changes, not even a second ".bin".
    QCOMPARE(files.firmFile, QStringLiteral("file.bin"));
    QCOMPARE(files.loader, QStringLiteral("loader"));
}

void TestFirmwareTable::readSettings() {
    TestEnvironment env;
    env.writeSettingsFile(kSettings);
    const FirmwareSettings s = ReadFirmwareSettings(env.mainPath());
    // iniFound records that the file was there; PLOGO=yes sets pLogo, while the empty KLOGO value
    // leaves kLogo false.
    QVERIFY(s.iniFound);
    QVERIFY(s.pLogo);
    QVERIFY(!s.kLogo);
    // modelNames is indexed by model; only TD511 has a model-name line here, so TD512's name stays
    // empty.
    QCOMPARE(s.modelNames[MODEL_TD511], QStringLiteral("TD-511"));
    QCOMPARE(s.modelNames[MODEL_TD512], QString());
    QCOMPARE(s.stem(MODEL_TD511, LANG_CMDA), QStringLiteral("F511A"));
    // TD513 CMDB reads the F521B stem stored under TD521's key, and HV7200 CMDZ stays empty even
    // though HV7200ZL has F72ZL.
    QCOMPARE(s.stem(MODEL_TD513, LANG_CMDB), QStringLiteral("F521B"));
    QCOMPARE(s.stem(MODEL_HV7200ZL, LANG_CMDZ), QStringLiteral("F72ZL"));
    QCOMPARE(s.stem(MODEL_HV7200, LANG_CMDZ), QString());
    QCOMPARE(s.printerName, QStringLiteral("Label Printer"));
    QCOMPARE(s.keyboardName, QStringLiteral("Key Pad"));
    // The text runs from the CR LF that ends the [Information] line to just before [End], so it
    // starts and ends with CR LF.
    QCOMPARE(s.information, QStringLiteral("\r\nAbout text\r\n"));
}

void TestFirmwareTable::readSettingsWithoutFile() {
    TestEnvironment env;
    // With no settings file in the folder, every flag is false and every stem is empty.
    const FirmwareSettings s = ReadFirmwareSettings(env.mainPath());
    QVERIFY(!s.iniFound);
    QVERIFY(!s.pLogo);
    QVERIFY(!s.kLogo);
    for (const QString& stem : s.stems) {
        QVERIFY(stem.isEmpty());
    }
    // The table itself works without the file: loaders and life files do not come from it.
    FirmwareFiles files;
    QString stem;
    QVERIFY(GetIdenFile(s, env.mainPath(), MODEL_HV7100, LANG_CMDA, files, stem));
    QCOMPARE(files.loader, QStringLiteral("V1dj3.ABS"));
    QCOMPARE(files.lifeFile, QStringLiteral("V1DLIFE.bin"));
    // firmFile is empty because there is no stem to add ".bin" to.
    QCOMPARE(files.firmFile, QString());
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, enough since nothing here draws; the
// .moc include builds the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestFirmwareTable)
#include "tst_firmwaretable.moc"
