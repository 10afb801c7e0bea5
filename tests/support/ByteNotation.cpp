/*
 * Converts byte arrays to and from the quoted-and-named notation, sharing one table of named
 * control bytes. The parser skips whitespace, copies quoted runs as Latin-1, and reads other
 * tokens as names or 0xNN. The writer gathers printable bytes into quoted runs and writes every
 * other byte by name or in hex.
 */
#include "support/ByteNotation.h"

#include <QStringList>

namespace {

struct NamedByte {
    const char* name;
    char byte;
};
constexpr NamedByte kNames[] = {{"NUL", '\x00'}, {"SOH", '\x01'}, {"STX", '\x02'},
                                {"LF", '\x0a'},  {"CR", '\x0d'},  {"ESC", '\x1b'}};

bool isQuotable(char c) {
    // The quote character is left out because a quoted run has no escape, so it is written as 0x27
    // instead.
    return c >= 0x20 && c < 0x7f && c != '\'';
}

}  // namespace

QByteArray bytesFromNotation(const QString& text) {
    QByteArray out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        if (text[i] == QLatin1Char('\'')) {
            // Spaces inside the quotes are kept, and two adjacent quotes add no bytes.
            const qsizetype end = text.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0) {
                return QByteArray("<unclosed quote>");
            }
            out += text.mid(i + 1, end - i - 1).toLatin1();
            i = end + 1;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace()) {
            ++end;
        }
        const QString token = text.mid(i, end - i);
        i = end;
        bool known = false;
        for (const NamedByte& n : kNames) {
            if (token == QLatin1String(n.name)) {
                out += n.byte;
                known = true;
            }
        }
        if (!known) {
            bool ok = false;
            // Only a lowercase 0x prefix with a value up to 0xff is accepted, so "0X1B" or "27" is
            // reported as a bad token.
            const uint v = token.startsWith(QLatin1String("0x")) ? token.mid(2).toUInt(&ok, 16) : 0;
            if (!ok || v > 0xff) {
                return QByteArray("<bad token ") + token.toLatin1() + '>';
            }
            out += char(v);
        }
    }
    return out;
}

QString notationFromBytes(const QByteArray& bytes) {
    QStringList parts;
    QString run;
    for (char c : bytes) {
        if (isQuotable(c)) {
            run += QLatin1Char(c);
            continue;
        }
        if (!run.isEmpty()) {
            parts << QLatin1Char('\'') + run + QLatin1Char('\'');
            run.clear();
        }
        QString name =
            QStringLiteral("0x") + QString::number(uchar(c), 16).rightJustified(2, u'0').toUpper();
        for (const NamedByte& n : kNames) {
            if (n.byte == c) {
                name = QLatin1String(n.name);
            }
        }
        parts << name;
    }
    if (!run.isEmpty()) {
        parts << QLatin1Char('\'') + run + QLatin1Char('\'');
    }
    return parts.join(QLatin1Char(' '));
}
