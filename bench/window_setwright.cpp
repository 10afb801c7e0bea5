// The real window for the start-up benchmark: the sheet built exactly as the program's main()
// builds it, but with the per-user store read from the INI file given as the only argument, so a
// run never touches the real user's settings.
#include <QApplication>
#include <QIcon>

#include "FirstPaint.h"
#include "app/CSetwrightApp.h"
#include "app/MessageBoxPrompter.h"
#include "app/UserSettings.h"
#include "port/DevicePortLibrary.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    QApplication::setOrganizationName(QString::fromLatin1(UserSettings::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(UserSettings::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(SETWRIGHT_VERSION));
    QApplication app(argc, argv);
    UserSettings::useFileForTests(QString::fromLocal8Bit(argv[1]));
    reportFirstPaint();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/setwright.svg")));

    MessageBoxPrompter prompter;
    setPrompter(&prompter);
    DevicePortLibrary ports;
    setPortLibrary(&ports);

    CSetwrightApp setwright;
    return setwright.InitInstance();
}
