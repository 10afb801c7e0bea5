#pragma once

#include <QDialog>
#include <QList>

class QTabWidget;
class QPushButton;
class HelpViewer;
class SheetPage;

// The program's one window: a property sheet captioned "Setwright" with the Printer Setting and
// F/W DownLoad pages, and only "Exit" and "Help" at its bottom right.
class CSetwrightSheet : public QDialog {
    Q_OBJECT
public:
    explicit CSetwrightSheet(QWidget* parent = nullptr);

    // Adds `page` (not owned: the application destroys the pages after the sheet closes).
    void AddPage(SheetPage* page);

    int activeIndex() const;
    void setActiveIndex(int index);
    SheetPage* page(int index) const { return m_pages.value(index); }

    // Opens the manual at the help context of the page in front (F1 and the Help button).
    void OnHelp();
    HelpViewer* helpViewer() const { return m_help; }

    // Cancelling (Escape, the window's close box) tells every page before the sheet closes.
    void reject() override;

private:
    QTabWidget* m_tabs;
    QList<SheetPage*> m_pages;
    HelpViewer* m_help = nullptr;
};
