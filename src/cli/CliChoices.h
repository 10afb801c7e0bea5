#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "cli/CliArgs.h"

// Reading the choices several subcommands share: model, language, installation folder, and
// arguments that are not options.

// The model of `text`: an index 0..12 or an enumerator name without "MODEL_" (TD511, HV7200ZL,
// ...), any case. Nothing, with `error` set, for anything else.
std::optional<int> cliModel(const QString& text, QString& error);

// The language of `text`: CMDA, CMDB or CMDZ, any case.
std::optional<int> cliLanguage(const QString& text, QString& error);

// The model's name as cliModel reads it ("TD511").
QString cliModelName(int model);

// The installation folder: --main-path when given (it must be a folder; a separator is added when
// missing), else the one the window uses, from the per-user store.
std::optional<QString> cliMainPath(const CliArgs& args, QString& error);

// Splits `args` into options (for CliArgs::parse with `known`) and the other arguments, in order.
// A value that follows an option taking one stays with its option; everything after "--" is a
// plain argument.
void splitArguments(const QStringList& args, std::span<const CliOption> known, QStringList& options,
                    QStringList& plain);
