#include "firmware/CDibImage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <cstdlib>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;

// Offsets within the file (file header, then information header).
constexpr qint64 kPixelOffsetAt = 10;
constexpr qint64 kInfoSizeAt = 14;
constexpr qint64 kWidthAt = 18;
constexpr qint64 kHeightAt = 22;
constexpr qint64 kBitCountAt = 28;
constexpr qint64 kCompressionAt = 30;
constexpr qint64 kColoursUsedAt = 46;

constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;

quint16 word(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The colour-table entries the headers announce: colours-used, or 1 shifted left by the bit
// count when that is 0; none above 8 bits per pixel.
qint64 colourEntries(const QByteArray& bytes) {
    const int bits = word(bytes, kBitCountAt);
    if (bits > 8) {
        return 0;
    }
    const quint32 used = dword(bytes, kColoursUsedAt);
    return used != 0 ? qint64(used) : qint64(1) << bits;
}

// Whether the colour table and, for an uncompressed picture, every row of pixels lie inside the
// file. Compressed pixels are left to the decoder, which refuses data that run out.
bool dataAllThere(const QByteArray& bytes) {
    const qint64 entries = colourEntries(bytes);
    if (entries > 256 ||
        kFileHeaderSize + qint64(dword(bytes, kInfoSizeAt)) + 4 * entries > bytes.size()) {
        return false;
    }
    const quint32 compression = dword(bytes, kCompressionAt);
    if (compression != kUncompressed && compression != kBitFields) {
        return true;
    }
    const qint64 offset = dword(bytes, kPixelOffsetAt);
    if (offset > bytes.size()) {
        return false;
    }
    const qint64 width = std::llabs(qint64(qint32(dword(bytes, kWidthAt))));
    const qint64 height = std::llabs(qint64(qint32(dword(bytes, kHeightAt))));
    const qint64 stride = ((width * word(bytes, kBitCountAt) + 31) / 32) * 4;
    // Divided rather than multiplied, so absurd sizes cannot overflow.
    return stride == 0 || height <= (bytes.size() - offset) / stride;
}

}  // namespace

bool CDibImage::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() < kFileHeaderSize ||
        !bytes.startsWith("BM")) {
        return false;
    }
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize ||
        dword(bytes, kInfoSizeAt) < kInfoHeaderSize || !dataAllThere(bytes)) {
        return false;
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }

    m_image = std::move(image);
    m_dataSize = bytes.size() - kFileHeaderSize;
    m_bitCount = word(bytes, kBitCountAt);
    m_colourCount = int(colourEntries(bytes));
    return true;
}

bool CDibImage::Realize(QPainter&) const {
    return isLoaded();
}

bool CDibImage::Draw(QPainter& painter, int x, int y, int width, int height) const {
    if (!isLoaded()) {
        return false;
    }
    const QRect target(x, y, width == -1 ? m_image.width() : width,
                       height == -1 ? m_image.height() : height);
    // Plain pixel copies, no smoothing: each target pixel takes one source pixel.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, m_image, m_image.rect());
    painter.restore();
    return true;
}
