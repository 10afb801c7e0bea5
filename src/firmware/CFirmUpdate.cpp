/*
 * Builds and runs the firmware-update page, where the operator picks the printer or the keyboard
 * unit, a model and language for a printer, and a port, then browses for a firmware file whose
 * version is read before Update is enabled. Model, language, device and port changes rebuild or
 * edit the text in m_strMessage and push it to the message panel, and model, language and device
 * changes also forget the chosen file. Update sends only m_strChosenFile, together with the loader
 * and companion files worked out at browse time, to the printer or keyboard download, whose port
 * calls run on a worker thread. While that download's event loops run, m_bDownloading makes the
 * model, language, device and browse handlers ignore events.
 */
#include "firmware/CFirmUpdate.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/CAboutDlg.h"
#include "app/MainPath.h"
#include "app/Prompter.h"
#include "firmware/BackgroundPortLibrary.h"
#include "firmware/CMessageButton.h"
#include "firmware/CPictureButton.h"
#include "firmware/CProgressDlg.h"
#include "firmware/CompanionFiles.h"
#include "firmware/DevicePicture.h"
#include "firmware/DownloadWaiter.h"
#include "firmware/FirmwareDownload.h"
#include "firmware/FirmwareMessages.h"
#include "firmware/FirmwareTable.h"
#include "firmware/FirmwareVersion.h"
#include "model/PrinterModel.h"
#include "port/PortLibrary.h"
#include "res/StringTable.h"
#include "res/Texts.h"

namespace {

// Control numbers of dialog 107.
enum ControlId : int {
    IDC_LIST_MODEL = 1024,
    IDC_UPDATE = 1028,
    IDC_BROWSE = 1044,
    IDC_BUILTIN_PICTURE = 1049,
    IDC_KDU_PICTURE = 1050,
    IDC_PRINTER_PICTURE = 1051,
    IDC_MESSAGE = 1059,
    IDC_RADIO_PRINTER = 1104,
    IDC_RADIO_KDU = 1105,
    IDC_RADIO_CMDA = 1110,
    IDC_FIRMWARE_FILE = 1115,
    IDC_LIST_PRINTER_PORT = 1117,
    IDC_LIST_KDU_PORT = 1118,
    IDC_SUPPORT_VER = 1137,
    IDC_ABOUT = 57664,
};

constexpr char kPLogoFile[] = "PLogo.bmp";
constexpr char kKLogoFile[] = "KLogo.bmp";

// Texts and fixed names are held as Latin-1 byte strings and widened byte by byte.
QString text(const char* t) {
    return QString::fromLatin1(t);
}

// Dialog units of the page's 10-point font, roughly, in pixels.
QSize dialogUnits(int width, int height) {
    // Example: dialogUnits(76, 60) is 114 by 97 pixels, with the fractions dropped by integer
    // division.
    return {width * 3 / 2, height * 13 / 8};
}

// Builds one port list; the printer and keyboard lists share one grid cell, and building both here
// keeps their sizes equal.
QListWidget* portList(const QString& name, const QStringList& ports, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(ports);
    list->setMinimumSize(dialogUnits(76, 60));
    return list;
}

}  // namespace

// runDownload uses m_waiter instead of m_realWaiter whenever m_waiter is set, and Browse asks the
// operator through m_chooser, which starts as the real dialog.
CFirmUpdate::CFirmUpdate(const QString& mainPath, QWidget* parent)
    : SheetPage(107, text(Texts::kFirmwarePage), parent),
      m_strMainPath(mainPath),
      m_settings(ReadFirmwareSettings(mainPath)),
      m_chooser(&CDownLoad::choose),
      m_realWaiter(std::make_unique<EventLoopWaiter>()) {
    setObjectName(QStringLiteral("firmwarePage"));
    QFont font(QStringLiteral("Times New Roman"), 10);
    font.setStyleHint(QFont::Serif);
    setFont(font);
    // The controls must exist before OnInitDialog selects rows and sets texts on them.
    buildControls();
    OnInitDialog();
}

CFirmUpdate::~CFirmUpdate() = default;

