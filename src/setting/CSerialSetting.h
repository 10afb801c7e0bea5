#pragma once

#include <QDialog>

#include "setting/SettingTypes.h"

class QComboBox;

// Serial Port Setting (dialog 199): baud rate, data bits, parity and stop bits of one serial
// port, as rows of four fixed drop-down lists. Hands back the rows chosen when OK was pressed.
class CSerialSetting : public QDialog {
    Q_OBJECT
public:
    CSerialSetting(const QString& port, const SerialSetting& setting, QWidget* parent = nullptr);

    QString m_strPort;
    SerialSetting m_Setting;

    void accept() override;

private:
    QComboBox* addCombo(const QString& name, const QStringList& rows, int row);

    QComboBox* m_baud;
    QComboBox* m_dataBits;
    QComboBox* m_parity;
    QComboBox* m_stopBits;
};
