/*
 * Builds the firmware-file open dialog from a FirmwareFileRequest and turns the request's
 * bar-separated filter text into the one name filter the dialog shows.
 */
#include "firmware/CDownLoad.h"

CDownLoad::CDownLoad(const FirmwareFileRequest& request, QWidget* owner)
    : QFileDialog(owner, QString(), request.folder) {
    setObjectName(QStringLiteral("firmwareFileDialog"));
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(nameFilter(request.filter));
    setDefaultSuffix(QString());
    if (!request.proposedName.isEmpty()) {
        selectFile(request.proposedName);
    }
}

QString CDownLoad::choose(const FirmwareFileRequest& request) {
    CDownLoad dialog(request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

QString CDownLoad::filterFor(const QString& stem) {
    return QStringLiteral("Firmware File(*.bin) | ") + stem + QStringLiteral("*.bin||");
}

QString CDownLoad::nameFilter(const QString& filter) {
    // Example: filterFor("AB") gives "Firmware File(*.bin) | AB*.bin||", which splits and trims to
    // "Firmware File(*.bin) (AB*.bin)"; a text with no bar gives an empty pattern, "()".
    const QStringList parts = filter.split(QLatin1Char('|'));
    const QString description = parts.value(0).trimmed();
    const QString pattern = parts.value(1).trimmed();
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}
