#pragma once

#include <QString>
#include <memory>

class CSetwrightSheet;
class CPrinterSetting;
class CFirmUpdate;

// The application: finds the installation folder, builds the two pages and the sheet, runs the
// sheet and tears everything down in order.
class CSetwrightApp {
public:
    CSetwrightApp();
    ~CSetwrightApp();

    // Reads the installation folder from the per-user store and builds the pages and the sheet.
    void Start();

    // Runs the sheet modally until it closes; then destroys the firmware page and the Printer
    // Setting page (which writes the installation folder back). Returns the program's exit code.
    int InitInstance();

    // Destroys the pages in order; InitInstance does this once the sheet has closed.
    void Finish();

    QString m_strMainPath;

    CSetwrightSheet* sheet() const { return m_sheet.get(); }
    CPrinterSetting* printerPage() const { return m_printer.get(); }
    CFirmUpdate* firmwarePage() const { return m_firmware.get(); }

private:
    std::unique_ptr<CSetwrightSheet> m_sheet;
    std::unique_ptr<CPrinterSetting> m_printer;
    std::unique_ptr<CFirmUpdate> m_firmware;
};
