#include "firmware/CFirmUpdate.h"

#include "res/Texts.h"

CFirmUpdate::CFirmUpdate(const QString& mainPath, QWidget* parent)
    : SheetPage(107, QString::fromLatin1(Texts::kFirmwarePage), parent), m_strMainPath(mainPath) {
    setObjectName(QStringLiteral("firmwarePage"));
}
