/*
 * A non-modal viewer over the manual in the program's resources. showContext points the browser at
 * a context's section and brings the window forward. Back and Forward follow the browser's history
 * through its availability signals, and Contents jumps to the contents anchor of the index page.
 */
#include "app/HelpViewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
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
    // Links that lead outside the resources open in the system's browser instead of replacing the
    // manual here.
    m_browser->setOpenExternalLinks(true);

    // The manual spans a few pages linked to each other: moving back, forward and to the contents
    // is what a reader needs besides the links.
    auto navButton = [this](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto* back = navButton(QStringLiteral("&Back"), QStringLiteral("helpBackButton"));
    auto* forward = navButton(QStringLiteral("&Forward"), QStringLiteral("helpForwardButton"));
    auto* contents = navButton(QStringLiteral("&Contents"), QStringLiteral("helpContentsButton"));
    // Both start disabled because the history is empty; the availability signals below enable them
    // once there is somewhere to go.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] {
        m_browser->setSource(QUrl(QStringLiteral("qrc:/help/index.html#contents")));
    });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, m_browser,
            &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, m_browser,
            &QTextBrowser::forward);

    auto* buttons = new QHBoxLayout;
    // The outer layout has no margins, so the button row keeps its own 6-pixel inset on every side
    // except the one next to the browser.
    buttons->setContentsMargins(6, 6, 6, 0);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(820, 640);
}

void HelpViewer::showContext(int context) {
    // The source is set before showing, so the window never appears with the previous section.
    // raise and activateWindow bring an already open viewer to the front again on a second
    // request.
    m_browser->setSource(QUrl(HelpContext::manualUrl(context)));
    show();
    raise();
    activateWindow();
}

QUrl HelpViewer::currentUrl() const {
    return m_browser->source();
}
