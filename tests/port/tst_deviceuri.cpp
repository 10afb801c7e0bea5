/*
 * Tests parseDeviceUri. Each text that should parse is turned into a one-line description by
 * describe and compared with the expected line. Each text that should fail must give an error
 * containing a given phrase. A last set of tests checks that fileDeviceUri builds a URI that
 * parses back to the same file path.
 */
#include <QtTest>

#include "port/DeviceUri.h"

namespace {

// One line per device, so a failing row prints what was understood.
QString describe(const DeviceUri& uri) {
    // The names are looked up by the enum's integer value, so their order has to follow
    // DeviceKind.
    static const char* const kinds[] = {"serial", "parallel", "socket", "file"};
    QStringList parts = {QLatin1String(kinds[int(uri.kind)])};
    // A socket is shown as host and TCP port; every other kind is shown by its path.
    if (uri.kind == DeviceKind::Socket) {
        parts << uri.host << QString::number(uri.tcpPort);
    } else {
        parts << uri.path;
    }
    const SerialOptions& o = uri.options;
    // Each option is optional and is printed only when the text set it, so "serial:/dev/ttyS0"
    // describes as just "serial /dev/ttyS0".
    if (o.baud) {
        parts << QStringLiteral("baud=%1").arg(*o.baud);
    }
    if (o.dataBits) {
        parts << QStringLiteral("bits=%1").arg(*o.dataBits);
    }
    if (o.parity) {
        static const char* const names[] = {"none", "even", "odd"};
        parts << QStringLiteral("parity=%1").arg(QLatin1String(names[int(*o.parity)]));
    }
    if (o.stopBits) {
        parts << QStringLiteral("stop=%1").arg(*o.stopBits);
    }
    if (o.flow) {
        static const char* const names[] = {"none", "soft", "hard"};
        parts << QStringLiteral("flow=%1").arg(QLatin1String(names[int(*o.flow)]));
    }
    // For the full serial row this gives "serial /dev/ttyS1 baud=19200 bits=7 parity=even stop=2
    // flow=hard".
    return parts.join(u' ');
}

}  // namespace

class TestDeviceUri : public QObject {
    Q_OBJECT
private slots:
    void good_data();
    void good();
    void malformed_data();
    void malformed();
    void fileUriRoundTrip_data();
    void fileUriRoundTrip();
};

void TestDeviceUri::good_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("serial") << "serial:/dev/ttyS0"
                            << "serial /dev/ttyS0";
    // An empty host between "//" and the path is accepted and leaves the path unchanged.
    QTest::newRow("serial with empty host") << "serial:///dev/ttyUSB0"
                                            << "serial /dev/ttyUSB0";
    QTest::newRow("serial, every option, + between")
        << "serial:/dev/ttyS1?baud=19200+bits=7+parity=even+stop=2+flow=hard"
        << "serial /dev/ttyS1 baud=19200 bits=7 parity=even stop=2 flow=hard";
    // The scheme, option names and values are read without regard to case, and "&" separates pairs
    // just as "+" does. The description prints the values in lower case.
    QTest::newRow("serial, & between, any case")
        << "SERIAL:/dev/ttyS0?Baud=56000&PARITY=Odd&flow=SOFT"
        << "serial /dev/ttyS0 baud=56000 parity=odd flow=soft";
    // Empty pairs from a leading or trailing "+" are skipped.
    QTest::newRow("serial, empty pairs ignored") << "serial:/dev/ttyS0?+baud=9600+"
                                                 << "serial /dev/ttyS0 baud=9600";
    QTest::newRow("parallel port") << "parallel:/dev/lp0"
                                   << "parallel /dev/lp0";
    QTest::newRow("USB printer") << "parallel:/dev/usb/lp0"
                                 << "parallel /dev/usb/lp0";
    // A socket with no port gets 9100.
    QTest::newRow("socket, default port") << "socket://printer.example"
                                          << "socket printer.example 9100";
    QTest::newRow("socket, port and slash") << "socket://10.0.0.7:9101/"
                                            << "socket 10.0.0.7 9101";
    // The brackets around an IPv6 address are stripped from the host.
    QTest::newRow("socket, IPv6") << "socket://[fe80::1]:9100"
                                  << "socket fe80::1 9100";
    // Percent escapes are decoded, so "%25" gives "%" and "%3F" gives "?". A literal space is kept
    // as it is.
    QTest::newRow("file, escapes and a space") << "file:/tmp/a%25b c%3F.prn"
                                               << "file /tmp/a%b c?.prn";
    QTest::newRow("file, empty host") << "file:///tmp/out.prn"
                                      << "file /tmp/out.prn";
    // The escaped bytes are decoded as UTF-8, so the pair "%C3%A9" becomes one character.
    QTest::newRow("file, UTF-8 escapes")
        << "file:/tmp/%C3%A9t%C3%A9.prn" << QStringLiteral("file /tmp/\u00e9t\u00e9.prn");
    // White space around the whole value is trimmed before parsing.
    QTest::newRow("surrounding white space") << "  file:/tmp/x.prn \t"
                                             << "file /tmp/x.prn";
}

