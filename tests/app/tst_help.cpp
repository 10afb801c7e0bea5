/*
 * Tests the help viewer and the HTML manual kept in the resources under :/help/. The helpers read
 * pages as text, pull table cells out with regular expressions or walk a QTextDocument for anchor
 * names. Each table's expected rows are rebuilt from the program's own model, option, limit,
 * firmware and port tables, so the manual must match them cell for cell. The waiting-time tests
 * run the download routines against a logging recorder and add up the waits it logs. cleanup runs
 * after each test function and waits until no top-level window is visible.
 */
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>
#include <functional>

#include "app/CSetwrightApp.h"
#include "app/CSetwrightSheet.h"
#include "app/HelpContext.h"
#include "app/HelpViewer.h"
#include "app/Prompter.h"
#include "firmware/DownloadEventLog.h"
#include "firmware/FirmwareDownload.h"
#include "firmware/FirmwareTable.h"
#include "model/PrinterModel.h"
#include "port/PortLibrary.h"
#include "port/PortMap.h"
#include "setting/Availability.h"
#include "setting/OptionCatalogue.h"
#include "setting/OptionLimits.h"
#include "support/TestEnvironment.h"

// The manual as shipped: it opens at the right section from each page, every link and picture in
// it resolves, and its big tables say what the program does.

namespace {

// Ends in a slash, so a page or file name can be appended directly.
const QString kHelpDir = QStringLiteral(":/help/");

// A missing resource gives an empty string, so callers see an empty page rather than an error.
QString readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Only .html files count as pages, sorted by name so the data-driven rows come in a stable order;
// pictures and style sheets are left out.
QStringList manualPages() {
    return QDir(kHelpDir).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The block of `doc` that holds the anchor `name`, or an invalid block.
QTextBlock blockWithAnchor(const QTextDocument& doc, const QString& name) {
    // Anchor names sit in the char formats of text fragments, not on blocks, so every fragment of
    // every block is scanned and the first block carrying the name is returned.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return block;
            }
        }
    }
    return {};
}

// Every anchor name of a manual page, as the viewer's document sees them.
QStringList anchorsOf(const QString& page) {
    // The page is parsed as the viewer would parse it, so an anchor counts only if the viewer's
    // document keeps it.
    QTextDocument doc;
    doc.setHtml(readResource(kHelpDir + page));
    QStringList names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            names += it.fragment().charFormat().anchorNames();
        }
    }
    return names;
}

