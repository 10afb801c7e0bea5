/*
 * Renders the built-in pictures from SVG resources. A fixed table ties each resource number to a
 * resource path and a pixel size, and both lookups go through find.
 */
#include "firmware/DevicePicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

struct PictureResource {
    int id;
    const char* path;
    QSize size;
};

constexpr PictureResource kPictures[] = {
    {IDB_PRINTER_PICTURE, ":/pictures/printer.svg", QSize(180, 160)},
    {IDB_KEYBOARD_PICTURE, ":/pictures/keyboard.svg", QSize(180, 187)},
};

const PictureResource* find(int id) {
    for (const PictureResource& p : kPictures) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

QSize devicePictureSize(int id) {
    const PictureResource* p = find(id);
    return p == nullptr ? QSize() : p->size;
}

QPixmap devicePicture(int id) {
    const PictureResource* p = find(id);
    if (p == nullptr) {
        return {};
    }
    QPixmap pixmap(p->size);
    // Starts transparent, so whatever the SVG leaves unpainted is see-through rather than holding
    // undefined pixels.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(p->path));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), p->size));
    return pixmap;
}
