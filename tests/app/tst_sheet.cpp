#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/CSetwrightApp.h"
#include "app/CSetwrightSheet.h"
#include "app/HelpContext.h"
#include "app/HelpViewer.h"
#include "app/RecordingPrompter.h"
#include "support/TestEnvironment.h"

class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void captionPagesAndButtons();
    void helpContext_data();
    void helpContext();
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
        if (b->isVisible() && b->parentWidget() == sheet) {
            visible << b->text();
        }
    }
    QCOMPARE(visible, (QStringList{QStringLiteral("Exit"), QStringLiteral("Help")}));
    auto* exit = sheet->findChild<QPushButton*>(QStringLiteral("exitButton"));
    auto* help = sheet->findChild<QPushButton*>(QStringLiteral("helpButton"));
    QVERIFY(exit->geometry().right() < help->geometry().left());
    QVERIFY(help->geometry().right() > sheet->width() * 3 / 4);
    QVERIFY(help->geometry().bottom() > sheet->height() * 3 / 4);
}

void TestSheet::helpContext_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("useF1");
    QTest::addColumn<QString>("fragment");
    // The firmware page's context is 5 lower, which is the Printer Setting page's topic.
    QTest::newRow("Printer Setting, Help button") << 0 << false << QStringLiteral("context-102");
    QTest::newRow("Printer Setting, F1") << 0 << true << QStringLiteral("context-102");
    QTest::newRow("F/W DownLoad, Help button") << 1 << false << QStringLiteral("context-102");
}

void TestSheet::helpContext() {
    QFETCH(int, page);
    QFETCH(bool, useF1);
    QFETCH(QString, fragment);
    TestEnvironment env;
    CSetwrightApp app;
    app.Start();
    CSetwrightSheet* sheet = app.sheet();
    sheet->show();
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    sheet->setActiveIndex(page);
    if (useF1) {
        QTest::keyClick(sheet, Qt::Key_F1);
    } else {
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("helpButton")),
                          Qt::LeftButton);
    }
    QVERIFY(sheet->helpViewer());
    QVERIFY(sheet->helpViewer()->isVisible());
    QCOMPARE(sheet->helpViewer()->currentUrl().fragment(), fragment);
    QCOMPARE(HelpContext::dispatch(1, HelpContext::forDialog(107)), HelpContext::forDialog(102));
}

void TestSheet::exitWritesMainPath() {
    TestEnvironment env;
    env.storeMainPath(QStringLiteral("/opt/no-separator"));
    {
        CSetwrightApp app;
        QTimer::singleShot(0, [&app] {
            QTest::mouseClick(app.sheet()->findChild<QPushButton*>(QStringLiteral("exitButton")),
                              Qt::LeftButton);
        });
        QCOMPARE(app.InitInstance(), 0);
        QVERIFY(!app.sheet());
    }
    QSettings stored(env.settingsFile(), QSettings::IniFormat);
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
    app.sheet()->reject();
    QVERIFY(!app.sheet()->isVisible());
    QCOMPARE(recorder.questions(),
             QStringList{QStringLiteral("Are you sure to clear all selections.")});
}

void TestSheet::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
}

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