// Turns a cell's HTML into one line of text: entities are decoded, runs of whitespace collapse,
// and the minus sign U+2212 becomes a hyphen so negative ranges compare with numbers that QString
// formats.
QString plain(const QString& html) {
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

// The body rows of the table with `id` on a manual page, each cell as plain text.
QList<QStringList> tableRows(const QString& page, const QString& id) {
    // All three expressions are lazy, so each match stops at the first closing tag. Rows must be
    // written as a bare <tr>, and an id that is not found gives an empty capture and no rows.
    const QString html = readResource(kHelpDir + page);
    const QRegularExpression tableRe(
        QStringLiteral("<table id=\"%1\"[^>]*>(.*?)</table>").arg(QRegularExpression::escape(id)),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression rowRe(QStringLiteral("<tr>(.*?)</tr>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cellRe(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    const QRegularExpressionMatch table = tableRe.match(html);
    // A header row made only of th cells yields no td capture and is dropped by the empty check
    // below.
    for (auto r = rowRe.globalMatch(table.captured(1)); r.hasNext();) {
        QStringList cells;
        for (auto c = cellRe.globalMatch(r.next().captured(1)); c.hasNext();) {
            cells << plain(c.next().captured(1));
        }
        if (!cells.isEmpty()) {
            rows << cells;
        }
    }
    return rows;
}

// Options run from 1 to kOptionCount. For instance, options 1, 3 and 7 give "1, 3, 7", and a model
// and language with no options give "none".
QString optionList(int model, int language) {
    QStringList options;
    for (int n = 1; n <= kOptionCount; ++n) {
        if (isOptionAvailable(model, language, n)) {
            options << QString::number(n);
        }
    }
    return options.isEmpty() ? QStringLiteral("none") : options.join(QStringLiteral(", "));
}

// Example: limits with min -15 and max 15 give "-15 to 15". plain() turns the manual's minus sign
// into a hyphen so the two can match.
QString range(Limits l) {
    return QStringLiteral("%1 to %2").arg(l.min).arg(l.max);
}

// Uses the data and the size, because a string_view need not end in a NUL.
QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The first space-separated word of the model's built-in name.
QString modelColumn(int model) {
    return builtInModelName(model).section(QLatin1Char(' '), 0, 0);
}

// Only whole seconds count. Example: 125400 ms gives 125 s, shown as "2 min 05 s" with the seconds
// padded to two digits.
QString minutesText(int ms) {
    const int s = ms / 1000;
    return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Fills the file with `size` bytes of 'x'. The path is returned even when opening failed, so the
// failure only shows later, in the download.
QString writeFileOf(const QString& folder, const QString& name, qsizetype size) {
    QFile f(folder + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray(size, 'x'));
    }
    return f.fileName();
}

// Runs `download` on a recorder that opens nothing and waits for nothing; the milliseconds it
// would have waited, or -1 when it failed.
int waitedMs(const std::function<bool(DownloadServices&)>& download) {
    // The one log serves as port library, prompter and progress factory. The two scoped objects
    // keep it installed while `download` runs.
    DownloadEventLog log;
    const ScopedPortLibrary ports(&log);
    const ScopedPrompter messages(&log);
    DownloadServices services{log, log.progressFactory()};
    if (!download(services)) {
        return -1;
    }
    // Each wait is logged as "wait " followed by milliseconds, and mid(5) skips those five
    // characters. Example: "wait 500" and "wait 1500" add up to 2000.
    int ms = 0;
    for (const QString& event : log.events()) {
        if (event.startsWith(QLatin1String("wait "))) {
            ms += event.mid(5).toInt();
        }
    }
    return ms;
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameTestApplication(); }
    void opensAtSectionOfPage_data();
    void opensAtSectionOfPage();
    void firmwareSectionHasItsOwnAnchor();
    void backForwardAndContents();
    void linksResolve_data();
    void linksResolve();
    void everyPageIsInTheContents();
    void modelsTable();
    void availabilityTable();
    void choicesTable();
    void bigGapRanges();
    void limitsTables_data();
    void limitsTables();
    void firmwareTable();
    void printerWaitingTimes_data();
    void printerWaitingTimes();
    void keyboardUnitWaitingTime();
    void exampleSettingsFileIsVerbatim();
    void portDefaults();
    void cleanup();
};

void TestHelp::opensAtSectionOfPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("useF1");
    // The firmware page asks for a context 5 lower, the top of the manual, whose contents link to
    // every section.
    QTest::newRow("Printer Setting, Help button") << 0 << false;
    QTest::newRow("Printer Setting, F1") << 0 << true;
    QTest::newRow("F/W DownLoad, Help button") << 1 << false;
    QTest::newRow("F/W DownLoad, F1") << 1 << true;
}

// Both pages, by both the button and F1, must land on index.html at context-102, the level-1
// heading at the top of the manual.
void TestHelp::opensAtSectionOfPage() {
    QFETCH(int, page);
    QFETCH(bool, useF1);
    TestEnvironment env;
    CSetwrightApp app;
    app.Start();
    CSetwrightSheet* sheet = app.sheet();
    sheet->show();
    sheet->activateWindow();
    // F1 is sent to the sheet, so the sheet must be the active window before the key click.
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    sheet->setActiveIndex(page);
    if (useF1) {
        QTest::keyClick(sheet, Qt::Key_F1);
    } else {
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("helpButton")),
                          Qt::LeftButton);
    }
    HelpViewer* viewer = sheet->helpViewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->currentUrl().fileName(), QStringLiteral("index.html"));
    QCOMPARE(viewer->currentUrl().fragment(), QStringLiteral("context-102"));

    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    const QTextBlock heading = blockWithAnchor(*browser->document(), QStringLiteral("context-102"));
    QVERIFY(heading.isValid());
    QCOMPARE(heading.blockFormat().headingLevel(), 1);
    QCOMPARE(heading.text(), QStringLiteral("Setwright manual"));
    // The firmware section lives in the same index.html document, so its heading text is in the
    // page that opened.
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The F/W DownLoad page")));
}

