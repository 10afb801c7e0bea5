/*
 * Serial Port Setting shows the port name and four drop-down lists whose starting rows are the
 * SerialSetting fields. The fields hold row indexes, not baud rates or bit counts. accept() copies
 * the four current rows back into m_Setting before closing, so m_Setting holds the operator's
 * choice only after OK. After Cancel it still holds the values passed in.
 */
#include "setting/CSerialSetting.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "setting/OkCancelButtons.h"
#include "setting/SelectionLists.h"

CSerialSetting::CSerialSetting(const QString& port, const SerialSetting& setting, QWidget* parent)
    : QDialog(parent), m_strPort(port), m_Setting(setting) {
    setObjectName(QStringLiteral("serialSetting"));
    setWindowTitle(QStringLiteral("Serial Port Setting"));

    auto* portName = new QLabel(m_strPort, this);
    portName->setObjectName(QStringLiteral("portName"));
    // Each SerialSetting field is used directly as the row index into its fixed list.
    m_baud = addCombo(QStringLiteral("baudCombo"), baudRows(), setting.nBaud);
    m_dataBits = addCombo(QStringLiteral("dataBitsCombo"), dataBitsRows(), setting.nDataBits);
    m_parity = addCombo(QStringLiteral("parityCombo"), parityRows(), setting.nParity);
    m_stopBits = addCombo(QStringLiteral("stopBitsCombo"), stopBitsRows(), setting.nStopBits);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Port:"), portName);
    form->addRow(QStringLiteral("&Baud rate:"), m_baud);
    form->addRow(QStringLiteral("&Data bits:"), m_dataBits);
    form->addRow(QStringLiteral("&Parity:"), m_parity);
    form->addRow(QStringLiteral("&Stop bits:"), m_stopBits);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    QDialogButtonBox* buttons = okCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(line);
    layout->addWidget(buttons);
}

QComboBox* CSerialSetting::addCombo(const QString& name, const QStringList& rows, int row) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->addItems(rows);
    combo->setCurrentIndex(row);
    return combo;
}

// The OK button is wired to QDialog::accept, which is virtual, so this override runs and copies
// the rows first.
void CSerialSetting::accept() {
    m_Setting.nBaud = m_baud->currentIndex();
    m_Setting.nDataBits = m_dataBits->currentIndex();
    m_Setting.nParity = m_parity->currentIndex();
    m_Setting.nStopBits = m_stopBits->currentIndex();
    // The base accept() closes the dialog with the Accepted result only after m_Setting is up to
    // date.
    QDialog::accept();
}
