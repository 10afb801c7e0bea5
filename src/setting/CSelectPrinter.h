#pragma once

#include "setting/CSelectList.h"
#include "setting/SelectionLists.h"

// Select Printer (dialog 104): the models the settings file names, or the built-in names without
// it. Hands back the chosen model in m_nSelModel, which starts as the current model.
class CSelectPrinter : public CSelectList {
    Q_OBJECT
public:
    CSelectPrinter(bool iniRead, const ModelNames& names, int model, const QString& curName,
                   QWidget* parent = nullptr);

    int m_nSelModel;
    QString m_strCurName;

protected:
    void onSelectionChanged(int row) override { OnSelchangeListPrinter(row); }

private:
    void OnSelchangeListPrinter(int row);

    bool m_bIniRead;
    ModelNames m_names;
};
