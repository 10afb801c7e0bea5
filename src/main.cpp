/*
 * Starts the program: it refuses to run without a display, sets the names that the stored settings
 * are filed under, and then makes a message-box prompter and the device port library the
 * process-wide services before running the application. The prompter and the port library live on
 * main's stack, so they stay registered for the whole of InitInstance.
 */
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/CSetwrightApp.h"
#include "app/MessageBoxPrompter.h"
#include "app/UserSettings.h"
#include "port/DevicePortLibrary.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool displayAvailable() {
#ifdef Q_OS_LINUX
    // Any one of these variables is enough for Qt to find a platform to draw on.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs(
            "setwright: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
            "start it from a desktop session.\n",
            stderr);
        return EXIT_FAILURE;
    }
    QApplication::setOrganizationName(QString::fromLatin1(UserSettings::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(UserSettings::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(SETWRIGHT_VERSION));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/setwright.svg")));

    MessageBoxPrompter prompter;
    setPrompter(&prompter);
    DevicePortLibrary ports;
    setPortLibrary(&ports);

    CSetwrightApp setwright;
    return setwright.InitInstance();
}
