/*
 * Runs the program in three steps: Start reads the installation folder and builds both pages and
 * the sheet, InitInstance runs the sheet, and Finish tears everything down.
 */
#include "app/CSetwrightApp.h"

#include "app/CSetwrightSheet.h"
#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "firmware/CFirmUpdate.h"
#include "setting/CPrinterSetting.h"

CSetwrightApp::CSetwrightApp() = default;

CSetwrightApp::~CSetwrightApp() {
    Finish();
}

// The folder is read first because both pages are built from it.
void CSetwrightApp::Start() {
    m_strMainPath = MainPath::load(*UserSettings::open());
    m_printer = std::make_unique<CPrinterSetting>(m_strMainPath);
    m_firmware = std::make_unique<CFirmUpdate>(m_strMainPath);
    m_sheet = std::make_unique<CSetwrightSheet>();
    m_sheet->AddPage(m_printer.get());
    m_sheet->AddPage(m_firmware.get());
}

int CSetwrightApp::InitInstance() {
    Start();
    m_sheet->exec();
    Finish();
    return 0;
}

void CSetwrightApp::Finish() {
    // The pages are children of the sheet's tab widget; take them out before destroying them.
    if (m_firmware) {
        m_firmware->setParent(nullptr);
        // Reset leaves the pointer null, so the second Finish called from the destructor skips
        // this page.
        m_firmware.reset();
    }
    if (m_printer) {
        m_printer->setParent(nullptr);
        m_printer.reset();
    }
    m_sheet.reset();
}
