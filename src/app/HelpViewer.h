#pragma once

#include <QDialog>

class QTextBrowser;

// A small window over the manual shipped in the program's resources.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the manual at the section of `context`.
    void showContext(int context);

    QUrl currentUrl() const;

private:
    QTextBrowser* m_browser;
};
