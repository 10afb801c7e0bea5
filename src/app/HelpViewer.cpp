#include "app/HelpViewer.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/HelpContext.h"
#include "res/Texts.h"

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(QStringLiteral("%1 %2").arg(QLatin1String(Texts::kSheetCaption),
                                               QLatin1String(Texts::kHelpButton)));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void HelpViewer::showContext(int context) {
    m_browser->setSource(QUrl(HelpContext::manualUrl(context)));
    show();
    raise();
    activateWindow();
}

QUrl HelpViewer::currentUrl() const {
    return m_browser->source();
}
