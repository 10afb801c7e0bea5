/*
 * Tests the program's main window: its title, the two tab pages, and the Exit and Help buttons in
 * the lower right. Exit must write the main path back with a separator, and Cancel must ask before
 * it clears the selections. Each test builds its own environment and application.
 */
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/CSetwrightApp.h"
#include "app/CSetwrightSheet.h"
#include "app/RecordingPrompter.h"
#include "support/TestEnvironment.h"

class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void captionPagesAndButtons();
    void exitWritesMainPath();
    void cancelAsksToClearSelections();
    void cleanup();
};

void TestSheet::captionPagesAndButtons() {
    TestEnvironment env;
    CSetwrightApp app;
    app.Start();
    CSetwrightSheet* sheet = app.sheet();
    sheet->show();
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Setwright"));
    auto* tabs = sheet->findChild<QTabWidget*>(QStringLiteral("pages"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Printer Setting"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("F/W DownLoad"));

    QStringList visible;
    for (QPushButton* b : sheet->findChildren<QPushButton*>()) {
        // Only buttons parented directly to the sheet count, so buttons on the pages are left out.
        if (b->isVisible() && b->parentWidget() == sheet) {
            visible << b->text();
        }
    }
    QCOMPARE(visible, (QStringList{QStringLiteral("Exit"), QStringLiteral("Help")}));
    auto* exit = sheet->findChild<QPushButton*>(QStringLiteral("exitButton"));
    auto* help = sheet->findChild<QPushButton*>(QStringLiteral("helpButton"));
    QVERIFY(exit->geometry().right() < help->geometry().left());
    // Help must sit in the bottom-right quarter: its right edge past three quarters of the width
    // and its bottom past three quarters of the height.
    QVERIFY(help->geometry().right() > sheet->width() * 3 / 4);
    QVERIFY(help->geometry().bottom() > sheet->height() * 3 / 4);
}

void TestSheet::exitWritesMainPath() {
    TestEnvironment env;
    env.storeMainPath(QStringLiteral("/opt/no-separator"));
    {
        CSetwrightApp app;
        // InitInstance does not return until the sheet closes, so the click is queued on the event
        // loop to fire once the sheet is up.
        QTimer::singleShot(0, [&app] {
            QTest::mouseClick(app.sheet()->findChild<QPushButton*>(QStringLiteral("exitButton")),
                              Qt::LeftButton);
        });
        QCOMPARE(app.InitInstance(), 0);
        QVERIFY(!app.sheet());
    }
    QSettings stored(env.settingsFile(), QSettings::IniFormat);
    // The stored value had no separator, and exiting saves it with one.
    QCOMPARE(stored.value(QStringLiteral("Path/MAINPATH")).toString(),
             QStringLiteral("/opt/no-separator/"));
}

void TestSheet::cancelAsksToClearSelections() {
    TestEnvironment env;
    RecordingPrompter recorder;
    ScopedPrompter scope(&recorder);
    CSetwrightApp app;
    app.Start();
    app.sheet()->show();
    // reject is the cancel path. The recording prompter captures the question text instead of
    // showing a dialog.
    app.sheet()->reject();
    QVERIFY(!app.sheet()->isVisible());
    QCOMPARE(recorder.questions(),
             QStringList{QStringLiteral("Are you sure to clear all selections.")});
}

void TestSheet::cleanup() {
    // An empty list of top-level widgets also passes, for the cases where the application has
    // already deleted its sheet.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
}

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