void TestHelp::firmwareSectionHasItsOwnAnchor() {
    // showContext is called directly, with no sheet, so the firmware dialog's own anchor is
    // checked.
    HelpViewer viewer;
    viewer.showContext(HelpContext::forDialog(HelpContext::kFirmwareDialog));
    QCOMPARE(viewer.currentUrl().fragment(), QStringLiteral("context-107"));
    auto* browser = viewer.findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    const QTextBlock heading = blockWithAnchor(*browser->document(), QStringLiteral("context-107"));
    QVERIFY(heading.isValid());
    QCOMPARE(heading.blockFormat().headingLevel(), 2);
    QCOMPARE(heading.text(), QStringLiteral("The F/W DownLoad page"));
    // The viewer scrolls to the section rather than showing the top of the manual.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    viewer.close();
}

// With only the first page shown, Back is disabled. One setSource call gives history to go back to
// context-102 and forward again. Contents then jumps to the index's contents anchor.
void TestHelp::backForwardAndContents() {
    HelpViewer viewer;
    viewer.showContext(HelpContext::forDialog(HelpContext::kPrinterSettingDialog));
    auto* browser = viewer.findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    auto* back = viewer.findChild<QPushButton*>(QStringLiteral("helpBackButton"));
    auto* forward = viewer.findChild<QPushButton*>(QStringLiteral("helpForwardButton"));
    QVERIFY(!back->isEnabled());

    browser->setSource(QUrl(QStringLiteral("qrc:/help/options.html#limits")));
    QCOMPARE(viewer.currentUrl(), QUrl(QStringLiteral("qrc:/help/options.html#limits")));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(viewer.currentUrl().fragment(), QStringLiteral("context-102"));
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(viewer.currentUrl().fileName(), QStringLiteral("options.html"));
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("helpContentsButton")),
                      Qt::LeftButton);
    QCOMPARE(viewer.currentUrl(), QUrl(QStringLiteral("qrc:/help/index.html#contents")));
    viewer.close();
}

void TestHelp::linksResolve_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("tag");
    // Captures the tag name, then the href or src value. Only double-quoted attributes are
    // matched, and each row is named "page -> target".
    const QRegularExpression linkRe(
        QStringLiteral("<(a|img|link)\\b[^>]*\\b(href|src)=\"([^\"]*)\""));
    for (const QString& page : manualPages()) {
        const QString html = readResource(kHelpDir + page);
        for (auto m = linkRe.globalMatch(html); m.hasNext();) {
            const QRegularExpressionMatch link = m.next();
            const QString target = link.captured(3);
            QTest::addRow("%s -> %s", qPrintable(page), qPrintable(target))
                << page << target << link.captured(1);
        }
    }
}

void TestHelp::linksResolve() {
    QFETCH(QString, page);
    QFETCH(QString, target);
    QFETCH(QString, tag);
    // The manual is read offline: every link stays inside it.
    const QUrl url(target);
    QVERIFY2(url.scheme().isEmpty(), qPrintable(target));
    // A link with only a fragment, such as "#limits", has an empty path and points into its own
    // page.
    const QString file = url.path().isEmpty() ? page : url.path();
    QVERIFY2(QFile::exists(kHelpDir + file), qPrintable(file + QLatin1String(" is not in :/help")));
    // A picture must also decode, not just exist.
    if (tag == QLatin1String("img")) {
        QVERIFY2(!QImage(kHelpDir + file).isNull(), qPrintable(file));
    }
    // Only a links carry a fragment to check, so img and link tags stop here.
    if (tag != QLatin1String("a")) {
        return;
    }
    // Every a link must name a fragment, and the target page's parsed document must have that
    // anchor.
    QVERIFY2(url.hasFragment(), qPrintable(target));
    QVERIFY2(anchorsOf(file).contains(url.fragment()),
             qPrintable(QStringLiteral("no anchor '%1' in %2").arg(url.fragment(), file)));
}