void CFirmUpdate::buildControls() {
    m_printerRadio = new QRadioButton(text(Texts::kPrinterRadio), this);
    m_printerRadio->setObjectName(QStringLiteral("printerRadio"));
    m_kduRadio = new QRadioButton(text(Texts::kKeyboardRadio), this);
    m_kduRadio->setObjectName(QStringLiteral("kduRadio"));
    auto* devices = new QButtonGroup(this);
    devices->addButton(m_printerRadio, DEVICE_PRINTER);
    devices->addButton(m_kduRadio, DEVICE_KDU);
    connect(m_printerRadio, &QRadioButton::clicked, this, &CFirmUpdate::OnPrinter);
    connect(m_kduRadio, &QRadioButton::clicked, this, &CFirmUpdate::OnKeyboardUnit);

    auto* modelLabel = new QLabel(text(Texts::kPrinterModelLabel), this);
    m_modelList = new QListWidget(this);
    m_modelList->setObjectName(QStringLiteral("modelList"));
    m_modelList->setMinimumSize(dialogUnits(76, 105));
    modelLabel->setBuddy(m_modelList);
    // Row changes made by code also reach OnSelchangeModelList, which is why later code blocks
    // signals around setCurrentRow.
    connect(m_modelList, &QListWidget::currentRowChanged, this, &CFirmUpdate::OnSelchangeModelList);

    auto* languageBox = new QGroupBox(text(Texts::kLanguageGroup), this);
    auto* languageLayout = new QVBoxLayout(languageBox);
    auto* languages = new QButtonGroup(this);
    for (int language = 0; language < kLanguageCount; ++language) {
        auto* radio = new QRadioButton(text(kLanguageNames[language]), languageBox);
        radio->setObjectName(QStringLiteral("languageRadio") + text(kLanguageNames[language]));
        languages->addButton(radio, language);
        languageLayout->addWidget(radio);
        // clicked fires for the operator's click but not for setChecked, so checking a radio from
        // code never calls OnLanguage.
        connect(radio, &QRadioButton::clicked, this, [this, language] { OnLanguage(language); });
        m_languageRadios[language] = radio;
    }

    auto* portLabel = new QLabel(text(Texts::kCommunicationPortLabel), this);
    m_printerPorts = portList(QStringLiteral("printerPortList"),
                              {QStringLiteral("LPT1"), QStringLiteral("LPT2")}, this);
    m_kduPorts = portList(QStringLiteral("kduPortList"),
                          {QStringLiteral("COM1"), QStringLiteral("COM2")}, this);
    // Only the printer list is the label's buddy; the keyboard list takes its place on screen
    // without one.
    portLabel->setBuddy(m_printerPorts);
    connect(m_printerPorts, &QListWidget::currentRowChanged, this,
            &CFirmUpdate::OnSelchangePrinterPort);
    connect(m_kduPorts, &QListWidget::currentRowChanged, this, &CFirmUpdate::OnSelchangeKduPort);

    m_btnBuiltinPicture = new QLabel(this);
    m_btnBuiltinPicture->setObjectName(QStringLiteral("builtinPicture"));
    m_btnBuiltinPicture->setAlignment(Qt::AlignCenter);
    m_kduPicture = new CPictureButton(m_strMainPath, this);
    m_kduPicture->setObjectName(QStringLiteral("kduPicture"));
    m_printerPicture = new CPictureButton(m_strMainPath, this);
    m_printerPicture->setObjectName(QStringLiteral("printerPicture"));
    for (CPictureButton* picture : {m_kduPicture, m_printerPicture}) {
        picture->setEnabled(false);
        picture->setMinimumSize(dialogUnits(126, 105));
    }

    auto* supportLabel = new QLabel(text(Texts::kFirmwareSupportLabel), this);
    m_supportVerLabel = new QLabel(text(Texts::kSupportVerInitial), this);
    m_supportVerLabel->setObjectName(QStringLiteral("supportVerLabel"));
    auto* fileLabel = new QLabel(text(Texts::kFileLabel), this);
    m_fileLabel = new QLabel(text(Texts::kFirmwareFileInitial), this);
    m_fileLabel->setObjectName(QStringLiteral("firmwareFileLabel"));
    // A long path must not widen the page: it is cut at the label's edge and shown whole as tip.
    m_fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_fileLabel->setMinimumWidth(dialogUnits(66, 0).width());
    m_browseButton = new QPushButton(text(Texts::kBrowseButton), this);
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    connect(m_browseButton, &QPushButton::clicked, this, &CFirmUpdate::OnBrowse);

    auto* messageLabel = new QLabel(text(Texts::kMessageLabel), this);
    m_messagePanel = new CMessageButton(this);
    m_messagePanel->setObjectName(QStringLiteral("messagePanel"));
    // NoFocus keeps Tab from stopping on the message panel.
    m_messagePanel->setFocusPolicy(Qt::NoFocus);
    m_messagePanel->setMinimumSize(dialogUnits(320, 70));
    m_updateButton = new QPushButton(text(Texts::kUpdateButton), this);
    m_updateButton->setObjectName(QStringLiteral("updateButton"));
    connect(m_updateButton, &QPushButton::clicked, this, &CFirmUpdate::OnUpdate);
    m_aboutButton = new QPushButton(text(Texts::kAboutButton), this);
    m_aboutButton->setObjectName(QStringLiteral("aboutButton"));
    connect(m_aboutButton, &QPushButton::clicked, this, &CFirmUpdate::OnAbout);

    auto* grid = new QGridLayout;
    grid->addWidget(m_printerRadio, 0, 0);
    grid->addWidget(m_kduRadio, 0, 3);
    grid->addWidget(modelLabel, 1, 0);
    grid->addWidget(portLabel, 1, 2);
    grid->addWidget(m_modelList, 2, 0);
    grid->addWidget(languageBox, 2, 1);
    // Both port lists sit in this one cell; OnInitDialog, OnKeyboardUnit and OnPrinter keep just
    // one of them visible.
    grid->addWidget(m_printerPorts, 2, 2);
    grid->addWidget(m_kduPorts, 2, 2);
    // Three picture widgets share this cell; showPictures shows one and hides the other two.
    grid->addWidget(m_btnBuiltinPicture, 2, 3);
    grid->addWidget(m_kduPicture, 2, 3);
    grid->addWidget(m_printerPicture, 2, 3);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(supportLabel);
    fileRow->addWidget(m_supportVerLabel, 1);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_fileLabel, 1);
    fileRow->addWidget(m_browseButton);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_updateButton);
    buttons->addWidget(m_aboutButton);
    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(m_messagePanel, 1);
    messageRow->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(fileRow);
    layout->addWidget(messageLabel);
    layout->addLayout(messageRow, 1);

    // Maps each control number to its widget; the three language radios take IDC_RADIO_CMDA and
    // the two numbers after it, in language order.
    m_controls = {
        {IDC_LIST_MODEL, m_modelList},
        {IDC_UPDATE, m_updateButton},
        {IDC_BROWSE, m_browseButton},
        {IDC_BUILTIN_PICTURE, m_btnBuiltinPicture},
        {IDC_KDU_PICTURE, m_kduPicture},
        {IDC_PRINTER_PICTURE, m_printerPicture},
        {IDC_MESSAGE, m_messagePanel},
        {IDC_RADIO_PRINTER, m_printerRadio},
        {IDC_RADIO_KDU, m_kduRadio},
        {IDC_RADIO_CMDA, m_languageRadios[LANG_CMDA]},
        {IDC_RADIO_CMDA + 1, m_languageRadios[LANG_CMDB]},
        {IDC_RADIO_CMDA + 2, m_languageRadios[LANG_CMDZ]},
        {IDC_FIRMWARE_FILE, m_fileLabel},
        {IDC_LIST_PRINTER_PORT, m_printerPorts},
        {IDC_LIST_KDU_PORT, m_kduPorts},
        {IDC_SUPPORT_VER, m_supportVerLabel},
        {IDC_ABOUT, m_aboutButton},
    };
}

