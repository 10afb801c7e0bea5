// The start-up baseline: the least a Qt Widgets program does to show a window. With the argument
// "text" the window shows one line of text, which makes Qt load its font database as any window
// with words in it must.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    reportFirstPaint();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Minimal"), &window));
    }
    window.show();
    return app.exec();
}
