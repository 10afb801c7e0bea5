/*
 * A sheet page keeps its dialog number and tab title; addAboutEntry puts an About item in its
 * right-click menu when the string table has text for one.
 */
#include "app/SheetPage.h"

#include <QAction>

#include "app/CAboutDlg.h"
#include "res/StringTable.h"

SheetPage::SheetPage(int dialogId, const QString& title, QWidget* parent)
    : QWidget(parent), m_dialogId(dialogId), m_title(title) {}

void SheetPage::addAboutEntry() {
    const QString text = StringTable::text(StringTable::IDS_ABOUTBOX);
    if (text.isEmpty()) {
        return;
    }
    auto* about = new QAction(text, this);
    about->setObjectName(QStringLiteral("aboutAction"));
    // The box is modal and lives on the stack, so it is destroyed once closed.
    connect(about, &QAction::triggered, this, [this] {
        CAboutDlg dlg(this);
        dlg.SetMessage(QString());
        dlg.exec();
    });
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}
