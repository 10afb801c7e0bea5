/*
 * Turns the shared stream options into a PrinterSettings record, following the order the page
 * takes them. First the installation folder selects the settings file and the record is made from
 * it. Then the model, language, control-code set and each --set are applied in turn. Each step is
 * checked against the earlier ones: the language against the model, the control set against model
 * and language, and every option against both. Values go through the page's own helpers
 * (changeModel, applyAvailability, loadOptionValue, commitEditValue, commitChoice), so limits and
 * unit handling match.
 */
#include "cli/StreamChoices.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>

#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "command/LocalTime.h"
#include "model/SettingsFile.h"
#include "setting/Availability.h"
#include "setting/IntegerText.h"
#include "setting/OptionCatalogue.h"
#include "setting/OptionPanel.h"

namespace {

// A name's position is what readControl stores in m_nControlCode: normal 0, alt1 1, alt2 2.
constexpr std::array<const char*, 3> kControlNames{"normal", "alt1", "alt2"};

QString languageName(int language) {
    return QLatin1String(kLanguageNames[language]);
}

QString modelName(int model) {
    // The enumerator is taken with its explicit size, so it needs no terminating null.
    return QString::fromLatin1(modelTable()[model].enumerator.data(),
                               qsizetype(modelTable()[model].enumerator.size()));
}

// "option 2 (Label Gap)": the number given with --set and the check box's caption.
QString optionName(int n) {
    // Keeps the caption text after its first ". ", so a caption "2. Label Gap" gives "option 2
    // (Label Gap)".
    return QStringLiteral("option %1 (%2)")
        .arg(n)
        .arg(optionCaption(n).section(QLatin1String(". "), 1));
}

// Without --main-path the stored folder is used as it is. A given folder must exist and gets a
// trailing separator, so the settings file path can be appended to it. An empty result is what
// readStreamChoices treats as failure.
QString mainPathFrom(const CliArgs& args, QString& error) {
    if (!args.has("--main-path")) {
        return MainPath::load(*UserSettings::open());
    }
    QString path = args.value("--main-path");
    if (!QFileInfo(path).isDir()) {
        error = QStringLiteral("--main-path: no such folder '%1'").arg(path);
        return {};
    }
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator())) {
        path += QDir::separator();
    }
    return path;
}

// modelFromText accepts an index or a name and returns a negative number for neither. The model is
// changed only after both checks pass, so a rejected model leaves the record untouched.
bool readModel(const CliArgs& args, const QString& mainPath, const SettingsFileContents& file,
               PrinterSettings& s, QString& error) {
    if (!args.has("--model")) {
        error = QStringLiteral("--model is required (an index 0..12 or a name such as TD511)");
        return false;
    }
    const int model = modelFromText(args.value("--model"));
    if (model < 0) {
        error = QStringLiteral(
                    "--model: no model '%1' (an index 0..12 or one of TD511, TD512, "
                    "TD513, TD521, TD521ZL, TD531, HV7100, HV7200, HV7200ZL, HV7300, "
                    "WB8600, KR440, KR660)")
                    .arg(args.value("--model"));
        return false;
    }
    // With a settings file, the page offers only the models it names.
    if (file.iniRead && file.modelNames[model].isEmpty()) {
        error = QStringLiteral("--model: %1 is not offered: the settings file %2 gives it no name")
                    .arg(modelName(model), QDir::toNativeSeparators(SettingsFile::path(mainPath)));
        return false;
    }
    changeModel(s, model);
    return true;
}

// Requires the model to be set already, since support is checked per model. applyAvailability runs
// only after m_nLanguage is stored, so it sees the new language.
bool readLanguage(const CliArgs& args, PrinterSettings& s, QString& error) {
    if (!args.has("--lang")) {
        error = QStringLiteral("--lang is required (CMDA, CMDB or CMDZ)");
        return false;
    }
    const QString text = args.value("--lang");
    for (int language = 0; language < kLanguageCount; ++language) {
        if (text.compare(languageName(language), Qt::CaseInsensitive) == 0) {
            if (!isLanguageSupported(s.m_nModel, language)) {
                error = QStringLiteral("--lang: %1 does not understand %2")
                            .arg(modelName(s.m_nModel), languageName(language));
                return false;
            }
            s.m_nLanguage = language;
            applyAvailability(s);
            return true;
        }
    }
    error = QStringLiteral("--lang: no language '%1' (CMDA, CMDB or CMDZ)").arg(text);
    return false;
}

