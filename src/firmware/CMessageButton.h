#pragma once

#include <QPushButton>

// The firmware page's message panel: a button that paints its message in bold 16-pixel serif
// type, centred and broken at word boundaries, starting 5 pixels below its top.
class CMessageButton : public QPushButton {
    Q_OBJECT
public:
    explicit CMessageButton(QWidget* parent = nullptr);

    // The text to show; it is painted at the next repaint, which the caller asks for.
    void setMessage(const QString& message) { m_message = message; }
    QString message() const { return m_message; }

    // The font the message is painted in.
    static QFont messageFont();

    // The rectangle the text is laid out in on a panel of `item` rectangle.
    static QRect textRect(const QRect& item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_message;
};
