#pragma once

#include <QDialog>

class QListWidget;

// A small modal dialog that offers a list of rows and hands back the chosen row: the shape of
// Select Printer, Select Language and Select Where. Rows keep their order; the list reports every
// change of selection to onSelectionChanged(). Double-clicking a row chooses it.
class CSelectList : public QDialog {
    Q_OBJECT
public:
    CSelectList(const QString& caption, const QString& listName, QWidget* parent);

    QListWidget* list() const { return m_list; }

protected:
    // Fills the list and selects `row` (none for -1) without reporting a selection change.
    void setRows(const QStringList& rows, int row);
    virtual void onSelectionChanged(int row) = 0;

private:
    QListWidget* m_list;
};

// Select Language (dialog 106) and Select Where (dialog 105): the chosen row is the value.
class CSelectIndex : public CSelectList {
    Q_OBJECT
public:
    CSelectIndex(const QString& caption, const QString& listName, const QStringList& rows,
                 int current, QWidget* parent);
    int m_nSelect;

protected:
    void onSelectionChanged(int row) override { m_nSelect = row; }
};

class CSelectLanguage : public CSelectIndex {
    Q_OBJECT
public:
    CSelectLanguage(int language, QWidget* parent = nullptr);
};

class CSelectWhere : public CSelectIndex {
    Q_OBJECT
public:
    CSelectWhere(int interface, QWidget* parent = nullptr);
};
