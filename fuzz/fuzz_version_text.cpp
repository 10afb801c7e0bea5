// Feeds arbitrary bytes to the firmware version-text scan, as a printer file and as a keyboard
// display unit file. The text is never longer than its 30 bytes and the added line end.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "firmware/FirmwareTypes.h"
#include "firmware/FirmwareVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const int device : {DEVICE_PRINTER, DEVICE_KDU}) {
        const QByteArray text = FirmwareVersionText(contents, device);
        if (text.size() > kVersionTextLength + 2 && !text.startsWith("Not matches")) {
            __builtin_trap();
        }
    }
    return 0;
}