// Looks for href="page.html# in the index, so each page must be linked from the contents with a
// fragment.
void TestHelp::everyPageIsInTheContents() {
    const QString index = readResource(kHelpDir + QStringLiteral("index.html"));
    for (const QString& page : manualPages()) {
        if (page != QLatin1String("index.html")) {
            QVERIFY2(index.contains(QStringLiteral("href=\"%1#").arg(page)), qPrintable(page));
        }
    }
}

void TestHelp::modelsTable() {
    const QList<QStringList> rows =
        tableRows(QStringLiteral("options.html"), QStringLiteral("models"));
    // One body row per model, in model index order, so row i is compared with model i.
    QCOMPARE(rows.size(), kModelCount);
    for (int model = 0; model < kModelCount; ++model) {
        const ModelInfo& info = modelTable()[model];
        QStringList languages;
        for (int language = 0; language < kLanguageCount; ++language) {
            if (isLanguageSupported(model, language)) {
                languages << QLatin1String(kLanguageNames[language]);
            }
        }
        // The cells are: the full built-in name, the resolution, the supported languages in index
        // order, the settings-file key, and the enumerator name joined by "or" to the model index.
        const QStringList expected = {
            builtInModelName(model), QStringLiteral("%1 dpi").arg(info.dpi),
            languages.join(QStringLiteral(", ")), text(info.iniKey),
            QStringLiteral("%1 or %2").arg(text(info.enumerator)).arg(model)};
        QCOMPARE(rows[model], expected);
    }
}

void TestHelp::availabilityTable() {
    const QList<QStringList> rows =
        tableRows(QStringLiteral("options.html"), QStringLiteral("availability"));
    QCOMPARE(rows.size(), kModelCount);
    for (int model = 0; model < kModelCount; ++model) {
        // The language columns are fixed as CMDA, CMDB and CMDZ. The last column asks about
        // control codes for CMDA only.
        const QStringList expected = {builtInModelName(model), optionList(model, LANG_CMDA),
                                      optionList(model, LANG_CMDB), optionList(model, LANG_CMDZ),
                                      controlCodesEnabled(model, LANG_CMDA)
                                          ? QStringLiteral("enabled")
                                          : QStringLiteral("disabled")};
        QCOMPARE(rows[model], expected);
    }
}

void TestHelp::choicesTable() {
    QList<QStringList> expected;
    for (int n = 1; n <= kOptionCount; ++n) {
        // Only options entered as a choice list are included, with captions in 0.1 inch. The
        // big-gap option is left out because its captions change with the unit and it has its own
        // table.
        if (kOptionKinds[n - 1].kind == InputKind::Choice && n != OPT_BIG_GAP) {
            expected << QStringList{optionCaption(n), choiceCaptions(n, UNIT_INCH10).join(" | ")};
        }
    }
    QCOMPARE(tableRows(QStringLiteral("options.html"), QStringLiteral("choices")), expected);
}

void TestHelp::bigGapRanges() {
    QList<QStringList> expected;
    // One row per unit: the unit word, then each of the big-gap option's captions in that unit.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        expected << (QStringList{QLatin1String(kUnitWords[unit])} +
                     choiceCaptions(OPT_BIG_GAP, unit));
    }
    QCOMPARE(tableRows(QStringLiteral("options.html"), QStringLiteral("big-gap-ranges")), expected);
}

