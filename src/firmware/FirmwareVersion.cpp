#include "firmware/FirmwareVersion.h"

#include <QFile>

#include "res/Texts.h"

namespace {

// Where the version text starts in `contents`, or -1 without a marker. The start may lie at the
// very end of the file (a printer "Firmware" as its last eight bytes); the text is empty then.
qsizetype versionTextStart(const QByteArray& contents, int device) {
    if (device == DEVICE_KDU) {
        return contents.indexOf("Ver");
    }
    const qsizetype firmware = contents.indexOf("Firmware");
    if (firmware >= 0) {
        // The byte right after the word (a blank in the files' own layout) is skipped.
        return std::min(firmware + 9, contents.size());
    }
    const qsizetype version = contents.indexOf("Version:");
    return version < 0 ? -1 : version + 8;
}

}  // namespace

QByteArray FirmwareVersionText(const QByteArray& contents, int device) {
    const qsizetype start = versionTextStart(contents, device);
    if (start < 0) {
        return QByteArray(Texts::kNoVersionMarker);
    }
    QByteArray text = contents.mid(start, kVersionTextLength);
    int spaces = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && ++spaces == 2) {
            text.truncate(i);
            break;
        }
    }
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0) {
        text.truncate(nul);
        return text;
    }
    return text + "\r\n";
}

QString firmwareVersionLine(const QByteArray& versionText) {
    return QString::fromLatin1(Texts::kFirmwareVersionLabel) + QString::fromLatin1(versionText);
}

std::optional<QByteArray> ReadFirmwareFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return contents;
}

std::optional<QByteArray> CheckFirmVersion(const QString& path, int device) {
    const std::optional<QByteArray> contents = ReadFirmwareFile(path);
    if (!contents) {
        return std::nullopt;
    }
    return FirmwareVersionText(*contents, device);
}

QString firmwareFileUnreadableMessage(const QString& path) {
    return QString::fromLatin1(Texts::kFirmwareFileUnreadable) + QLatin1Char('\n') + path;
}
