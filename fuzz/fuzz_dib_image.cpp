// Feeds arbitrary bytes to the .bmp loader as a file. A failed load keeps the earlier picture; a
// successful one has a size and keeps the colour-count rule.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "firmware/CDibImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    CDibImage image;
    if (image.Load(path)) {
        if (!image.isLoaded() || image.width() <= 0 || image.height() <= 0) {
            __builtin_trap();
        }
        if (image.bitCount() > 8 && image.colourCount() != 0) {
            __builtin_trap();  // no colour table above 8 bits per pixel
        }
    } else if (image.isLoaded()) {
        __builtin_trap();  // nothing was loaded before, so nothing may be shown now
    }
    return 0;
}
