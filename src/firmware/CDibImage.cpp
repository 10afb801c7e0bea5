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

// Whether an uncompressed picture's rows all lie inside the file. Compressed pictures are
// left to the decoder, which refuses data that runs out.
bool pixelsAllThere(const QByteArray& bytes) {
    const quint32 compression = dword(bytes, kCompressionAt);
    if (compression != kUncompressed && compression != kBitFields) {
        return true;
    }
    const qint64 width = qint32(dword(bytes, kWidthAt));
    const qint64 height = std::llabs(qint32(dword(bytes, kHeightAt)));
    const qint64 bits = word(bytes, kBitCountAt);
    const qint64 stride = ((std::llabs(width) * bits + 31) / 32) * 4;
    return qint64(dword(bytes, kPixelOffsetAt)) + stride * height <= bytes.size();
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
        dword(bytes, kInfoSizeAt) < kInfoHeaderSize || !pixelsAllThere(bytes)) {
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
    const quint32 coloursUsed = dword(bytes, kColoursUsedAt);
    m_colourCount = m_bitCount > 8 ? 0 : coloursUsed != 0 ? int(coloursUsed) : 1 << m_bitCount;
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
