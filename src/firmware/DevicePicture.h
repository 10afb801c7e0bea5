#pragma once

#include <QPixmap>
#include <QSize>

// The built-in device pictures, by resource number, shown when the installation folder has no
// pictures of its own.
enum DevicePictureId : int {
    IDB_PRINTER_PICTURE = 148,   // a label printer, 180 x 160
    IDB_KEYBOARD_PICTURE = 149,  // a keyboard display unit, 180 x 187
};

// Pixel size of picture `id`; empty for an unknown number.
QSize devicePictureSize(int id);

// Picture `id` drawn at its own size; a null pixmap for an unknown number.
QPixmap devicePicture(int id);
