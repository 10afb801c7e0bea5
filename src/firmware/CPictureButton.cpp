/*
 * Each paint reloads the file and draws a grey-filled black frame over the whole button. When
 * loading succeeded, it then draws the picture inside the rectangle that pictureRect computes; a
 * failed load leaves only the frame.
 */
#include "firmware/CPictureButton.h"

#include <QPainter>

namespace {

// Room the frame keeps around the picture, per axis.
constexpr int kFrameAllowance = 3;

}  // namespace

CPictureButton::CPictureButton(const QString& mainPath, QWidget* parent)
    : QPushButton(parent), m_mainPath(mainPath) {}

QRect CPictureButton::pictureRect(const QRect& item, const QSize& picture) {
    // Example: a 200 x 120 picture on a 150 x 100 button gives w 147 and h 97, centred at (75, 50)
    // and so drawn from (2, 2); max(0, ...) keeps a button narrower than 3 pixels from giving a
    // negative size.
    const int w = std::max(0, std::min(picture.width(), item.width() - kFrameAllowance));
    const int h = std::max(0, std::min(picture.height(), item.height() - kFrameAllowance));
    const int cx = item.x() + item.width() / 2;
    const int cy = item.y() + item.height() / 2;
    return QRect(cx - w / 2, cy - h / 2, w, h);
}

void CPictureButton::paintEvent(QPaintEvent*) {
    // The installation folder ends in its separator: the name follows it directly.
    m_loaded = m_dib.Load(m_mainPath + m_fileName);
    m_pictureSize = m_loaded ? QSize(m_dib.width(), m_dib.height()) : QSize(0, 0);

    QPainter painter(this);
    const QRect item = rect();
    painter.setPen(Qt::black);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(item.adjusted(0, 0, -1, -1));
    if (!m_loaded) {
        return;
    }
    const QRect target = pictureRect(item, m_pictureSize);
    m_dib.Realize(painter);
    m_dib.Draw(painter, target.x(), target.y(), target.width(), target.height());
}