void TestHelp::limitsTables_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("option");
    // Each row of the two tables, checked on a model it applies to.
    const QString t203 = QStringLiteral("limits-203");
    const QString t300 = QStringLiteral("limits-300");
    // The row column, not the option number, picks the table row. Some rows are checked twice on
    // different model and language pairs, and one row number can hold one option for several
    // languages.
    QTest::newRow("203: 1, CMDA") << t203 << 0 << int(MODEL_TD511) << int(LANG_CMDA) << 1;
    QTest::newRow("203: 1, CMDA on TD-521") << t203 << 1 << int(MODEL_TD521) << int(LANG_CMDA) << 1;
    QTest::newRow("203: 1, CMDB") << t203 << 1 << int(MODEL_TD512) << int(LANG_CMDB) << 1;
    QTest::newRow("203: 1, CMDZ") << t203 << 1 << int(MODEL_HV7200ZL) << int(LANG_CMDZ) << 1;
    QTest::newRow("203: 2") << t203 << 2 << int(MODEL_TD513) << int(LANG_CMDA) << 2;
    QTest::newRow("203: 3") << t203 << 3 << int(MODEL_HV7200) << int(LANG_CMDB) << 3;
    QTest::newRow("203: 3 on HV-7100") << t203 << 4 << int(MODEL_HV7100) << int(LANG_CMDA) << 3;
    QTest::newRow("203: 4") << t203 << 5 << int(MODEL_WB8600) << int(LANG_CMDA) << 4;
    QTest::newRow("203: 7") << t203 << 6 << int(MODEL_KR440) << int(LANG_CMDA) << 7;
    QTest::newRow("203: 7 on HV-7100") << t203 << 6 << int(MODEL_HV7100) << int(LANG_CMDB) << 7;
    QTest::newRow("203: 15") << t203 << 7 << int(MODEL_HV7200) << int(LANG_CMDA) << 15;
    QTest::newRow("203: 16") << t203 << 8 << int(MODEL_TD511) << int(LANG_CMDB) << 16;
    QTest::newRow("203: 20") << t203 << 9 << int(MODEL_KR440) << int(LANG_CMDA) << 20;
    QTest::newRow("300: 1, CMDA") << t300 << 0 << int(MODEL_TD531) << int(LANG_CMDA) << 1;
    QTest::newRow("300: 1, CMDB") << t300 << 1 << int(MODEL_KR660) << int(LANG_CMDB) << 1;
    QTest::newRow("300: 2") << t300 << 2 << int(MODEL_KR660) << int(LANG_CMDA) << 2;
    QTest::newRow("300: 3") << t300 << 3 << int(MODEL_HV7300) << int(LANG_CMDB) << 3;
    QTest::newRow("300: 4") << t300 << 4 << int(MODEL_TD531) << int(LANG_CMDA) << 4;
    QTest::newRow("300: 7") << t300 << 5 << int(MODEL_HV7300) << int(LANG_CMDA) << 7;
    QTest::newRow("300: 15") << t300 << 6 << int(MODEL_HV7300) << int(LANG_CMDB) << 15;
    QTest::newRow("300: 16") << t300 << 7 << int(MODEL_HV7300) << int(LANG_CMDB) << 16;
    QTest::newRow("300: 20") << t300 << 8 << int(MODEL_KR660) << int(LANG_CMDA) << 20;
}

void TestHelp::limitsTables() {
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(int, option);
    const QList<QStringList> rows = tableRows(QStringLiteral("options.html"), table);
    // The 203 dpi table has 10 body rows and the 300 dpi table 9, which keeps the row indexes in
    // the data valid.
    QCOMPARE(rows.size(), table == QLatin1String("limits-203") ? 10 : 9);
    const QStringList& cells = rows[row];
    // The first cell begins with the option number and a period, such as "3. ". Cell 1 is not
    // compared, and cells 2 to 4 hold the ranges.
    QVERIFY(cells[0].startsWith(QStringLiteral("%1. ").arg(option)));

    PrinterSettings s;
    setConstructionLimits(s);
    // Model and language are set before UpdateLimits, since they decide the option's limits.
    s.m_nModel = model;
    s.m_nLanguage = language;
    UpdateLimits(s, option);
    // Ranges are read back in the table's column order: 0.1 inch, millimetres, dots.
    const QStringList expected = {range(limitsInUnit(s, option, UNIT_INCH10)),
                                  range(limitsInUnit(s, option, UNIT_MM)),
                                  range(limitsInUnit(s, option, UNIT_DOT))};
    QCOMPARE(cells.mid(2), expected);
}