// An absent --control keeps the set the record already has. A non-normal set is refused where
// control codes are not enabled for the model and language.
bool readControl(const CliArgs& args, PrinterSettings& s, QString& error) {
    if (!args.has("--control")) {
        return true;
    }
    const QString text = args.value("--control");
    for (int set = 0; set < int(kControlNames.size()); ++set) {
        if (text.compare(QLatin1String(kControlNames[set]), Qt::CaseInsensitive) == 0) {
            if (set != CTRL_NORMAL && !controlCodesEnabled(s.m_nModel, s.m_nLanguage)) {
                error = QStringLiteral("--control: %1 with %2 has only the normal control codes")
                            .arg(modelName(s.m_nModel), languageName(s.m_nLanguage));
                return false;
            }
            s.m_nControlCode = set;
            return true;
        }
    }
    error = QStringLiteral("--control: no set '%1' (normal, alt1 or alt2)").arg(text);
    return false;
}

// A value option's value: an integer in 0.1 inch (no suffix or "in10"), "mm" or "dot", checked
// against the option's limits in that unit as the value box checks it.
bool readValue(PrinterSettings& s, int n, const QString& text, QString& error) {
    // The lazy first group leaves the suffix to the optional second one: "102mm" splits into "102"
    // and "mm", "40" into "40" and nothing, which means 0.1 inch. The match is case-insensitive,
    // and the suffix is lowered before comparing.
    static const QRegularExpression withUnit(QStringLiteral("^(.*?)(in10|mm|dot)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = withUnit.match(text);
    const QString suffix = m.captured(2).toLower();
    const int unit = suffix == QLatin1String("mm")    ? UNIT_MM
                     : suffix == QLatin1String("dot") ? UNIT_DOT
                                                      : UNIT_INCH10;
    const std::optional<int> v = parseInteger(m.captured(1));
    if (!v) {
        error = QStringLiteral("%1: '%2' is not an integer with an optional unit (in10, mm or dot)")
                    .arg(optionName(n), text);
        return false;
    }
    // As on the page: the option becomes current in that unit, the number is typed into the value
    // box and committed.
    s.m_nCurOption = n;
    // Option and unit are set first so that loading and committing act on this option in this
    // unit; the loaded edit value is then overwritten by the typed number.
    s.m_nUnit = unit;
    loadOptionValue(s, n);
    s.m_nEditValue = *v;
    // commitEditValue returns a message when the number is outside the option's limits in that
    // unit; the message is passed on after the option's name.
    if (const std::optional<QString> range = commitEditValue(s)) {
        error = optionName(n) + QStringLiteral(": ") + *range;
        return false;
    }
    return true;
}

bool readChoice(PrinterSettings& s, int n, const QString& text, QString& error) {
    // Options are 1-based and kOptionKinds 0-based. With 3 choices, "0" to "2" are accepted and
    // "3" reports "0 to 2".
    const int choices = kOptionKinds[n - 1].choices;
    const std::optional<int> v = parseInteger(text);
    if (!v || *v < 0 || *v >= choices) {
        error = QStringLiteral("%1: '%2' is not a choice (0 to %3)")
                    .arg(optionName(n), text)
                    .arg(choices - 1);
        return false;
    }
    s.m_nCurOption = n;
    s.m_nChoice = *v;
    commitChoice(s);
    return true;
}

bool readTime(PrinterSettings& s, const QString& text, QString& error) {
    // The seconds are kept as given; the encoders format them in local time when the stream is
    // built.
    const std::optional<std::int64_t> seconds = parseLocalDateTime(text);
    if (!seconds) {
        error = QStringLiteral("%1: '%2' is not a local date and time YYYY-MM-DDTHH:MM:SS")
                    .arg(optionName(OPT_TIME_SETTING), text);
        return false;
    }
    s.m_timeSetting = *seconds;
    return true;
}

// Splits at the first '=', so the value may itself contain '='. "=5" and "7" both leave isNumber
// false and are refused.
bool readSet(PrinterSettings& s, const QString& assignment, QString& error) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    bool isNumber = false;
    const int n = equals > 0 ? assignment.left(equals).toInt(&isNumber) : 0;
    if (!isNumber || !isValidOption(n)) {
        error = QStringLiteral("--set: '%1' is not N=VALUE with an option N of 1 to 20")
                    .arg(assignment);
        return false;
    }
    // Availability depends on model and language, which is why readModel and readLanguage must run
    // first.
    if (!isOptionAvailable(s.m_nModel, s.m_nLanguage, n)) {
        error = QStringLiteral("%1 is not offered by %2 with %3")
                    .arg(optionName(n), modelName(s.m_nModel), languageName(s.m_nLanguage));
        return false;
    }
    const QString text = assignment.mid(equals + 1);
    bool ok = false;
    switch (inputKind(n)) {
        case InputKind::Value:
            ok = readValue(s, n, text, error);
            break;
        case InputKind::Choice:
            ok = readChoice(s, n, text, error);
            break;
        case InputKind::DateTime:
            ok = readTime(s, text, error);
            break;
    }
    // Both tick flags are set only on success. A repeated --set for the same option commits again,
    // so its last value counts.
    if (ok) {
        s.m_bOption[PrinterSettings::opt(n)] = true;
        s.m_bOptionCheck[PrinterSettings::opt(n)] = true;
    }
    return ok;
}

}  // namespace

