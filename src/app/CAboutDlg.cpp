/*
 * Builds the About box and shows in it the text last handed to SetMessage. SetMessage only stores
 * the text, and showEvent copies it into the label each time the box is shown. So the initial
 * message from Texts is replaced on the first show, by an empty text if SetMessage was never
 * called.
 */
#include "app/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "res/Texts.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QString::fromLatin1(Texts::kAboutCaption));
    QFont font(QStringLiteral("Times New Roman"), 10);
    // The serif hint lets Qt pick another serif family where Times New Roman is not installed.
    font.setStyleHint(QFont::Serif);
    setFont(font);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/setwright.svg")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);

    m_text = new QLabel(QString::fromLatin1(Texts::kAboutInitialMessage), this);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setMinimumSize(230, 105);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(icon);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
}

void CAboutDlg::SetMessage(const QString& text) {
    m_strMessage = text;
}

void CAboutDlg::showEvent(QShowEvent* event) {
    m_text->setText(m_strMessage);
    QDialog::showEvent(event);
}
