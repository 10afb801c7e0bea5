#pragma once

#include <QHash>
#include <array>
#include <memory>

#include "app/SheetPage.h"
#include "firmware/CDownLoad.h"
#include "firmware/FirmwareSettings.h"
#include "firmware/FirmwareTypes.h"
#include "setting/SettingTypes.h"

class CMessageButton;
class CPictureButton;
class DownloadWaiter;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The firmware page (dialog 107, "F/W DownLoad"): the operator chooses the device (a printer or
// its keyboard display unit), the model and language, the port and the firmware file; Update
// runs the download under a modal progress dialog.
class CFirmUpdate : public SheetPage {
    Q_OBJECT
public:
    explicit CFirmUpdate(const QString& mainPath, QWidget* parent = nullptr);
    ~CFirmUpdate() override;

    // The control with resource number `id` (1024, 1028, 1044, 1049, 1050, 1051, 1059, 1104,
    // 1105, 1110..1112, 1115, 1117, 1118, 1137, 57664); nullptr for any other number.
    QWidget* control(int id) const { return m_controls.value(id); }

    // Sets the language radios for the model of list entry `index` and chooses its language.
    void DependLanguage(int index);
    // Builds the printer message, with the Browse hint when `browseHint`; sets the supported
    // version text.
    void ShowPrnMessage(bool browseHint);
    // Builds the keyboard-unit message and puts it on the panel.
    void ShowKduMessage(bool browseHint);

    // Handlers, also reachable from tests.
    void OnSelchangeModelList();
    void OnLanguage(int language);
    void OnSelchangePrinterPort();
    void OnSelchangeKduPort();
    void OnPrinter();
    void OnKeyboardUnit();
    void OnBrowse();
    void OnUpdate();
    void OnAbout();

    // State the handlers share.
    int modelKind() const { return m_nModelKind; }
    int firmLanguage() const { return m_nFirmLanguage; }
    int device() const { return m_nDevice; }
    int portSel() const { return m_nPortSel; }
    QString message() const { return m_strMessage; }
    QString supportVersion() const { return m_strSupportVer; }
    QString loaderFile() const { return m_strLoaderFile; }
    QString firmFile() const { return m_strFirmFile; }
    QString lifeFile() const { return m_strLifeFile; }
    // The file the page shows and a download sends; empty until one is accepted.
    QString chosenFile() const { return m_strChosenFile; }
    bool isDownloading() const { return m_bDownloading; }

    // For tests: the file dialog and the waits between download stages.
    void setFileChooser(FirmwareFileChooser chooser) { m_chooser = std::move(chooser); }
    void setDownloadWaiter(DownloadWaiter* waiter) { m_waiter = waiter; }

protected:
    // Page activation: each time the page comes to the front.
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void OnInitDialog();
    void fillModelList();
    // Model list entry `index`'s model, by name as the settings file gives it, or tied to the
    // built-in entry; -1 when it matches none.
    int modelOfEntry(int index) const;
    void applyLanguageRadios(int model, bool keepLanguage);
    void refreshAfterModelOrLanguage();
    void updatePortDigit(QListWidget* list, const QString& portWord);
    void showMessageOnPanel();
    void resetFileChoice();
    void showPictures();
    bool usesLogoFiles() const;
    QString selectedText(const QListWidget* list) const;
    bool runDownload();

    QString m_strMainPath;
    FirmwareSettings m_settings;

    int m_nModelKind = 0;
    int m_nFirmLanguage = 0;
    int m_nDevice = DEVICE_PRINTER;
    int m_nPortSel = 0;
    int m_nSavedModelSel = 0;
    QString m_strLoaderFile;
    QString m_strFirmFile;
    QString m_strLifeFile;
    QString m_strSupportVer;
    QString m_strMessage;
    QString m_strChosenFile;
    QString m_strPLogoFile;
    QString m_strKLogoFile;
    bool m_bDownloading = false;

    FirmwareFileChooser m_chooser;
    DownloadWaiter* m_waiter = nullptr;
    std::unique_ptr<DownloadWaiter> m_realWaiter;

    QHash<int, QWidget*> m_controls;
    QListWidget* m_modelList = nullptr;
    std::array<QRadioButton*, kLanguageCount> m_languageRadios{};
    QListWidget* m_printerPorts = nullptr;
    QListWidget* m_kduPorts = nullptr;
    QRadioButton* m_printerRadio = nullptr;
    QRadioButton* m_kduRadio = nullptr;
    QLabel* m_btnBuiltinPicture = nullptr;
    CPictureButton* m_kduPicture = nullptr;
    CPictureButton* m_printerPicture = nullptr;
    QLabel* m_supportVerLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QPushButton* m_browseButton = nullptr;
    CMessageButton* m_messagePanel = nullptr;
    QPushButton* m_updateButton = nullptr;
    QPushButton* m_aboutButton = nullptr;
};