void TestHelp::firmwareTable() {
    const QList<QStringList> files =
        tableRows(QStringLiteral("firmware.html"), QStringLiteral("firmware-files"));
    const QList<QStringList> versions =
        tableRows(QStringLiteral("firmware.html"), QStringLiteral("firmware-versions"));
    QMap<QString, QString> waiting;  // "stage h1" -> waiting time
    for (const QStringList& r :
         tableRows(QStringLiteral("firmware.html"), QStringLiteral("waiting-times"))) {
        // The key is the stage name, a space and "yes" or "no" for H1. This is the same form each
        // firmware row looks up below.
        waiting.insert(r[0] + QLatin1Char(' ') + r[1], r[2]);
    }
    QCOMPARE(files.size(), kFirmwareRowCount);
    QCOMPARE(versions.size(), kFirmwareRowCount);
    for (int i = 0; i < kFirmwareRowCount; ++i) {
        // The leading :: reaches the free function, which this test method's name would otherwise
        // hide.
        const FirmwareRow& fw = ::firmwareTable()[i];
        QString model = modelColumn(fw.model);
        // In this row the manual also lists a second model's full name ahead of this model's short
        // name.
        if (fw.model == MODEL_TD521) {
            model.prepend(builtInModelName(MODEL_TD513) + QStringLiteral(", "));
        }
        const QString language = QLatin1String(kLanguageNames[fw.language]);
        // finalStage is dereferenced without a check, so every firmware row must have a final
        // stage.
        const QString stage = QLatin1String(stageName(*finalStage(fw.model, fw.language)));
        const QString h1 = runsH1Stage(fw.model) ? QStringLiteral("yes") : QStringLiteral("no");
        QCOMPARE(files[i],
                 (QStringList{model, language,
                              (fw.loaderInFirmwareDir ? QStringLiteral("Firmware/") : QString()) +
                                  text(fw.loader),
                              text(fw.stemKey),
                              fw.lifeFile.empty() ? QStringLiteral("none") : text(fw.lifeFile)}));
        // The last cell comes from the waiting-times table by stage and H1, so the two tables must
        // agree on every row.
        QCOMPARE(versions[i], (QStringList{model, language, text(fw.identity),
                                           supportedVersion(fw.model, fw.language), stage, h1,
                                           waiting.value(stage + QLatin1Char(' ') + h1)}));
    }
}

void TestHelp::printerWaitingTimes_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    // One pair of each final stage, with and without H1.
    QTest::newRow("life with H1: TD-511 CMDA") << int(MODEL_TD511) << int(LANG_CMDA);
    QTest::newRow("life without H1: HV-7200 CMDZ") << int(MODEL_HV7200) << int(LANG_CMDZ);
    QTest::newRow("whole: TD-531 CMDB") << int(MODEL_TD531) << int(LANG_CMDB);
    QTest::newRow("split with H1: HV-7100 CMDB") << int(MODEL_HV7100) << int(LANG_CMDB);
}

