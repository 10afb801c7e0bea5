// Writes the manual's screenshots: the two pages of the window and the selection dialogs, in the
// state the manual describes, as PNG files.
//
//   QT_QPA_PLATFORM=offscreen setwright_screenshots docs/Setwright.ini src/res/help/images
//
// It runs on a private settings store and a temporary installation folder holding the example
// settings file, so the pictures never depend on the user's own settings.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <functional>

#include "app/CSetwrightApp.h"
#include "app/CSetwrightSheet.h"
#include "app/UserSettings.h"
#include "firmware/CFirmUpdate.h"
#include "firmware/CProgressDlg.h"
#include "firmware/DevicePicture.h"
#include "setting/CPrinterSetting.h"
#include "setting/CSelectPrinter.h"
#include "setting/CSerialSetting.h"
#include "setting/OptionCatalogue.h"
#include "setting/SelectionLists.h"

namespace {

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

bool save(QWidget* widget, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!widget->grab().save(path, "PNG")) {
        err() << "cannot write " << path << '\n';
        return false;
    }
    err() << "wrote " << path << '\n';
    return true;
}

// Answers the next modal list dialog by choosing the row with `text`, then OK.
void answerListDialog(const QString& text) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QListWidget*>() : nullptr;
        if (!list) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        const QList<QListWidgetItem*> rows = list->findItems(text, Qt::MatchExactly);
        if (!rows.isEmpty()) {
            list->setCurrentItem(rows.first());
        }
        dialog->accept();
    });
    timer->start();
}

void choose(const QString& text, const std::function<void()>& openDialog) {
    answerListDialog(text);
    openDialog();
}

// The Printer Setting page with TD-521 on COM1, options 2, 13 and 1 ticked and option 1 showing
// 40 (0.1 inch).
void preparePrinterPage(CPrinterSetting* page) {
    choose(QStringLiteral("TD-521"), [page] { page->OnPrinterModelButton(); });
    choose(QStringLiteral("COM1"), [page] { page->OnInterfaceButton(); });
    for (int n : {OPT_LABEL_GAP, OPT_SENSOR, OPT_LABEL_LENGTH}) {
        if (auto* box = qobject_cast<QAbstractButton*>(page->control(optionCheckBoxId(n)))) {
            box->click();
        }
    }
    page->settings().m_nEditValue = 40;
    page->writeControls();
    page->OnKillfocusValue();
}

// The firmware page with TD-521 and CMDA on LPT1 and a firmware file chosen, so the message shows
// the version found in it.
void prepareFirmwarePage(CFirmUpdate* page, const QString& mainPath) {
    if (auto* models = qobject_cast<QListWidget*>(page->control(1024))) {
        const QList<QListWidgetItem*> rows =
            models->findItems(QStringLiteral("TD-521"), Qt::MatchExactly);
        if (!rows.isEmpty()) {
            models->setCurrentItem(rows.first());
        }
    }
    const QString image = mainPath + QStringLiteral("Firmware/TD521A_300.bin");
    {
        QFile file(image);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(
                "\x7f\x01"
                "Firmware Version: N2A2-3.00 (example image)");
        }
    }
    page->setFileChooser([image](const FirmwareFileRequest&) { return image; });
    page->OnBrowse();
    // The file label would show the scratch folder's random name: show the path the file has in
    // an operator's default installation folder, so the picture is the same on every run.
    if (auto* label = qobject_cast<QLabel*>(page->control(1115))) {
        label->setText(QStringLiteral(
            "/home/operator/.local/share/KORVANT SOFTWARE/Setwright/Firmware/TD521A_300.bin"));
    }
}

// The installation folder's own device pictures, drawn from the built-in ones, since the example
// settings file switches own pictures on.
bool writeLogoPictures(const QString& mainPath) {
    return devicePicture(IDB_PRINTER_PICTURE)
               .toImage()
               .save(mainPath + QStringLiteral("PLogo.bmp"), "BMP") &&
           devicePicture(IDB_KEYBOARD_PICTURE)
               .toImage()
               .save(mainPath + QStringLiteral("KLogo.bmp"), "BMP");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(UserSettings::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(UserSettings::kApplication));
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err() << "usage: setwright_screenshots SETWRIGHT_INI OUTPUT_FOLDER\n";
        return 2;
    }
    const QString iniFile = args[1];
    const QString outFolder = args[2];

    QTemporaryDir scratch;
    const QString mainPath = scratch.path() + QStringLiteral("/install/");
    if (!scratch.isValid() || !QDir().mkpath(mainPath + QStringLiteral("Firmware")) ||
        !QFile::copy(iniFile, mainPath + QStringLiteral("Setwright.ini")) ||
        !writeLogoPictures(mainPath) || !QDir().mkpath(outFolder)) {
        err() << "cannot set up the installation folder from " << iniFile << '\n';
        return 1;
    }
    UserSettings::useFileForTests(scratch.path() + QStringLiteral("/Setwright.conf"));
    UserSettings::open()->setValue(QStringLiteral("Path/MAINPATH"), mainPath);

    bool ok = true;
    {
        CSetwrightApp setwright;
        setwright.Start();
        CSetwrightSheet* sheet = setwright.sheet();
        // Wide enough that no label of the panel is cut short.
        sheet->resize(sheet->sizeHint().expandedTo(QSize(780, 560)));
        sheet->show();
        CPrinterSetting* page = setwright.printerPage();
        preparePrinterPage(page);
        ok &= save(sheet, outFolder, QStringLiteral("printer-setting.png"));

        const PrinterSettings& s = page->settings();
        CSelectPrinter printers(s.m_bIniRead, s.m_strModelName, s.m_nModel,
                                s.m_strModelName[s.m_nModel]);
        printers.show();
        ok &= save(&printers, outFolder, QStringLiteral("select-printer.png"));

        CSerialSetting serial(serialPortName(PORT_COM1), s.m_Serial);
        serial.show();
        ok &= save(&serial, outFolder, QStringLiteral("serial-setting.png"));

        sheet->setActiveIndex(1);
        prepareFirmwarePage(setwright.firmwarePage(), mainPath);
        ok &= save(sheet, outFolder, QStringLiteral("firmware-page.png"));

        CProgressDlg progress(QStringLiteral("LPT1"));
        progress.SetProgress(40);
        progress.show();
        ok &= save(&progress, outFolder, QStringLiteral("progress.png"));
        sheet->hide();
        setwright.Finish();
    }
    UserSettings::useFileForTests(QString());
    return ok ? 0 : 1;
}
