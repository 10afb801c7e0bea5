/*
 * Tests how the main path is loaded from the user settings, saved back and joined with file names.
 * Loading falls back to the writable application-data folder when nothing, or an empty string, is
 * stored. A trailing separator is added only when it is missing.
 */
#include <QtTest>

#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "support/TestEnvironment.h"

class TestMainPath : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void load_data();
    void load();
    void writeBack();
    void join();
};

void TestMainPath::load_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    const QString fallback =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    QTest::newRow("nothing stored") << QVariant() << fallback;
    QTest::newRow("empty value") << QVariant(QString()) << fallback;
    QTest::newRow("separator appended")
        << QVariant(QStringLiteral("/opt/setwright")) << QStringLiteral("/opt/setwright/");
    QTest::newRow("trailing separator kept")
        << QVariant(QStringLiteral("/opt/setwright/")) << QStringLiteral("/opt/setwright/");
}

void TestMainPath::load() {
    QFETCH(QVariant, stored);
    TestEnvironment env;
    // A null QVariant row stores nothing at all, which is a different case from storing an empty
    // string.
    if (stored.isValid()) {
        env.storeMainPath(stored.toString());
    }
    QTEST(MainPath::load(*UserSettings::open()), "expected");
}

void TestMainPath::writeBack() {
    TestEnvironment env;
    MainPath::save(*UserSettings::open(), QStringLiteral("/srv/labels/"));
    // Reads the ini file directly to check the key Path/MAINPATH and that the value is written as
    // given.
    QSettings file(env.settingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Path/MAINPATH")).toString(),
             QStringLiteral("/srv/labels/"));
}

void TestMainPath::join() {
    // join adds a separator even after one that is already there, so a main path ending in a slash
    // gives a double slash.
    QCOMPARE(MainPath::join(QStringLiteral("/opt/sw/"), {QStringLiteral("Setwright.ini")}),
             QStringLiteral("/opt/sw//Setwright.ini"));
    QCOMPARE(MainPath::join(QStringLiteral("/opt/sw/"),
                            {QStringLiteral("Firmware"), QStringLiteral("LOADER.BIN")}),
             QStringLiteral("/opt/sw//Firmware/LOADER.BIN"));
}

QTEST_GUILESS_MAIN(TestMainPath)
#include "tst_mainpath.moc"
