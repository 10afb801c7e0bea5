#pragma once

#include <QFileDialog>
#include <functional>

// What the firmware file dialog is opened with.
struct FirmwareFileRequest {
    QString folder;        // where the dialog opens; empty: wherever the platform chooses
    QString proposedName;  // the file name it proposes
    QString filter;        // "Firmware File(*.bin) | " + stem + "*.bin||"
};

// Asks the operator for the firmware file: the full path accepted, or an empty string when the
// dialog was cancelled.
using FirmwareFileChooser = std::function<QString(const FirmwareFileRequest&)>;

// The firmware-file open dialog: the platform's own, with nothing added. It never changes the
// process's working directory; downloads find the companion files beside the chosen file.
class CDownLoad : public QFileDialog {
    Q_OBJECT
public:
    explicit CDownLoad(const FirmwareFileRequest& request, QWidget* owner = nullptr);

    // Opens the dialog modally and returns what the operator accepted, or an empty string.
    static QString choose(const FirmwareFileRequest& request);

    // The filter text for firmware files whose names begin with `stem`.
    static QString filterFor(const QString& stem);

    // The dialog's name filter for `filter`: one filter whose description is the text before the
    // first bar and whose pattern is the text between the first and second bar.
    static QString nameFilter(const QString& filter);
};