void CFirmUpdate::OnInitDialog() {
    // Checked before anything reads them; unless the model list is empty, DependLanguage below
    // replaces CMDA with the first model's default language.
    m_languageRadios[LANG_CMDA]->setChecked(true);
    m_printerRadio->setChecked(true);
    fillModelList();
    {
        const QSignalBlocker models(m_modelList);
        const QSignalBlocker printerPorts(m_printerPorts);
        const QSignalBlocker kduPorts(m_kduPorts);
        // An empty model list leaves no row selected, and DependLanguage then returns without
        // changing anything.
        m_modelList->setCurrentRow(m_modelList->count() > 0 ? 0 : -1);
        m_printerPorts->setCurrentRow(0);
        m_kduPorts->setCurrentRow(0);
    }
    DependLanguage(m_modelList->currentRow());
    ShowPrnMessage(true);
    showMessageOnPanel();
    // Matches the printer port row selected above, since the port handler did not run.
    m_nPortSel = 0;
    m_kduPorts->hide();
    m_strPLogoFile = text(kPLogoFile);
    m_strKLogoFile = text(kKLogoFile);
    // Without the settings file both device radios keep built-in names.
    m_printerRadio->setText(m_settings.iniFound ? m_settings.printerName
                                                : text(Texts::kPrinterRadio));
    m_kduRadio->setText(m_settings.iniFound ? m_settings.keyboardName
                                            : text(Texts::kKeyboardDefaultName));
    // Update stays off until Browse accepts a file whose version could be read.
    m_updateButton->setEnabled(false);
    showPictures();
}

