#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QtEndian>

// Builds .bmp files byte by byte, so a test can shape every header field it wants to check.
struct BmpFixture {
    int width = 4;
    int height = 2;
    int bitCount = 24;
    quint32 coloursUsed = 0;  // the header's value; 0 means 1 << bitCount entries for <= 8 bits
    QList<QRgb> colours;      // colour table written for <= 8 bits
    int gap = 0;              // bytes between the colour table and the pixels
    // Pixel values, top row first: palette indices for <= 8 bits, else RGB.
    QList<quint32> pixels;

    int tableEntries() const {
        if (bitCount > 8) {
            return 0;
        }
        return coloursUsed != 0 ? int(coloursUsed) : 1 << bitCount;
    }

    int stride() const { return ((width * bitCount + 31) / 32) * 4; }

    quint32 pixelOffset() const { return 14 + 40 + 4 * tableEntries() + gap; }

    QByteArray bytes() const {
        QByteArray table;
        for (int i = 0; i < tableEntries(); ++i) {
            const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
            table += char(qBlue(c));
            table += char(qGreen(c));
            table += char(qRed(c));
            table += char(0);
        }
        QByteArray data;
        for (int row = height - 1; row >= 0; --row) {  // bottom-up rows
            QByteArray line(stride(), '\0');
            for (int x = 0; x < width; ++x) {
                const quint32 v = pixels.value(row * width + x);
                if (bitCount == 24) {
                    line[x * 3] = char(qBlue(v));
                    line[x * 3 + 1] = char(qGreen(v));
                    line[x * 3 + 2] = char(qRed(v));
                } else if (bitCount == 8) {
                    line[x] = char(v);
                } else if (bitCount == 4) {
                    line[x / 2] = char(line[x / 2] | (x % 2 == 0 ? v << 4 : v));
                }
            }
            data += line;
        }
        QByteArray out;
        out += "BM";
        out += le32(quint32(pixelOffset() + data.size()));
        out += le32(0);
        out += le32(pixelOffset());
        out += le32(40);
        out += le32(quint32(width));
        out += le32(quint32(height));
        out += le16(1);
        out += le16(quint16(bitCount));
        out += le32(0);  // uncompressed
        out += le32(quint32(data.size()));
        out += le32(2835);
        out += le32(2835);
        out += le32(coloursUsed);
        out += le32(0);
        out += table;
        out += QByteArray(gap, '\x55');
        out += data;
        return out;
    }

    static QByteArray le32(quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le16(quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }

    // A picture of one colour, 24 bits per pixel.
    static BmpFixture solid(int width, int height, QRgb colour) {
        BmpFixture f;
        f.width = width;
        f.height = height;
        f.pixels = QList<quint32>(width * height, colour);
        return f;
    }
};
