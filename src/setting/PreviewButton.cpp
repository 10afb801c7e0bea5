/*
 * Draws the current option's SVG picture, stretched to the widget's rectangle, on a button that is
 * disabled and takes no focus.
 */
#include "setting/PreviewButton.h"

#include <QPainter>
#include <QSvgRenderer>

#include "setting/OptionCatalogue.h"

PreviewButton::PreviewButton(QWidget* parent)
    : QAbstractButton(parent), m_renderer(new QSvgRenderer(this)) {
    setText(QStringLiteral("Preview"));
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kPictureSize);
    setPicture(kEmptyPreview);
}

void PreviewButton::setPicture(int id) {
    m_picture = id;
    m_renderer->load(previewPath(id));
    setAccessibleDescription(QStringLiteral("Preview %1").arg(id));
    // repaint() draws at once rather than queueing an update.
    repaint();
}

QSize PreviewButton::sizeHint() const {
    return kPictureSize;
}

void PreviewButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // If the picture failed to load, nothing is drawn.
    if (m_renderer->isValid()) {
        m_renderer->render(&painter, QRectF(rect()));
    }
}
