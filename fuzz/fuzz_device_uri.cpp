// Feeds arbitrary text to the device-URI parser. Every result is either a device or an error
// that says why, and a file URI built from a parsed path gives that path back.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "port/DeviceUri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DeviceUriResult result = parseDeviceUri(text);
    if (result.ok() == !result.error.isEmpty()) {
        __builtin_trap();  // exactly one of a device and an error
    }
    if (result.ok() && result.uri->kind == DeviceKind::File) {
        const DeviceUriResult again = parseDeviceUri(fileDeviceUri(result.uri->path));
        if (!again.ok() || again.uri->path != result.uri->path) {
            __builtin_trap();  // a file path survives being written back as a URI
        }
    }
    return 0;
}
