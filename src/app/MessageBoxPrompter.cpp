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

bool MessageBoxPrompter::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}
