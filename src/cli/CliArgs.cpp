/*
 * Parses one subcommand's arguments into an ordered list of name/value pairs plus a help flag,
 * then answers lookups over that list. parse must run first; has, value and values scan what it
 * stored, and value returns the last of several values.
 */
#include "cli/CliArgs.h"

bool CliArgs::parse(const QStringList& args, std::span<const CliOption> accepted, QString& error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Help switches are recognized before the accepted list is checked, so they need no entry
        // there, and parsing goes on after them.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            m_help = true;
            continue;
        }
        // "--model=TD511" splits at the first '=' into "--model" and "TD511"; an '=' at position 0
        // does not count, so the whole argument becomes the name.
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals > 0 ? arg.left(equals) : arg;
        const CliOption* option = nullptr;
        // There is no break, so if a name appears twice in accepted, the last entry is used.
        for (const CliOption& s : accepted) {
            if (name == QLatin1String(s.name)) {
                option = &s;
            }
        }
        if (option == nullptr) {
            error = arg.startsWith(QLatin1Char('-'))
                        ? QStringLiteral("unknown option '%1'").arg(name)
                        : QStringLiteral("unexpected argument '%1'").arg(arg);
            return false;
        }
        if (!option->takesValue) {
            if (equals > 0) {
                error = QStringLiteral("%1 takes no value").arg(name);
                return false;
            }
            m_given.append({name, QString()});
            continue;
        }
        if (equals > 0) {
            m_given.append({name, arg.mid(equals + 1)});
        } else if (i + 1 < args.size()) {
            // Without '=', the next argument is taken as the value even when it starts with '-':
            // "--lang -x" stores "-x".
            m_given.append({name, args[++i]});
        } else {
            error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
    }
    return true;
}

bool CliArgs::has(const char* name) const {
    for (const auto& g : m_given) {
        if (g.first == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

QString CliArgs::value(const char* name) const {
    const QStringList all = values(name);
    return all.isEmpty() ? QString() : all.last();
}

QStringList CliArgs::values(const char* name) const {
    QStringList all;
    for (const auto& g : m_given) {
        if (g.first == QLatin1String(name)) {
            all << g.second;
        }
    }
    return all;
}
