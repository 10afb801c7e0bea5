// The start-up baseline: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    reportFirstPaint();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return app.exec();
}
