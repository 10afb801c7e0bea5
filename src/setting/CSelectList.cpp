/*
 * Builds the list dialogs. CSelectList lays out a single-selection list above OK and Cancel, and
 * passes each change of current row to the subclass's onSelectionChanged(). CSelectIndex stores
 * that row in m_nSelect. The language and interface dialogs only supply their caption, object
 * names and rows. setRows fills the list with signals blocked, so m_nSelect keeps the
 * constructor's value until the operator moves the selection.
 */
#include "setting/CSelectList.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "setting/OkCancelButtons.h"
#include "setting/SelectionLists.h"

CSelectList::CSelectList(const QString& caption, const QString& listName, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    m_list = new QListWidget(this);
    m_list->setObjectName(listName);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { onSelectionChanged(row); });
    // Activating a row closes the dialog as accepted, with that row already reported as current.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);

    QDialogButtonBox* buttons = okCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

void CSelectList::setRows(const QStringList& rows, int row) {
    // Without the blocker, clear() would report row -1 and setCurrentRow would report the start
    // row, overwriting what the subclass holds.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(rows);
    m_list->setCurrentRow(row);
    // For -1 no row should look chosen, so any highlight left in the list is cleared as well.
    if (row < 0) {
        m_list->clearSelection();
    }
}

CSelectIndex::CSelectIndex(const QString& caption, const QString& listName, const QStringList& rows,
                           int current, QWidget* parent)
    : CSelectList(caption, listName, parent), m_nSelect(current) {
    setRows(rows, current);
}

CSelectLanguage::CSelectLanguage(int language, QWidget* parent)
    : CSelectIndex(QStringLiteral("Select Language"), QStringLiteral("languageList"),
                   languageRows(), language, parent) {
    setObjectName(QStringLiteral("selectLanguage"));
}

CSelectWhere::CSelectWhere(int interface, QWidget* parent)
    : CSelectIndex(QStringLiteral("Select Where"), QStringLiteral("interfaceList"), interfaceRows(),
                   interface, parent) {
    setObjectName(QStringLiteral("selectWhere"));
}
