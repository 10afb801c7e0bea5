#pragma once

#include <QImage>
#include <QString>

class QPainter;

// A picture read from a .bmp file. A load that fails for any reason leaves the earlier picture in
// place, so a button keeps showing what it showed.
class CDibImage {
public:
    // Reads `path`. The file must hold its whole 14-byte file header starting with "BM", an
    // information header of at least 40 bytes and all the pixel data its headers announce; it is
    // decoded by the image reader, which takes the pixels from where the file header says they are.
    bool Load(const QString& path);

    // Palettes need no realizing when drawing in true colour; true when a picture is loaded.
    bool Realize(QPainter& painter) const;

    // Stretches the whole picture onto the rectangle x, y, width, height; -1 means the picture's
    // own width or height. False when nothing is loaded.
    bool Draw(QPainter& painter, int x, int y, int width = -1, int height = -1) const;

    bool isLoaded() const { return !m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // Bits per pixel as the header states them.
    int bitCount() const { return m_bitCount; }
    // Colour-table entries: the header's colours-used value, or 1 shifted left by the bit count
    // when that is 0; none above 8 bits per pixel.
    int colourCount() const { return m_colourCount; }
    // File length less the 14-byte file header.
    qint64 dataSize() const { return m_dataSize; }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    int m_bitCount = 0;
    int m_colourCount = 0;
    qint64 m_dataSize = 0;
};
