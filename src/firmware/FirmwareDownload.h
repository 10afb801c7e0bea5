#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "firmware/DownloadProgress.h"
#include "firmware/FirmwareTypes.h"

class DownloadWaiter;

// STAGE_SPLIT sends the firmware image in two blocks of this size, and nothing after them.
inline constexpr int kSplitBlockSize = 0x40000;

// Opens the progress dialog of a download, titled with the port being written. The download
// closes the dialog by destroying it, on every way out.
using ProgressDialogFactory =
    std::function<std::unique_ptr<DownloadProgress>(const QString& portName)>;

// What a download drives besides the port library and the prompter in use.
struct DownloadServices {
    DownloadWaiter& waiter;
    ProgressDialogFactory openProgress;
};

// A printer download as the firmware page has set it up.
struct PrinterDownload {
    int portSel = 0;  // printer-port list selection: 0 "LPT1", 1 "LPT2"
    FirmwareStage stage = STAGE_WHOLE;
    bool sendH1 = false;  // the model takes "H1" after the loader
    QString loaderFile;   // m_strLoaderFile; a name without a folder lies beside the image
    QString lifeFile;     // m_strLifeFile, beside the image; STAGE_LIFE only
    QString firmFile;     // m_strFirmFile: the image the operator chose, full path
};

// A keyboard-unit download as the firmware page has set it up.
struct KduDownload {
    int portSel = 0;     // keyboard-unit port list selection: 0 "COM1", 1 "COM2"
    QString loaderFile;  // m_strLoaderFile: the installation folder's Firmware/Loader.abs
    QString firmFile;    // m_strFirmFile: the image the operator chose, full path
};

// Loads firmware into a printer on a parallel port: "H9", the loader, "H1" (when the model takes
// it), "UPDATE.CMD", then the final stage of `job.stage`, each file in its own open-write-close
// cycle with fixed waits after it. The image is read before anything is sent: an image that
// cannot be read, or is too short for STAGE_SPLIT, is refused with a message and no port is
// opened. Returns true when every stage ran.
bool DownloadPrinterFirmware(const PrinterDownload& job, DownloadServices& services);

// Loads firmware into the keyboard display unit on a serial port: the loader, then the image,
// within one opening of the port. Returns true when both writes succeeded.
bool DownloadKduFirmware(const KduDownload& job, DownloadServices& services);

// The port name the progress dialog shows: "LPT1"/"LPT2" for the printer-port selection,
// "COM1"/"COM2" for the keyboard-unit one.
QString printerPortName(int portSel);
QString kduPortName(int portSel);