std::vector<CliOption> streamOptions() {
    return {{"--model", true}, {"--lang", true},    {"--main-path", true},
            {"--set", true},   {"--control", true}, {"--test-label", false}};
}

QString streamOptionsHelp() {
    return QStringLiteral(
        "  --model M          printer model: index 0..12 or name (TD511, TD512, TD513, TD521,\n"
        "                     TD521ZL, TD531, HV7100, HV7200, HV7200ZL, HV7300, WB8600, KR440,\n"
        "                     KR660), any case\n"
        "  --lang L           command language: CMDA, CMDB or CMDZ, any case\n"
        "  --set N=V          tick option N (1..20) with value V; repeat for more options, the\n"
        "                     last value of an option counts:\n"
        "                       lengths (1, 2, 3, 4, 7, 15, 16, 20): an integer in 0.1 inch,\n"
        "                       or with a unit: 40in10, 102mm, 812dot\n"
        "                       choices: the 0-based choice, as the page lists them\n"
        "                       17 (time): local date and time YYYY-MM-DDTHH:MM:SS\n"
        "  --control SET      CMDA control codes: normal (default), alt1, alt2\n"
        "  --test-label       append the language's test label\n"
        "  --main-path DIR    installation folder holding Setwright.ini (default: the stored "
        "one)\n");
}

// The record is rebuilt from the settings file, so anything it held before is lost. --set
// assignments are applied in command-line order, and the first failure stops there.
bool readStreamChoices(const CliArgs& args, PrinterSettings& s, QString& error) {
    const QString mainPath = mainPathFrom(args, error);
    if (mainPath.isEmpty()) {
        return false;
    }
    // The file is read from the chosen installation folder; readModel uses it to refuse models it
    // gives no name.
    const SettingsFileContents file = ReadSettingsFile(mainPath);
    s = makePrinterSettings(file);
    if (!readModel(args, mainPath, file, s, error) || !readLanguage(args, s, error) ||
        !readControl(args, s, error)) {
        return false;
    }
    for (const QString& assignment : args.values("--set")) {
        if (!readSet(s, assignment, error)) {
            return false;
        }
    }
    // A flag without a value: the test label is appended only when it is present.
    s.m_bTestCommand = args.has("--test-label");
    return true;
}
