/*
 * Checks how the settings text is searched and read. FindIniValue looks up a key in raw bytes and
 * returns its value. ReadSettingsFile loads the file that TestEnvironment writes under mainPath,
 * and startupModel and modelDisplayName then pick the model to start with and its label. When the
 * file is absent, iniRead stays false and built-in names are used instead. The last test checks
 * that On_GetDpi gives 300 or 203 for known models; for an unknown one it returns 0 and sends one
 * message to the prompter that ScopedPrompter has put in place.
 */
#include <QtTest>

#include "app/RecordingPrompter.h"
#include "model/PrinterModel.h"
#include "model/SettingsFile.h"
#include "support/TestEnvironment.h"

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void findIniValue_data();
    void findIniValue();
    void startupModel_data();
    void startupModel();
    void missingFileUsesBuiltInNames();
    void informationSection();
    void dpiGuard();
};

// Each row gives the file text, the key to search for, whether to read a whole section, and the
// bytes FindIniValue is expected to return.
void TestSettingsFile::findIniValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("toSection");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("plain line") << QByteArray("MD07-51102=TD-511 Plus\r\n")
                                << QByteArray("MD07-51102=") << false << QByteArray("TD-511 Plus");
    QTest::newRow("first occurrence wins")
        << QByteArray("MD07-51102=First\r\nMD07-51102=Second\r\n") << QByteArray("MD07-51102=")
        << false << QByteArray("First");
    // Blanks on either side of the value are kept as they are, so any trimming is left to the
    // caller.
    QTest::newRow("blanks are kept")
        << QByteArray("MD07-51102=  Spaced \r\n") << QByteArray("MD07-51102=") << false
        << QByteArray("  Spaced ");
    // The key matches as a plain substring, so other characters before it on the same line do not
    // stop the match.
    QTest::newRow("key inside a longer word")
        << QByteArray("XXMD07-51102=Inner\r\n") << QByteArray("MD07-51102=") << false
        << QByteArray("Inner");
    QTest::newRow("empty value") << QByteArray("MD07-51102=\r\nMD07-51202=B\r\n")
                                 << QByteArray("MD07-51102=") << false << QByteArray();
    QTest::newRow("absent key is empty")
        << QByteArray("MD07-51202=B\r\n") << QByteArray("MD07-51102=") << false << QByteArray();
    QTest::newRow("no terminator runs to the end")
        << QByteArray("MD07-51102=Last line") << QByteArray("MD07-51102=") << false
        << QByteArray("Last line");
    // Only CR LF ends a value, so a bare LF stays inside the returned bytes.
    QTest::newRow("lone LF is not a terminator")
        << QByteArray("MD07-51102=A\nB\r\n") << QByteArray("MD07-51102=") << false
        << QByteArray("A\nB");
    // In section mode the value starts right after the key "Information]". It therefore keeps the
    // CR LF that ends the header line, and it stops just before the next "[".
    QTest::newRow("section value up to next [")
        << QByteArray("[Information]\r\nFree text\r\n[Next]\r\n") << QByteArray("Information]")
        << true << QByteArray("\r\nFree text\r\n");
    QTest::newRow("last section runs to the end")
        << QByteArray("[Information]\r\nTail text") << QByteArray("Information]") << true
        << QByteArray("\r\nTail text");
    // The key includes its "=", so "MD07-52102=" cannot match inside "MD07-52102-003=", even
    // though that line comes first.
    QTest::newRow("longer key does not match shorter")
        << QByteArray("MD07-52102-003=ZL\r\nMD07-52102=Plain\r\n") << QByteArray("MD07-52102=")
        << false << QByteArray("Plain");
}

void TestSettingsFile::findIniValue() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(bool, toSection);
    QFETCH(QByteArray, value);
    QCOMPARE(FindIniValue(key, text, toSection), value);
}

void TestSettingsFile::startupModel_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("label");

    QTest::newRow("only the ZL key named")
        << QByteArray("MD07-52102-003=My ZL\r\n") << int(MODEL_TD521ZL) << QStringLiteral("My ZL");
    // The model with the lowest index among the named keys wins: MODEL_HV7100 is chosen although
    // its key is on the second line.
    QTest::newRow("lowest index, whatever the line order")
        << QByteArray("MD07-86002=WB\r\nMD07-71002=HV one\r\n") << int(MODEL_HV7100)
        << QStringLiteral("HV one");
    // An empty value counts as no name at all, so the first key is passed over and the next named
    // model, MODEL_TD512, is chosen.
    QTest::newRow("empty model 0 is absent") << QByteArray("MD07-51102=\r\nMD07-51202=Second\r\n")
                                             << int(MODEL_TD512) << QStringLiteral("Second");
    // A file that was read but names no model still starts on MODEL_TD511, and its label is empty
    // rather than the built-in name.
    QTest::newRow("no names at all") << QByteArray("[Models]\r\n") << int(MODEL_TD511) << QString();
    QTest::newRow("last line without CR LF")
        << QByteArray("MD07-K6602-000=KR six") << int(MODEL_KR660) << QStringLiteral("KR six");
}

void TestSettingsFile::startupModel() {
    QFETCH(QByteArray, file);
    QFETCH(int, model);
    QFETCH(QString, label);
    TestEnvironment env;
    env.writeSettingsFile(file);
    const SettingsFileContents contents = ReadSettingsFile(env.mainPath());
    QVERIFY(contents.iniRead);
    QCOMPARE(::startupModel(contents), model);
    QCOMPARE(modelDisplayName(contents, model), label);
}

void TestSettingsFile::missingFileUsesBuiltInNames() {
    TestEnvironment env;
    const SettingsFileContents contents = ReadSettingsFile(env.mainPath());
    QVERIFY(!contents.iniRead);
    QCOMPARE(::startupModel(contents), int(MODEL_TD511));
    QCOMPARE(modelDisplayName(contents, MODEL_TD511), QStringLiteral("TD-511"));
    QCOMPARE(modelDisplayName(contents, MODEL_HV7300), QStringLiteral("HV-7300 (HV-7300+)"));
    // A model number with no built-in entry gets an empty label.
    QCOMPARE(modelDisplayName(contents, 13), QString());
}

void TestSettingsFile::informationSection() {
    TestEnvironment env;
    env.writeSettingsFile(
        "[Models]\r\nMD07-51102=A\r\n[Information]\r\nLine one\r\nLine two\r\n"
        "[Firmware]\r\n");
    // The section text runs from the end of "Information]" up to the "[" of "[Firmware]", so it
    // includes the CR LF that starts it and the one that ends "Line two".
    QCOMPARE(ReadSettingsFile(env.mainPath()).information,
             QStringLiteral("\r\nLine one\r\nLine two\r\n"));
}

void TestSettingsFile::dpiGuard() {
    RecordingPrompter recorder;
    // While scope lives, messages go to recorder, so the test can check that only the unsupported
    // model produces one.
    ScopedPrompter scope(&recorder);
    QCOMPARE(On_GetDpi(MODEL_TD531), 300);
    QCOMPARE(On_GetDpi(MODEL_HV7300), 300);
    QCOMPARE(On_GetDpi(MODEL_KR660), 300);
    QCOMPARE(On_GetDpi(MODEL_HV7200), 203);
    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(On_GetDpi(13), 0);
    QCOMPARE(recorder.messages(),
             QStringList{QStringLiteral("On_GetDpi() not Support This Model!!")});
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
