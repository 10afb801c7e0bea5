#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A device URI as stored for a logical port:
//   serial:/dev/ttyS0[?baud=N+bits=7|8+parity=none|even|odd+stop=1|2+flow=none|soft|hard]
//   parallel:/dev/lp0, parallel:/dev/usb/lp0
//   socket://host[:port]   (port 9100 when left out)
//   file:/path/to/output.prn
// Paths may be written "scheme:/path" or "scheme:///path"; "%XX" in a path stands for that byte,
// so "%25" is a percent sign and "%3F" a question mark.

enum class DeviceKind { Serial, Parallel, Socket, File };
enum class SerialParity { None, Even, Odd };
enum class SerialFlow { None, Soft, Hard };

// The line options of a serial URI. Each one that is given overrides the matching open argument.
struct SerialOptions {
    std::optional<qint32> baud;
    std::optional<int> dataBits;
    std::optional<SerialParity> parity;
    std::optional<int> stopBits;
    std::optional<SerialFlow> flow;

    bool operator==(const SerialOptions&) const = default;
};

struct DeviceUri {
    DeviceKind kind = DeviceKind::File;
    QString path;           // serial, parallel, file: an absolute path
    QString host;           // socket: a name or an address (IPv6 without brackets)
    quint16 tcpPort = 0;    // socket
    SerialOptions options;  // serial only

    bool operator==(const DeviceUri&) const = default;
};

// Either a device or the reason the text is not one.
struct DeviceUriResult {
    std::optional<DeviceUri> uri;
    QString error;  // empty when `uri` is set

    bool ok() const { return uri.has_value(); }
};

inline constexpr quint16 kDefaultSocketPort = 9100;

// Parses a device URI. Never throws; any text that is not a device URI gives an error that says
// what is wrong with it. Surrounding white space is ignored.
DeviceUriResult parseDeviceUri(const QString& text);

// The "file:" URI that names `absolutePath`, escaped so that parseDeviceUri gives the path back.
QString fileDeviceUri(const QString& absolutePath);