void CFirmUpdate::fillModelList() {
    // Blocked so that clearing and refilling does not call OnSelchangeModelList with rows that are
    // about to change.
    const QSignalBlocker block(m_modelList);
    m_modelList->clear();
    // Names from the settings file carry no model number; modelOfEntry finds it by matching the
    // name, and empty names are left out.
    if (m_settings.iniFound) {
        for (const QString& name : m_settings.modelNames) {
            if (!name.isEmpty()) {
                m_modelList->addItem(name);
            }
        }
        return;
    }
    // Without the settings file every built-in name stands for its own model, so a choice sets
    // the model and its languages just as a name from the file does.
    for (int model = 0; model < kModelCount; ++model) {
        if (model == MODEL_HV7200ZL) {
            continue;
        }
        auto* item = new QListWidgetItem(builtInModelName(model), m_modelList);
        // The model number is kept on the item because the skipped model leaves a gap: every model
        // after MODEL_HV7200ZL sits one row lower than its number.
        item->setData(Qt::UserRole, model);
    }
}

int CFirmUpdate::modelOfEntry(int index) const {
    // A row outside the list, such as -1 for no selection, gives -1.
    const QListWidgetItem* item = m_modelList->item(index);
    if (item == nullptr) {
        return -1;
    }
    if (!m_settings.iniFound) {
        return item->data(Qt::UserRole).toInt();
    }
    // The first model with this exact name decides, so a name listed twice means the lower one.
    const QString name = item->text();
    for (int model = 0; model < kModelCount; ++model) {
        if (m_settings.modelNames[model] == name) {
            return model;
        }
    }
    // -1 also when the name matches no model; DependLanguage reports that with a message.
    return -1;
}

void CFirmUpdate::DependLanguage(int index) {
    // A row with no item, as when the list is empty or nothing is selected, is ignored silently; a
    // row whose model cannot be found shows a message and leaves m_nModelKind and the language as
    // they were.
    if (m_modelList->item(index) == nullptr) {
        return;
    }
    const int model = modelOfEntry(index);
    if (model < 0) {
        prompter().showMessage(text(Texts::kDependLanguageGuard));
        return;
    }
    // A newly chosen model always takes its default language, not the one checked before.
    applyLanguageRadios(model, false);
    m_nModelKind = model;
}

void CFirmUpdate::applyLanguageRadios(int model, bool keepLanguage) {
    // Languages the model does not offer are disabled, so the operator cannot click them and
    // OnLanguage receives only offered ones.
    const std::array<bool, kLanguageCount> offered = FirmwareMessages::offeredLanguages(model);
    for (int language = 0; language < kLanguageCount; ++language) {
        m_languageRadios[language]->setEnabled(offered[language]);
    }
    // The current language survives only when asked for, in range and offered by `model`:
    // returning to the printer keeps CMDB if the model offers it, and otherwise takes the model's
    // default.
    const bool keep = keepLanguage && m_nFirmLanguage >= 0 && m_nFirmLanguage < kLanguageCount &&
                      offered[m_nFirmLanguage];
    m_nFirmLanguage = keep ? m_nFirmLanguage : FirmwareMessages::defaultLanguage(model);
    m_languageRadios[m_nFirmLanguage]->setChecked(true);
}

QString CFirmUpdate::selectedText(const QListWidget* list) const {
    const QListWidgetItem* item = list->currentItem();
    // Empty text when the list has no current item, as in the model list after the keyboard unit
    // is chosen.
    return item != nullptr ? item->text() : QString();
}

