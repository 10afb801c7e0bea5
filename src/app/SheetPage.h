#pragma once

#include <QWidget>

// A page of the property sheet. The sheet asks it for its help context and tells it when the
// sheet is cancelled.
class SheetPage : public QWidget {
    Q_OBJECT
public:
    SheetPage(int dialogId, const QString& title, QWidget* parent = nullptr);

    int dialogId() const { return m_dialogId; }
    QString title() const { return m_title; }

    // The sheet was cancelled (Escape, window close) rather than closed with Exit.
    virtual void OnReset() {}

protected:
    // Offers the About entry, the stand-in for a window system menu, in the page's context menu.
    void addAboutEntry();

private:
    int m_dialogId;
    QString m_title;
};
