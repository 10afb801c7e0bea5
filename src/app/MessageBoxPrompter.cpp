/*
 * Shows each prompt as a modal QMessageBox over the active window and blocks until the operator
 * closes it. Plain messages and questions take the application title from the string table, while
 * showMessageBox uses the caller's caption.
 */
#include "app/MessageBoxPrompter.h"

#include <QApplication>
#include <QMessageBox>

#include "res/StringTable.h"

namespace {
QString title() {
    return StringTable::text(StringTable::IDS_APP_TITLE);
}
}  // namespace

void MessageBoxPrompter::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void MessageBoxPrompter::showMessageBox(const QString& text, const QString& caption,
                                        MessageIcon icon) {
    // None, and any value other than Warning or Error, shows no icon; Error maps to Qt's Critical
    // icon.
    const QMessageBox::Icon shown = icon == MessageIcon::Warning ? QMessageBox::Warning
                                    : icon == MessageIcon::Error ? QMessageBox::Critical
                                                                 : QMessageBox::NoIcon;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool MessageBoxPrompter::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Any way of closing other than Yes, including Escape, answers No.
    return box.exec() == QMessageBox::Yes;
}
