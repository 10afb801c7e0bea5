/*
 * Hosts the pages as tabs of one modal dialog with Exit and Help buttons. Exit accepts the dialog,
 * while Escape and the close box go through reject, which calls OnReset on each page first. Help
 * is worked out from the tab in front and shown in one viewer that is made on first use and kept
 * as a child of the sheet.
 */
#include "app/CSetwrightSheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/HelpContext.h"
#include "app/HelpViewer.h"
#include "app/SheetPage.h"
#include "res/Texts.h"

CSetwrightSheet::CSetwrightSheet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("setwrightSheet"));
    setWindowTitle(QString::fromLatin1(Texts::kSheetCaption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/setwright.svg")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pages"));

    auto* exit = new QPushButton(QString::fromLatin1(Texts::kExitButton), this);
    exit->setObjectName(QStringLiteral("exitButton"));
    // Off, so that Enter pressed in a page does not press Exit.
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* help = new QPushButton(QString::fromLatin1(Texts::kHelpButton), this);
    help->setObjectName(QStringLiteral("helpButton"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, &CSetwrightSheet::OnHelp);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &CSetwrightSheet::OnHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exit);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
}

void CSetwrightSheet::AddPage(SheetPage* page) {
    m_pages.append(page);
    // addTab reparents the page to the tab widget, which is why the application detaches the pages
    // before destroying them.
    m_tabs->addTab(page, page->title());
}

int CSetwrightSheet::activeIndex() const {
    return m_tabs->currentIndex();
}

void CSetwrightSheet::setActiveIndex(int index) {
    m_tabs->setCurrentIndex(index);
}

void CSetwrightSheet::OnHelp() {
    // value() gives nullptr for an index outside the list, such as -1 when there are no tabs.
    SheetPage* current = page(activeIndex());
    if (!current) {
        return;
    }
    // Example: with the firmware page (107) in front at index 1, the context is 0x20000 + 107 - 5,
    // the same as the Printer Setting page's.
    const int context =
        HelpContext::dispatch(activeIndex(), HelpContext::forDialog(current->dialogId()));
    if (!m_help) {
        m_help = new HelpViewer(this);
    }
    m_help->showContext(context);
}

void CSetwrightSheet::reject() {
    for (SheetPage* p : m_pages) {
        p->OnReset();
    }
    QDialog::reject();
}
