#pragma once

#include <QStringList>

#include "cli/CliCommand.h"

// Runs setwright-cli with `args` (without the program name) and returns its exit status. Shared
// by the executable and the tests.
int runCli(const QStringList& args, CliIo& io);