void TestDeviceUri::good() {
    QFETCH(QString, text);
    const DeviceUriResult result = parseDeviceUri(text);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // A successful parse must also leave the error text empty.
    QVERIFY(result.error.isEmpty());
    QTEST(describe(*result.uri), "expected");
}

// Only a distinctive part of each message is given, because malformed checks containment rather
// than equality.
void TestDeviceUri::malformed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << ""
                           << "the value is empty";
    QTest::newRow("blank") << "   "
                           << "the value is empty";
    QTest::newRow("bare path") << "/dev/ttyS0"
                               << "the scheme is missing";
    QTest::newRow("bare name") << "ttyS0"
                               << "the scheme is missing";
    // A space in the scheme means no scheme is recognised at all, so the error is "missing" rather
    // than "unknown".
    QTest::newRow("scheme with a space") << "se rial:/dev/ttyS0"
                                         << "the scheme is missing";
    QTest::newRow("unknown scheme") << "lpt:/dev/lp0"
                                    << "unknown scheme \"lpt:\"";
    // A "usb" scheme is refused, and the message is expected to point to the "parallel:" form of a
    // USB printer device.
    QTest::newRow("usb scheme") << "usb://Maker/Model?serial=1"
                                << "parallel:/dev/usb/lp0";
    QTest::newRow("serial without path") << "serial:"
                                         << "the path is missing";
    QTest::newRow("serial, relative path") << "serial:ttyS0"
                                           << "is not absolute";
    QTest::newRow("serial on a host") << "serial://host/dev/ttyS0"
                                      << "it names a host (\"host\")";
    QTest::newRow("baud not a number") << "serial:/dev/ttyS0?baud=fast"
                                       << "baud \"fast\"";
    // The baud rate must be a positive number, so zero and negative values are refused along with
    // words.
    QTest::newRow("baud zero") << "serial:/dev/ttyS0?baud=0"
                               << "baud \"0\"";
    QTest::newRow("baud negative") << "serial:/dev/ttyS0?baud=-9600"
                                   << "baud \"-9600\"";
    QTest::newRow("nine data bits") << "serial:/dev/ttyS0?bits=9"
                                    << "bits \"9\" is not 7 or 8";
    QTest::newRow("mark parity") << "serial:/dev/ttyS0?parity=mark"
                                 << "parity \"mark\"";
    QTest::newRow("three stop bits") << "serial:/dev/ttyS0?stop=3"
                                     << "stop \"3\"";
    QTest::newRow("unknown flow") << "serial:/dev/ttyS0?flow=dtrdsr"
                                  << "flow \"dtrdsr\"";
    QTest::newRow("unknown option") << "serial:/dev/ttyS0?speed=9600"
                                    << "unknown option \"speed\"";
    // An option given twice is refused even when the values differ.
    QTest::newRow("option twice") << "serial:/dev/ttyS0?baud=9600+baud=19200"
                                  << "is given twice";
    QTest::newRow("option without value") << "serial:/dev/ttyS0?baud"
                                          << "has no value";
    // Only serial URIs take options; printer devices, files and sockets refuse any.
    QTest::newRow("options on a printer device") << "parallel:/dev/lp0?baud=9600"
                                                 << "takes no options";
    QTest::newRow("options on a file") << "file:/tmp/out.prn?x=1"
                                       << "takes no options";
    QTest::newRow("options on a socket") << "socket://printer?waiteof=false"
                                         << "takes no options";
    // A socket needs "//" before its host.
    QTest::newRow("socket without //") << "socket:printer"
                                       << "the host is missing";
    QTest::newRow("socket without host") << "socket://"
                                         << "the host is missing";
    QTest::newRow("socket, port only") << "socket://:9100"
                                       << "the host is missing";
    QTest::newRow("socket, port 0") << "socket://printer:0"
                                    << "1 to 65535";
    QTest::newRow("socket, port too large") << "socket://printer:70000"
                                            << "1 to 65535";
    // The port must be plain digits: an empty port after the colon and a signed one are both
    // refused.
    QTest::newRow("socket, empty port") << "socket://printer:"
                                        << "TCP port \"\"";
    QTest::newRow("socket, signed port") << "socket://printer:+80"
                                         << "TCP port \"+80\"";
    QTest::newRow("socket with a path") << "socket://printer/queue"
                                        << "a socket takes no path";
    QTest::newRow("socket, open bracket") << "socket://[fe80::1"
                                          << "closing \"]\"";
    // Text inside brackets must be a valid IPv6 address.
    QTest::newRow("socket, bad IPv6") << "socket://[printer]"
                                      << "not an IPv6 address";
    QTest::newRow("socket, space in host") << "socket://bad host"
                                           << "not a host name";
    QTest::newRow("file naming a folder") << "file:/tmp/"
                                          << "names a folder";
    QTest::newRow("file, broken escape") << "file:/tmp/a%2"
                                         << "two hex digits";
    QTest::newRow("file, escape not hex") << "file:/tmp/a%zz"
                                          << "two hex digits";
    // An escape that decodes to a zero byte is refused.
    QTest::newRow("file, zero byte") << "file:/tmp/a%00b"
                                     << "zero byte";
}

