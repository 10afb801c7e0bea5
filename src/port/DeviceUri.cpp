/*
 * Parses the device URIs stored for the logical ports into a DeviceUri, and builds a file: URI
 * from a path. parseDeviceUri trims the text, splits off the scheme before the first colon and any
 * query after the first "?", and hands the rest to localPath (serial, parallel, file) or
 * socketAddress (socket). Only serial accepts a query, which applySerialOptions reads. Every
 * failure comes back as a DeviceUriResult with no URI and an error sentence that names the
 * expected form. fileDeviceUri escapes an absolute path for a file: URI.
 */
#include "port/DeviceUri.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kSchemes = QStringLiteral("serial:, parallel:, socket:// or file:");

DeviceUriResult failure(const QString& error) {
    return {std::nullopt, error};
}

bool isSchemeText(const QString& s) {
    // The first character must be an ASCII letter, and the rest ASCII letters, digits, "+", "." or
    // "-". An empty scheme, as in ":/dev/x", and text with no colon both fail here.
    if (s.isEmpty() || !s.front().isLetter() || s.front().unicode() > 0x7f) {
        return false;
    }
    for (QChar c : s) {
        const bool ascii = c.unicode() < 0x80;
        if (!ascii || !(c.isLetterOrNumber() || c == u'+' || c == u'.' || c == u'-')) {
            return false;
        }
    }
    return true;
}

// Gives the value of one hex digit in either case, or -1 for any other character; it serves both
// the percent escapes and the IPv6 check.
int hexValue(char16_t u) {
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Replaces each "%XX" by its byte (the bytes together read as UTF-8).
std::optional<QString> percentDecoded(const QString& text, QString* error) {
    if (!text.contains(u'%')) {
        return text;
    }
    QByteArray bytes;
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes += utf8[i];
            continue;
        }
        // Both digits must lie before the end, so "%4" at the end or "%G1" fails, while "%2F" adds
        // byte 0x2F. lo is read only when hi is valid, and hi is valid only when i + 2 is in
        // range.
        const int hi = i + 2 < utf8.size() ? hexValue(char16_t(uchar(utf8[i + 1]))) : -1;
        const int lo = hi >= 0 ? hexValue(char16_t(uchar(utf8[i + 2]))) : -1;
        if (lo < 0) {
            *error = QStringLiteral(
                "\"%\" must be followed by two hex digits (write %25 for a "
                "percent sign)");
            return std::nullopt;
        }
        bytes += char(hi * 16 + lo);
        i += 2;
    }
    // This is checked on the decoded bytes, so any zero byte is refused, wherever it came from.
    if (bytes.contains('\0')) {
        *error = QStringLiteral("the path holds a zero byte (%00)");
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

// "scheme:/path" or "scheme:///path" (an empty host) for the devices of this machine.
DeviceUriResult localPath(DeviceKind kind, const QString& scheme, QString rest) {
    if (rest.startsWith(QLatin1String("//"))) {
        const qsizetype slash = rest.indexOf(u'/', 2);
        const QString host = rest.mid(2, slash < 0 ? -1 : slash - 2);
        if (!host.isEmpty()) {
            return failure(QStringLiteral("it names a host (\"%1\"), but %2: devices are on this "
                                          "machine; only socket:// reaches another one")
                               .arg(host, scheme));
        }
        rest = slash < 0 ? QString() : rest.mid(slash);
    }
    if (rest.isEmpty()) {
        return failure(QStringLiteral("the path is missing; write it as %1:/path").arg(scheme));
    }
    if (!rest.startsWith(u'/')) {
        return failure(QStringLiteral("the path \"%1\" is not absolute; write it as %2:/path")
                           .arg(rest, scheme));
    }
    QString error;
    // Decoding comes after the absolute-path check, so "%2Fdev" is refused as not absolute rather
    // than read as "/dev".
    const std::optional<QString> path = percentDecoded(rest, &error);
    if (!path) {
        return failure(error);
    }
    if (kind == DeviceKind::File && path->endsWith(u'/')) {
        return failure(QStringLiteral("\"%1\" names a folder, not a file").arg(*path));
    }
    DeviceUri uri;
    uri.kind = kind;
    uri.path = *path;
    return {uri, {}};
}

bool isHostText(const QString& host) {
    for (QChar c : host) {
        // Allows ASCII letters, digits, "-", "." and "_" only, so dotted IPv4 text passes as a
        // name.
        if (c.unicode() >= 0x80 || !(c.isLetterOrNumber() || c == u'-' || c == u'.' || c == u'_')) {
            return false;
        }
    }
    return !host.isEmpty();
}

// "//host[:port][/]".
DeviceUriResult socketAddress(QString rest) {
    const QString form = QStringLiteral("write it as socket://host[:port]");
    if (!rest.startsWith(QLatin1String("//"))) {
        return failure(QStringLiteral("the host is missing; %1").arg(form));
    }
    rest = rest.mid(2);
    if (rest.endsWith(u'/')) {
        rest.chop(1);
    }
    QString host;
    QString portText;
    bool hasPort = false;
    // A bracketed address such as "[fe80::1]:9100" gives host "fe80::1" and port text "9100"; only
    // hex digits, colons and dots may stand inside the brackets.
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0) {
            return failure(QStringLiteral("the address \"%1\" lacks its closing \"]\"").arg(rest));
        }
        host = rest.mid(1, close - 1);
        const QString after = rest.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':')) {
            return failure(
                QStringLiteral("unexpected \"%1\" after the address; %2").arg(after, form));
        }
        // A lone ":" after "]" sets hasPort with empty port text, which the port check then
        // refuses.
        hasPort = !after.isEmpty();
        portText = after.mid(1);
        for (QChar c : host) {
            if (!(hexValue(c.unicode()) >= 0 || c == u':' || c == u'.')) {
                return failure(QStringLiteral("\"%1\" is not an IPv6 address").arg(host));
            }
        }
    } else {
        // The first colon splits host from port: "printer:9100" gives "printer" and "9100". With
        // no colon, left(-1) keeps the whole text as the host.
        const qsizetype colon = rest.indexOf(u':');
        host = rest.left(colon);
        hasPort = colon >= 0;
        portText = hasPort ? rest.mid(colon + 1) : QString();
        // A slash before any colon means a path after the host; a slash after the colon makes the
        // port check fail instead.
        if (host.contains(u'/')) {
            return failure(QStringLiteral("a socket takes no path; %1").arg(form));
        }
        if (!host.isEmpty() && !isHostText(host)) {
            return failure(QStringLiteral("\"%1\" is not a host name or address").arg(host));
        }
    }
    if (host.isEmpty()) {
        return failure(QStringLiteral("the host is missing; %1").arg(form));
    }
    quint16 port = kDefaultSocketPort;
    if (hasPort) {
        bool ok = false;
        const uint value = portText.toUInt(&ok);
        // toUInt accepts a leading "+", so it is ruled out separately; "0" and "65536" fail the
        // range test.
        const bool digitsOnly = !portText.isEmpty() && !portText.startsWith(u'+');
        if (!ok || !digitsOnly || value < 1 || value > 65535) {
            return failure(QStringLiteral("the TCP port \"%1\" is not a number from 1 to 65535; "
                                          "leave it out for %2")
                               .arg(portText)
                               .arg(kDefaultSocketPort));
        }
        port = quint16(value);
    }
    DeviceUri uri;
    uri.kind = DeviceKind::Socket;
    uri.host = host;
    uri.tcpPort = port;
    return {uri, {}};
}

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // A sign is refused even when toInt accepts it, so "+8" and "-1" do not count as whole numbers
    // here.
    if (!ok || text.startsWith(u'+') || text.startsWith(u'-')) {
        return std::nullopt;
    }
    return value;
}

