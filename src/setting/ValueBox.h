#pragma once

#include <QLineEdit>

// The value box of the command-setting panel. It reports when the focus leaves it for another
// control of the program; focus changes that only come from another window becoming active or a
// popup opening are not reported, so switching windows never commits a half-typed number.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent = nullptr);

signals:
    void focusLeft();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Enter commits the box (returnPressed) and goes no further, so it never presses a button of
    // the sheet.
    void keyPressEvent(QKeyEvent* event) override;
};