void CFirmUpdate::ShowPrnMessage(bool browseHint) {
    // Sets m_strMessage and m_strSupportVer only; the panel and label change when callers pass
    // them on, which lets OnBrowse append the version before showing.
    m_strMessage = FirmwareMessages::printerMessage(selectedText(m_modelList), m_nFirmLanguage,
                                                    selectedText(m_printerPorts), browseHint);
    // With no valid model the message is still built, but after a warning the supported version
    // falls back to its bare prefix.
    if (!isValidModel(m_nModelKind)) {
        prompter().showMessage(text(Texts::kShowPrnMessageGuard));
        m_strSupportVer = text(Texts::kSupportedVersionPrefix);
        return;
    }
    m_strSupportVer = supportedVersionText(m_nModelKind, m_nFirmLanguage);
}

void CFirmUpdate::ShowKduMessage(bool browseHint) {
    // Unlike ShowPrnMessage, this shows the text at once; it names the keyboard unit from the
    // settings, not from the radio's text.
    m_strMessage =
        FirmwareMessages::kduMessage(m_settings.keyboardName, selectedText(m_kduPorts), browseHint);
    showMessageOnPanel();
}

void CFirmUpdate::showMessageOnPanel() {
    m_messagePanel->setMessage(m_strMessage);
    m_messagePanel->update();
    update();
}

void CFirmUpdate::resetFileChoice() {
    // Forgets the accepted file, so Update, which sends only m_strChosenFile, cannot send a file
    // chosen for another model, language or device.
    m_fileLabel->setText(text(Texts::kFirmwareFileInitial));
    m_fileLabel->setToolTip(QString());
    m_strChosenFile.clear();
    m_updateButton->setEnabled(false);
}

void CFirmUpdate::refreshAfterModelOrLanguage() {
    ShowPrnMessage(true);
    showMessageOnPanel();
    resetFileChoice();
    // Read only after ShowPrnMessage has recomputed it for the new model and language.
    m_supportVerLabel->setText(m_strSupportVer);
}

void CFirmUpdate::OnSelchangeModelList() {
    // The download runs nested event loops, so selection signals can arrive mid-download; they are
    // ignored then.
    if (m_bDownloading) {
        return;
    }
    DependLanguage(m_modelList->currentRow());
    refreshAfterModelOrLanguage();
}

void CFirmUpdate::OnLanguage(int language) {
    if (m_bDownloading) {
        return;
    }
    // No offered check is needed here: the radios of languages the model lacks are disabled.
    m_nFirmLanguage = language;
    refreshAfterModelOrLanguage();
}

void CFirmUpdate::updatePortDigit(QListWidget* list, const QString& portWord) {
    // -1 (no current row) counts as the first port; row 1 makes m_nPortSel 1, the number
    // runDownload passes on.
    m_nPortSel = std::max(0, list->currentRow());
    m_strMessage = FirmwareMessages::withPortDigit(m_strMessage, portWord, m_nPortSel);
    showMessageOnPanel();
}

void CFirmUpdate::OnSelchangePrinterPort() {
    updatePortDigit(m_printerPorts, QStringLiteral("LPT"));
}

void CFirmUpdate::OnSelchangeKduPort() {
    updatePortDigit(m_kduPorts, QStringLiteral("COM"));
}

void CFirmUpdate::OnKeyboardUnit() {
    m_kduRadio->setChecked(true);
    if (m_nDevice == DEVICE_KDU || m_bDownloading) {
        return;  // already there: the saved model selection must survive a second click
    }
    m_nDevice = DEVICE_KDU;
    // Remembered so that OnPrinter can select the same model row again.
    m_nSavedModelSel = m_modelList->currentRow();

    // Model and languages do not apply to the keyboard unit; m_nModelKind and m_nFirmLanguage keep
    // their values for the return to the printer.
    m_modelList->setEnabled(false);
    for (QRadioButton* radio : m_languageRadios) {
        radio->setEnabled(false);
    }
    m_printerPorts->hide();
    {
        const QSignalBlocker block(m_modelList);
        // Blocked so that clearing the selection does not run OnSelchangeModelList, which would
        // redo the printer's language and message.
        m_modelList->setCurrentRow(-1);
    }
    m_kduPorts->show();

    resetFileChoice();
    ShowKduMessage(true);
    // Takes m_nPortSel from the keyboard port list and edits its digit into the message
    // ShowKduMessage has just built.
    OnSelchangeKduPort();
    showPictures();
}