void TestDeviceUri::malformed() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    const DeviceUriResult result = parseDeviceUri(text);
    // If parsing wrongly succeeds, the parsed URI is printed; value_or keeps describe working when
    // no URI was produced.
    QVERIFY2(!result.ok(), qPrintable(describe(result.uri.value_or(DeviceUri{}))));
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
}

// Each path is turned into a URI by fileDeviceUri, parsed back, and must come out as the same
// path.
void TestDeviceUri::fileUriRoundTrip_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/tmp/Setwright.prn";
    QTest::newRow("installation folder with a space")
        << "/home/op/.local/share/KORVANT SOFTWARE/Setwright/Setwright.prn";
    // "%" and "?" must be escaped, because the parser decodes "%" and would read "?" as the start
    // of options, which a file refuses.
    QTest::newRow("percent and question mark") << "/tmp/100%?.prn";
    QTest::newRow("root folder") << "/Setwright.prn";
    // The leading "//" and the doubled slash inside the path must both come back unchanged.
    QTest::newRow("path beginning with two slashes") << "//wmp/a b//out.prn";
    // Because the parser trims surrounding white space, fileDeviceUri has to escape the trailing
    // space and tab for them to survive.
    QTest::newRow("white space at the end") << "/tmp/out \t";
}

void TestDeviceUri::fileUriRoundTrip() {
    QFETCH(QString, path);
    const DeviceUriResult result = parseDeviceUri(fileDeviceUri(path));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.uri->kind, DeviceKind::File);
    QCOMPARE(result.uri->path, path);
}

QTEST_GUILESS_MAIN(TestDeviceUri)
#include "tst_deviceuri.moc"