// "baud=9600+bits=8..." with "+" or "&" between pairs. Returns an error text, empty on success.
QString applySerialOptions(const QString& query, SerialOptions* options) {
    QStringList seen;
    // Pairs may be separated by "+" or "&", and empty pieces are skipped, so "baud=9600&&bits=8"
    // and an empty query both pass.
    for (const QString& pair : query.split(QRegularExpression(QStringLiteral("[+&]")))) {
        if (pair.isEmpty()) {
            continue;
        }
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0) {
            return QStringLiteral("the option \"%1\" has no value (write name=value)").arg(pair);
        }
        // Names and values are compared in lower case, so "Parity=EVEN" is accepted, and
        // "baud=9600&BAUD=1200" counts as a repeat.
        const QString key = pair.left(eq).toLower();
        const QString value = pair.mid(eq + 1).toLower();
        if (seen.contains(key)) {
            return QStringLiteral("the option \"%1\" is given twice").arg(key);
        }
        seen << key;
        const std::optional<int> number = wholeNumber(value);
        if (key == QLatin1String("baud")) {
            if (!number || *number < 1 || *number > 4000000) {
                return QStringLiteral("baud \"%1\" is not a rate in bits per second").arg(value);
            }
            options->baud = *number;
        } else if (key == QLatin1String("bits")) {
            if (!number || (*number != 7 && *number != 8)) {
                return QStringLiteral("bits \"%1\" is not 7 or 8").arg(value);
            }
            options->dataBits = *number;
        } else if (key == QLatin1String("stop")) {
            if (!number || (*number != 1 && *number != 2)) {
                return QStringLiteral("stop \"%1\" is not 1 or 2").arg(value);
            }
            options->stopBits = *number;
        } else if (key == QLatin1String("parity")) {
            static const QStringList names = {QStringLiteral("none"), QStringLiteral("even"),
                                              QStringLiteral("odd")};
            const qsizetype i = names.indexOf(value);
            if (i < 0) {
                return QStringLiteral("parity \"%1\" is not none, even or odd").arg(value);
            }
            // The position in names becomes the enumerator, so the list must keep the order of
            // SerialParity; the flow list below relies on SerialFlow the same way.
            options->parity = SerialParity(i);
        } else if (key == QLatin1String("flow")) {
            static const QStringList names = {QStringLiteral("none"), QStringLiteral("soft"),
                                              QStringLiteral("hard")};
            const qsizetype i = names.indexOf(value);
            if (i < 0) {
                return QStringLiteral("flow \"%1\" is not none, soft or hard").arg(value);
            }
            options->flow = SerialFlow(i);
        } else {
            return QStringLiteral(
                       "unknown option \"%1\"; serial options are baud, bits, parity, "
                       "stop and flow")
                .arg(pair.left(eq));
        }
    }
    return {};
}

}  // namespace