void CFirmUpdate::OnPrinter() {
    m_printerRadio->setChecked(true);
    if (m_nDevice == DEVICE_PRINTER || m_bDownloading) {
        return;
    }
    {
        const QSignalBlocker block(m_modelList);
        // Restored with signals blocked, so the model kind and the language are not recomputed
        // from the row.
        m_modelList->setCurrentRow(m_nSavedModelSel);
    }
    m_nDevice = DEVICE_PRINTER;

    m_modelList->setEnabled(true);
    // The radios offer the selected model's languages again, not all three.
    applyLanguageRadios(m_nModelKind, true);
    m_kduPorts->hide();
    m_printerPorts->show();

    resetFileChoice();
    ShowPrnMessage(true);
    showMessageOnPanel();
    showPictures();
    // Runs last: it switches m_nPortSel back from the keyboard list's row to the printer list's
    // and edits the port digit into the fresh message.
    OnSelchangePrinterPort();
}

bool CFirmUpdate::usesLogoFiles() const {
    // Logo files replace the built-in pictures only when the settings file was found and enables
    // both logos.
    return m_settings.iniFound && m_settings.pLogo && m_settings.kLogo;
}

void CFirmUpdate::showPictures() {
    const bool kdu = m_nDevice == DEVICE_KDU;
    if (usesLogoFiles()) {
        m_btnBuiltinPicture->hide();
        if (kdu) {
            // Only the button about to be shown gets its file name; the other keeps whatever it
            // had.
            m_kduPicture->setFileName(m_strKLogoFile);
        } else {
            m_printerPicture->setFileName(m_strPLogoFile);
        }
        m_kduPicture->setVisible(kdu);
        m_printerPicture->setVisible(!kdu);
        return;
    }
    m_kduPicture->hide();
    m_printerPicture->hide();
    const int picture = kdu ? IDB_KEYBOARD_PICTURE : IDB_PRINTER_PICTURE;
    m_btnBuiltinPicture->setPixmap(devicePicture(picture));
    m_btnBuiltinPicture->setFixedSize(devicePictureSize(picture));
    m_btnBuiltinPicture->show();
    // repaint paints at once rather than waiting for the event loop.
    m_btnBuiltinPicture->repaint();
}

void CFirmUpdate::showEvent(QShowEvent* event) {
    // Each time the page is shown, the model list's enabled state and the pictures are brought
    // back in line with the current device.
    m_modelList->setEnabled(m_nDevice == DEVICE_PRINTER);
    showPictures();
    SheetPage::showEvent(event);
}

void CFirmUpdate::OnBrowse() {
    if (m_bDownloading) {
        return;
    }
    QString stem;
    if (m_nDevice == DEVICE_KDU) {
        m_strFirmFile = text(Texts::kKduFirmwareName);
        stem = text(Texts::kKduFirmwareStem);
        // The keyboard loader is always Firmware/Loader.abs under the main path.
        m_strLoaderFile = MainPath::join(
            m_strMainPath, {QStringLiteral("Firmware"), QStringLiteral("Loader.abs")});
    } else {
        // GetIdenFile works out the loader, firmware, life file and supported version for the
        // model and language and sets the filter stem; all four are copied back into the page.
        FirmwareFiles files{m_strLoaderFile, m_strFirmFile, m_strLifeFile, m_strSupportVer};
        GetIdenFile(m_settings, m_strMainPath, m_nModelKind, m_nFirmLanguage, files, stem);
        m_strLoaderFile = files.loader;
        m_strFirmFile = files.firmFile;
        m_strLifeFile = files.lifeFile;
        m_strSupportVer = files.supportVer;
    }

    FirmwareFileRequest request;
    request.proposedName = m_strFirmFile;
    request.filter = CDownLoad::filterFor(stem);
    // With no main path the folder stays empty, and the platform picks where the dialog opens.
    if (!m_strMainPath.isEmpty()) {
        request.folder = CompanionFiles::matchCase(m_strMainPath + QStringLiteral("FirmWare"));
    }
    // An empty result means the dialog was cancelled.
    const QString chosen = m_chooser(request);
    if (chosen.isEmpty()) {
        // Cancelled: the page keeps showing, and Update keeps sending, the earlier choice.
        if (!m_strChosenFile.isEmpty()) {
            m_strFirmFile = m_strChosenFile;
        }
        return;
    }

    // Nothing back means the version could not be read; the file is refused, and the earlier
    // choice stays in force.
    const std::optional<QByteArray> version = CheckFirmVersion(chosen, m_nDevice);
    if (!version) {
        prompter().showMessage(firmwareFileUnreadableMessage(chosen));
        if (!m_strChosenFile.isEmpty()) {
            m_strFirmFile = m_strChosenFile;
        }
        return;
    }
    // Update sends m_strChosenFile; a later cancel or refusal restores m_strFirmFile from this
    // copy.
    m_strFirmFile = chosen;
    m_strChosenFile = chosen;
    if (m_nDevice == DEVICE_KDU) {
        // Rebuilt without the browse hint, and the version is appended after it, so the panel ends
        // with the file's firmware version.
        ShowKduMessage(false);
    } else {
        ShowPrnMessage(false);
    }
    m_strMessage += text(Texts::kFirmwareVersionLabel) + QString::fromLatin1(*version);
    m_fileLabel->setText(chosen);
    m_fileLabel->setToolTip(chosen);
    m_updateButton->setEnabled(true);
    showMessageOnPanel();
}

