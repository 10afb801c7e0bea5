#pragma once

#include "app/SheetPage.h"

// The firmware page (dialog 107).
class CFirmUpdate : public SheetPage {
    Q_OBJECT
public:
    explicit CFirmUpdate(const QString& mainPath, QWidget* parent = nullptr);

private:
    QString m_strMainPath;
};
