#pragma once

#include <QDialog>

#include "firmware/DownloadProgress.h"

class QLabel;
class QProgressBar;

// The progress dialog (dialog 130) a download shows while it runs: "0 %" and "100 %" over the
// bar, and below it the name of the port being written. It is shown, without blocking, as soon as
// it is built and goes away with the object.
class CProgressDlg : public QDialog, public DownloadProgress {
    Q_OBJECT
public:
    explicit CProgressDlg(const QString& text, QWidget* owner = nullptr);
    ~CProgressDlg() override;

    void SetProgress(int position) override;
    void PumpProgress() override;

    int position() const;
    QString text() const;

    // Escape and the window's close request are refused: the dialog lives as long as the download.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* m_progress;
    QLabel* m_text;
};