bool CFirmUpdate::runDownload() {
    // Port calls run on a worker thread and waits run this thread's event loop, so the window
    // repaints throughout; the modal progress dialog keeps the operator's input away meanwhile.
    BackgroundPortLibrary background(portLibrary());
    // Objects are destroyed in reverse order of declaration, so `installed` goes before
    // `background`, and what it installed never outlives the wrapper.
    const ScopedPortLibrary installed(&background);
    DownloadServices services{m_waiter != nullptr ? *m_waiter : *m_realWaiter,
                              [this](const QString& portName) -> std::unique_ptr<DownloadProgress> {
                                  auto dialog = std::make_unique<CProgressDlg>(portName, window());
                                  // Modality is set while the dialog is hidden, because Qt does
                                  // not apply a modality change to a visible window until it is
                                  // shown again.
                                  dialog->hide();
                                  dialog->setWindowModality(Qt::ApplicationModal);
                                  dialog->show();
                                  // The caller of this factory owns the dialog, and dropping the
                                  // pointer deletes it.
                                  return dialog;
                              }};

    if (m_nDevice == DEVICE_KDU) {
        // The keyboard download needs only the port, the loader and the chosen file; model and
        // language play no part.
        return DownloadKduFirmware({m_nPortSel, m_strLoaderFile, m_strChosenFile}, services);
    }
    const std::optional<FirmwareStage> stage = finalStage(m_nModelKind, m_nFirmLanguage);
    // A model and language with no final stage or no firmware row fail before any download call
    // reaches a port.
    if (!stage || firmwareRow(m_nModelKind, m_nFirmLanguage) == nullptr) {
        return false;
    }
    PrinterDownload job;
    job.portSel = m_nPortSel;
    job.stage = *stage;
    job.sendH1 = runsH1Stage(m_nModelKind);
    // The loader and life file are the ones GetIdenFile chose at the last browse.
    job.loaderFile = m_strLoaderFile;
    job.lifeFile = m_strLifeFile;
    job.firmFile = m_strChosenFile;
    return DownloadPrinterFirmware(job, services);
}

void CFirmUpdate::OnUpdate() {
    // Refuses a second Update while a download's event loops run, and an Update with no accepted
    // file.
    if (m_bDownloading || m_strChosenFile.isEmpty()) {
        return;
    }
    const QString title = StringTable::text(StringTable::IDS_APP_TITLE);
    // The warning only informs; no answer is read from it, so the download always follows.
    prompter().showMessageBox(text(Texts::kUpdateWarning), title, MessageIcon::Warning);

    // Set before the download and cleared after it, so handlers reached through its event loops
    // ignore the operator.
    m_bDownloading = true;
    m_updateButton->setEnabled(false);
    const bool ok = runDownload();
    m_bDownloading = false;
    // Update is enabled again whatever the outcome, since the chosen file is still set and can be
    // sent again.
    m_updateButton->setEnabled(true);

    prompter().showMessage(ok ? text(Texts::kUpdateComplete) : text(Texts::kUpdateFailed));
}

void CFirmUpdate::OnAbout() {
    CAboutDlg dialog(this);
    dialog.SetMessage(m_settings.information);
    dialog.exec();
}
