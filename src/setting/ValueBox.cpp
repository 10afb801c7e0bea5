/*
 * Emits focusLeft when focus leaves the box, except on window or popup changes, and accepts Enter
 * after the line edit has handled it.
 */
#include "setting/ValueBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    // The base handler runs first, so the line edit finishes its own focus-out work before
    // focusLeft is emitted.
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        emit focusLeft();
    }
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
    }
}
