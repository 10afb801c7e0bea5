#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

// An option a subcommand accepts: "--name VALUE" (or "--name=VALUE") when it takes a value, else
// a plain switch. Every subcommand also accepts --help.
struct CliOption {
    const char* name;  // with its leading "--"
    bool takesValue;
};

// The options given to one subcommand, in the order given.
class CliArgs {
public:
    // Reads `args` against `accepted`. False with `error` set for an unknown option, a missing
    // value or a stray argument.
    bool parse(const QStringList& args, std::span<const CliOption> accepted, QString& error);

    bool helpRequested() const { return m_help; }
    bool has(const char* name) const;
    // The last value given for `name`, or an empty string.
    QString value(const char* name) const;
    // Every value given for `name`, in order.
    QStringList values(const char* name) const;

private:
    QList<QPair<QString, QString>> m_given;
    bool m_help = false;
};
