/*
 * Sets the organisation and application names UserSettings uses, installs a DevicePortLibrary as
 * the port library, then runs the CLI on standard output and standard error.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "app/UserSettings.h"
#include "cli/CliMain.h"
#include "port/DevicePortLibrary.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(UserSettings::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(UserSettings::kApplication));
    QCoreApplication app(argc, argv);
    DevicePortLibrary ports;
    // ports lives until main returns, so the installed pointer stays valid throughout runCli.
    setPortLibrary(&ports);

    QFile out;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream err(stderr);
    CliIo io{out, err};
    const int status = runCli(app.arguments().mid(1), io);
    err.flush();
    return status;
}
