#pragma once

#include "app/SheetPage.h"
#include "setting/PrinterSettings.h"

class QLabel;

// The Printer Setting page (dialog 102). Owns the settings record for the program's life and
// writes the installation folder back to the per-user store when it is destroyed.
class CPrinterSetting : public SheetPage {
    Q_OBJECT
public:
    explicit CPrinterSetting(const QString& mainPath, QWidget* parent = nullptr);
    ~CPrinterSetting() override;

    PrinterSettings& settings() { return m_settings; }
    const PrinterSettings& settings() const { return m_settings; }

    // Writes the current model's display name into the model label.
    void ShowModelName();

    // The sheet was cancelled: ask whether to clear all selections.
    void OnReset() override;

private:
    QString m_strMainPath;
    PrinterSettings m_settings;
    QLabel* m_modelLabel;
};
