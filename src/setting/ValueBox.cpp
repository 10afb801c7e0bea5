#include "setting/ValueBox.h"

#include <QFocusEvent>

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        emit focusLeft();
    }
}