DeviceUriResult parseDeviceUri(const QString& text) {
    // White space around the whole text is ignored, which is why fileDeviceUri escapes white space
    // at the end of a path.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return failure(
            QStringLiteral("the value is empty; write %1 followed by the device").arg(kSchemes));
    }
    const qsizetype colon = trimmed.indexOf(u':');
    const QString schemeText = colon < 0 ? QString() : trimmed.left(colon);
    if (!isSchemeText(schemeText)) {
        return failure(QStringLiteral("the scheme is missing; begin it with %1").arg(kSchemes));
    }
    const QString scheme = schemeText.toLower();
    QString rest = trimmed.mid(colon + 1);
    QString query;
    // The first "?" starts the query in every scheme, so a literal "?" in a path must be written
    // as %3F.
    const qsizetype question = rest.indexOf(u'?');
    const bool hasQuery = question >= 0;
    if (hasQuery) {
        query = rest.mid(question + 1);
        rest.truncate(question);
    }

    DeviceUriResult result;
    if (scheme == QLatin1String("serial")) {
        result = localPath(DeviceKind::Serial, scheme, rest);
        if (result.ok()) {
            // The options go into the URI that localPath just built, and any option error replaces
            // the whole result.
            const QString error = applySerialOptions(query, &result.uri->options);
            if (!error.isEmpty()) {
                return failure(error);
            }
        }
        return result;
    }
    if (scheme == QLatin1String("parallel")) {
        result = localPath(DeviceKind::Parallel, scheme, rest);
    } else if (scheme == QLatin1String("file")) {
        result = localPath(DeviceKind::File, scheme, rest);
    } else if (scheme == QLatin1String("socket")) {
        result = socketAddress(rest);
    } else if (scheme == QLatin1String("usb")) {
        return failure(
            QStringLiteral("usb: is not supported; name a USB printer by its device, for example "
                           "parallel:/dev/usb/lp0"));
    } else {
        return failure(QStringLiteral("unknown scheme \"%1:\"; use %2").arg(schemeText, kSchemes));
    }
    // Schemes other than serial refuse any "?", even an empty query as in "file:/tmp/x?".
    if (result.ok() && hasQuery) {
        return failure(QStringLiteral("%1: takes no options (\"?%2\")").arg(scheme, query));
    }
    return result;
}

QString fileDeviceUri(const QString& absolutePath) {
    QString escaped = absolutePath;
    // "%" is escaped first, so the escapes added after it are not escaped again.
    escaped.replace(u'%', QLatin1String("%25"));
    escaped.replace(u'?', QLatin1String("%3F"));
    // The parser ignores white space around the text, so white space at the path's end is escaped.
    qsizetype keep = escaped.size();
    // keep ends after the last non-space character: "/tmp/a " keeps "/tmp/a", and the tail becomes
    // "%20".
    while (keep > 0 && escaped.at(keep - 1).isSpace()) {
        --keep;
    }
    QString tail;
    for (const char byte : escaped.mid(keep).toUtf8()) {
        // Each UTF-8 byte of the trailing white space becomes an upper-case two-digit escape, so a
        // non-ASCII space yields several escapes.
        tail += QStringLiteral("%%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper();
    }
    escaped = escaped.left(keep) + tail;
    // A path that itself begins with "//" would read as a host name after "file:".
    return (escaped.startsWith(QLatin1String("//")) ? QStringLiteral("file://")
                                                    : QStringLiteral("file:")) +
           escaped;
}
