/*
 * Select Printer fills its list from the model names, or from the built-in names when no settings
 * file was read. It starts on the row for the current name and model, and turns each selection
 * change into a model number in m_nSelModel.
 */
#include "setting/CSelectPrinter.h"

#include <QListWidget>

#include "app/Prompter.h"
#include "res/Texts.h"

CSelectPrinter::CSelectPrinter(bool iniRead, const ModelNames& names, int model,
                               const QString& curName, QWidget* parent)
    : CSelectList(QStringLiteral("Select Printer"), QStringLiteral("printerList"), parent),
      m_nSelModel(model),
      m_strCurName(curName),
      m_bIniRead(iniRead),
      m_names(names) {
    setObjectName(QStringLiteral("selectPrinter"));
    setRows(printerRows(iniRead, names), printerInitialRow(iniRead, names, curName, model));
}

void CSelectPrinter::OnSelchangeListPrinter(int row) {
    if (row < 0) {
        return;
    }
    const std::optional<int> model =
        printerModelForRow(m_bIniRead, m_names, row, list()->item(row)->text());
    // A row with no model leaves m_nSelModel at its previous choice and only shows the guard
    // message.
    if (!model) {
        prompter().showMessage(QString::fromLatin1(Texts::kSelchangeGuard));
        return;
    }
    m_nSelModel = *model;
}
