/*
 * Draws the stored message in place of the button's own label, in a black pen on an opaque white
 * text background, inside the rectangle that textRect gives. setMessage alone changes nothing on
 * screen until a repaint.
 */
#include "firmware/CMessageButton.h"

#include <QPainter>

namespace {

constexpr int kTopMargin = 5;

}  // namespace

CMessageButton::CMessageButton(QWidget* parent) : QPushButton(parent) {}

QFont CMessageButton::messageFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif, QFont::PreferQuality);
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    return font;
}

QRect CMessageButton::textRect(const QRect& item) {
    // Only the top edge moves: a 200 x 100 panel lays its text out in 200 x 95.
    return item.adjusted(0, kTopMargin, 0, 0);
}

void CMessageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(messageFont());
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    // Messages are built with CR LF line ends; a line break is one LF here.
    QString text = m_message;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    painter.drawText(textRect(rect()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}
