#pragma once

#include <QAbstractButton>

class QSvgRenderer;

// The "Preview" button: always disabled, it only shows the current option's picture at the
// picture's own size (177 x 102), drawn without the greying of a disabled button.
class PreviewButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QSize kPictureSize{177, 102};

    explicit PreviewButton(QWidget* parent = nullptr);

    // Shows picture `id` of the catalogue and redraws the button at once. Every picture has the
    // button's size.
    void setPicture(int id);
    int picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_picture = 0;
    QSvgRenderer* m_renderer;
};
