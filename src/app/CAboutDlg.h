#pragma once

#include <QDialog>

class QLabel;

// The About box: the application icon, one message text and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    QString message() const { return m_strMessage; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_strMessage;
    QLabel* m_text;
};
