/*
 * Turns shared option texts into model, language and installation-folder values, and splits raw
 * arguments for CliArgs. Each reader returns nothing and sets error on bad input, so callers can
 * report it as bad usage. splitArguments runs before CliArgs::parse so that plain file arguments
 * never reach it.
 */
#include "cli/CliChoices.h"

#include <QDir>
#include <QFileInfo>

#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "model/PrinterModel.h"
#include "setting/SettingTypes.h"

std::optional<int> cliModel(const QString& text, QString& error) {
    // A negative result from modelFromText means no match; the message then lists every model name
    // that cliModelName gives.
    const int model = modelFromText(text);
    if (model < 0) {
        QStringList names;
        for (int m = 0; m < kModelCount; ++m) {
            names << cliModelName(m);
        }
        error = QStringLiteral("--model: no model '%1' (an index 0..12 or one of %2)")
                    .arg(text, names.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return model;
}

std::optional<int> cliLanguage(const QString& text, QString& error) {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (text.compare(QLatin1String(kLanguageNames[language]), Qt::CaseInsensitive) == 0) {
            return language;
        }
    }
    error = QStringLiteral("--lang: no language '%1' (CMDA, CMDB or CMDZ)").arg(text);
    return std::nullopt;
}

QString cliModelName(int model) {
    return fromView(modelTable()[model].enumerator);
}

std::optional<QString> cliMainPath(const CliArgs& args, QString& error) {
    if (!args.has("--main-path")) {
        // Without --main-path the folder comes from the per-user store, with no folder check here.
        return MainPath::load(*UserSettings::open());
    }
    QString path = args.value("--main-path");
    if (!QFileInfo(path).isDir()) {
        error = QStringLiteral("--main-path: no such folder '%1'").arg(path);
        return std::nullopt;
    }
    // The path is made to end in a separator, so "/opt/sw" becomes "/opt/sw/" where the native
    // separator is '/'.
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator())) {
        path += QDir::separator();
    }
    return path;
}

void splitArguments(const QStringList& args, std::span<const CliOption> known, QStringList& options,
                    QStringList& plain) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--")) {
            plain += args.mid(i + 1);
            return;
        }
        // A lone "-" counts as plain, like any argument not starting with '-'. Every other dash
        // argument, known or not, goes to options so that parse can report unknown ones.
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            plain << arg;
            continue;
        }
        options << arg;
        for (const CliOption& option : known) {
            // Only the exact bare name pulls the next argument along, since "--device=kdu" already
            // holds its value. For ["--device", "kdu", "fw.bin"], options get "--device" and
            // "kdu", and plain gets "fw.bin".
            if (option.takesValue && arg == QLatin1String(option.name) && i + 1 < args.size()) {
                options << args[++i];
                break;
            }
        }
    }
}
