#include "command/CPrinterCommand.h"

#include <array>

#include "port/PortLibrary.h"
#include "res/StringTable.h"
#include "setting/SettingTypes.h"

namespace {

// Port number and write mode of each interface, by interface index.
struct PortRoute {
    int port;
    int writeMode;
};
constexpr std::array<PortRoute, kInterfaceCount> kRoutes{{
    {PORTNO_LPT1, 1},
    {PORTNO_LPT2, 1},
    {PORTNO_COM1, 0},
    {PORTNO_COM2, 0},
    {PORTNO_FILE, 1},
}};

// Time-outs of a Send, set before the port is opened.
constexpr int kSendTimeouts[5] = {0, 0, 0, 5000, 1000};

}  // namespace

QString sendResultMessage(int result, int nInterface) {
    if (result != SEND_OK) {
        return StringTable::text(StringTable::IDS_SEND_FAILED);
    }
    return StringTable::text(nInterface == PORT_FILE ? StringTable::IDS_PRINT_TO_FILE
                                                     : StringTable::IDS_CONFIG_COMPLETE);
}

CPrinterCommand::CPrinterCommand(const PrinterSettings& settings) : m_settings(settings) {
    m_buffer.reserve(500);
}

const QByteArray& CPrinterCommand::Build() {
    m_buffer.clear();
    switch (m_settings.m_nLanguage) {
        case LANG_CMDA:
            EncodeCmdA();
            break;
        case LANG_CMDB:
            EncodeCmdB();
            break;
        default:
            EncodeCmdZ();
            break;
    }
    return m_buffer;
}

int CPrinterCommand::BuildAndSend() {
    Build();
    return WriteToPort();
}

int CPrinterCommand::WriteToPort() {
    const int nInterface = m_settings.m_nInterface;
    if (nInterface < 0 || nInterface >= kInterfaceCount) {
        return SEND_OPEN_FAILED;  // no such interface: nothing to open
    }
    const PortRoute route = kRoutes[nInterface];
    const SerialSetting& serial = m_settings.m_Serial;
    PortLibrary& ports = portLibrary();

    ports.PortTimeSet_Entry(kSendTimeouts[0], kSendTimeouts[1], kSendTimeouts[2], kSendTimeouts[3],
                            kSendTimeouts[4]);
    // The serial settings go with every interface; the other devices ignore them.
    if (ports.PortOpen_Entry(route.port, 0, serial.nBaud + 1, serial.nDataBits + 7, serial.nParity,
                             serial.nStopBits + 1, 1, 1, 1, 1) != 0) {
        ports.PortClose_Entry();
        return SEND_OPEN_FAILED;
    }
    const int written = ports.PortWrite_Entry(
        0, int(m_buffer.size()), reinterpret_cast<const unsigned char*>(m_buffer.constData()),
        route.writeMode);
    // A port that cannot finish its output at the close (a file that cannot take its place, a
    // line that does not drain) has not delivered the stream either.
    const int closed = ports.PortClose_Entry();
    return written != 0 && closed == 0 ? SEND_OK : SEND_WRITE_FAILED;
}