void TestHelp::printerWaitingTimes() {
    QFETCH(int, model);
    QFETCH(int, language);
    QTemporaryDir media;
    const FirmwareRow* row = firmwareRow(model, language);
    QVERIFY(row);
    PrinterDownload job;
    job.stage = *finalStage(model, language);
    job.sendH1 = runsH1Stage(model);
    // Every file the download may open is written into a temporary folder, 16 bytes each. The
    // firmware file is two split blocks long, so a split stage sends more than one block.
    job.loaderFile = writeFileOf(media.path(), text(row->loader), 16);
    job.lifeFile = text(row->lifeFile);
    for (const QString& name :
         {QStringLiteral("H9"), QStringLiteral("H1"), QStringLiteral("UPDATE.CMD")}) {
        writeFileOf(media.path(), name, 16);
    }
    if (!job.lifeFile.isEmpty()) {
        writeFileOf(media.path(), job.lifeFile, 16);
    }
    job.firmFile = writeFileOf(media.path(), QStringLiteral("fw.bin"), 2 * kSplitBlockSize);

    const int ms =
        waitedMs([&job](DownloadServices& s) { return DownloadPrinterFirmware(job, s); });
    QVERIFY(ms > 0);

    // The manual's waiting time for this model and language is what the download waits.
    const QString waited = minutesText(ms);
    // Exactly one row may match: its comma-separated model names in column 0 must include this
    // model's short name, and column 1 must name the language.
    int rows = 0;
    for (const QStringList& r :
         tableRows(QStringLiteral("firmware.html"), QStringLiteral("firmware-versions"))) {
        if (r[0].split(QStringLiteral(", ")).contains(modelColumn(model)) &&
            r[1] == QLatin1String(kLanguageNames[language])) {
            // Column 6 is the waiting time, in the form minutesText builds.
            QCOMPARE(r[6], waited);
            ++rows;
        }
    }
    QCOMPARE(rows, 1);
}

void TestHelp::keyboardUnitWaitingTime() {
    QTemporaryDir media;
    KduDownload job;
    job.loaderFile = writeFileOf(media.path(), QStringLiteral("Loader.abs"), 16);
    job.firmFile = writeFileOf(media.path(), QStringLiteral("KDU.bin"), 16);
    const int ms = waitedMs([&job](DownloadServices& s) { return DownloadKduFirmware(job, s); });
    QVERIFY(ms > 0);
    // The prose gives this wait in seconds with one decimal, for example 12500 ms as "12.5", and
    // the whole sentence must appear word for word.
    const QString seconds = QString::number(ms / 1000.0, 'f', 1);
    QVERIFY2(
        readResource(kHelpDir + QStringLiteral("firmware.html"))
            .contains(QStringLiteral("Waiting time, writes not counted: %1 seconds.").arg(seconds)),
        qPrintable(seconds));
}

void TestHelp::exampleSettingsFileIsVerbatim() {
    QFile example(QStringLiteral(SETWRIGHT_DOCS_DIR "/Setwright.ini"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    // The shipped file is read as Latin-1 and its CRLF endings are turned into LF, so the
    // comparison does not depend on line endings.
    const QString expected = QString::fromLatin1(example.readAll()).replace("\r\n", "\n").trimmed();
    const QString html = readResource(kHelpDir + QStringLiteral("files.html"));
    const QRegularExpression preRe(QStringLiteral("<pre id=\"example-ini\">(.*?)</pre>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    // The captured text is wrapped in a pre again, so entities decode and line breaks survive
    // toPlainText.
    const QString shown = QTextDocumentFragment::fromHtml(
                              QStringLiteral("<pre>%1</pre>").arg(preRe.match(html).captured(1)))
                              .toPlainText();
    QCOMPARE(shown.split(QLatin1Char('\n')), expected.split(QLatin1Char('\n')));
}

void TestHelp::portDefaults() {
    const QList<QStringList> rows =
        tableRows(QStringLiteral("files.html"), QStringLiteral("port-defaults"));
    // The four devices are checked against their default URIs, built with the folder "/x/". Only
    // the file port's key and file name are checked.
    const QList<int> ports = {PORTNO_LPT1, PORTNO_LPT2, PORTNO_COM1, PORTNO_COM2};
    // The table has one more row than the list: the file port's row, which comes last.
    QCOMPARE(rows.size(), ports.size() + 1);
    for (qsizetype i = 0; i < ports.size(); ++i) {
        QCOMPARE(rows[i], (QStringList{PortMap::keyOf(ports[i]),
                                       PortMap::defaultUri(ports[i], QStringLiteral("/x/"))}));
    }
    QCOMPARE(rows.last().first(), PortMap::keyOf(PORTNO_FILE));
    QVERIFY(rows.last().last().contains(QLatin1String(PortMap::kFileName)));
}

void TestHelp::cleanup() {
    // Windows closed by code may hide a moment later, so QTRY polls until none of them is visible.
    QTRY_VERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
