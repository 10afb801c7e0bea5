#pragma once

#include <QPushButton>

#include "firmware/CDibImage.h"

// A button that shows a .bmp picture of the installation folder, framed in light grey and
// centred. The file is read again at every paint, so a picture replaced on disk shows at once.
class CPictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPictureButton(const QString& mainPath, QWidget* parent = nullptr);

    // The picture's file name within the installation folder; takes effect at the next paint.
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }

    // Where a picture of `picture` size is drawn on a button of `item` rectangle: centred, and on
    // each axis no larger than the button less 3 pixels, so a large picture is squeezed, not cut.
    static QRect pictureRect(const QRect& item, const QSize& picture);

    // What the last paint found: whether the picture loaded, and its size (0 x 0 when not).
    bool isPictureLoaded() const { return m_loaded; }
    QSize pictureSize() const { return m_pictureSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_mainPath;
    QString m_fileName;
    CDibImage m_dib;
    bool m_loaded = false;
    QSize m_pictureSize;
};
