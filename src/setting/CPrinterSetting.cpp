#include "setting/CPrinterSetting.h"

#include <QFormLayout>
#include <QLabel>

#include "app/Clock.h"
#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "res/Texts.h"

CPrinterSetting::CPrinterSetting(const QString& mainPath, QWidget* parent)
    : SheetPage(102, QString::fromLatin1(Texts::kPrinterSettingPage), parent),
      m_strMainPath(mainPath),
      m_settings(makePrinterSettings(ReadSettingsFile(mainPath))) {
    setObjectName(QStringLiteral("printerSettingPage"));
    m_settings.m_timeSetting = Clock::now();
    m_modelLabel = new QLabel(this);
    m_modelLabel->setObjectName(QStringLiteral("modelLabel"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Printer:"), m_modelLabel);
    addAboutEntry();
    ShowModelName();
    m_settings.m_bInitDone = true;
}

CPrinterSetting::~CPrinterSetting() {
    MainPath::save(*UserSettings::open(), m_strMainPath);
}

void CPrinterSetting::ShowModelName() {
    SettingsFileContents names{m_settings.m_bIniRead, m_settings.m_strModelName, {}};
    m_modelLabel->setText(modelDisplayName(names, m_settings.m_nModel));
}

void CPrinterSetting::OnReset() {
    ResetSelections(m_settings, true);
}
