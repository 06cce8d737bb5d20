/*
 * Turns the argument list into a StartParse, and makes the help list and the error messages for
 * the same options. One table, built at first use from SettingOptions() and the window's own
 * entries, drives parsing and most of the help. Parsing goes through fixed stages: the syntax of
 * the whole line, then a request for help or version, then the values, and repeated options last.
 * The table and StartError hold untranslated texts and raw values; translation waits until help or
 * a message is asked for, so translators installed after parsing still take effect.
 */
#include "start_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "setting_options.h"

namespace wavemix {
namespace {

constexpr char kContext[] = "StartOptions";

// Texts marked with QT_TRANSLATE_NOOP in the context "StartOptions".
QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// An option of the window: its syntax, its translatable texts and what it
// sets. The settings' rows take their name, range and setter from the
// settings' own description; the description takes the range and the start
// value as %1, %2 and %3.
struct StartOption {
    // Its name must match the one in SettingOptions() for a setting, as errors and the help list
    // both take it from here.
    OptionSyntax syntax;
    const char* valueName;    // null for a flag
    const char* description;  // null for the help and version options
    SettingRange range;
    // Called with the parsed value, or with 1 for a flag.
    std::function<void(StartOptions& options, int value)> store;
    // Instead of `store`, for a value that is no whole number: reads and
    // stores it, or refuses it. Both null: a request.
    bool (*read)(StartOptions& options, std::string_view value) = nullptr;
};

// The window's words for the settings' options, by name.
struct SettingText {
    std::string_view name;
    const char* valueName;
    const char* description;
};

// Each setting in SettingOptions() needs a row here under exactly the same name, or
// MakeStartOptions() ends the program. A new setting therefore needs its words added too.
const SettingText kSettingTexts[] = {
    {"--type", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions", "Funktionstyp, %1 bis %2 (ohne Angabe %3)")},
    {"--terms", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions", "Termzahl, %1 bis %2 (ohne Angabe %3)")},
    {"--radius", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions", "Radius in Pixeln, %1 bis %2 (ohne Angabe %3)")},
    {"--angle", QT_TRANSLATE_NOOP("StartOptions", "GRAD"),
     QT_TRANSLATE_NOOP("StartOptions", "Winkel in Grad, %1 bis %2 (ohne Angabe %3)")},
    {"--curve", nullptr,
     QT_TRANSLATE_NOOP("StartOptions", "die Kurve über den ganzen Bereich zeichnen")},
};

// Builds the rows in the order that the help shows them. Callers refer to a row by its position,
// which Syntax() repeats.
std::vector<StartOption> MakeStartOptions() {
    std::vector<StartOption> options;
    for (const SettingOption& setting : SettingOptions()) {
        const auto text =
            std::find_if(std::begin(kSettingTexts), std::end(kSettingTexts),
                         [&](const SettingText& t) { return t.name == setting.name; });
        if (text == std::end(kSettingTexts)) {
            qFatal("the window has no words for the option %s", setting.name.data());
        }
        // The setting's own valueName only decides whether a value is expected; the name shown in
        // the help comes from the window's words. The lambda keeps a copy of the setter and points
        // it at the settings inside StartOptions.
        options.push_back(
            {{setting.name, {}, !setting.valueName.empty()},
             text->valueName,
             text->description,
             setting.range,
             [store = setting.store](StartOptions& o, int v) { store(o.settings, v); }});
    }
    options.push_back({{"--zoom", {}, true},
                       QT_TRANSLATE_NOOP("StartOptions", "N"),
                       QT_TRANSLATE_NOOP("StartOptions",
                                         "das ganze Fenster N-mal so groß, 1 bis 4 in Schritten "
                                         "von 0.25, oder auto: die größte Stufe, die auf den "
                                         "Bildschirm passt (ohne Angabe 1)"),
                       {},
                       nullptr,
                       [](StartOptions& o, std::string_view value) {
                           // The zoom is stored only when the whole text was understood. Returning
                           // false makes ParseStartOptions() refuse the value as kBadZoom, with
                           // the options' zoom unchanged.
                           const std::optional<Zoom> zoom = ParseZoom(value);
                           if (zoom) o.zoom = *zoom;
                           return zoom.has_value();
                       }});
    options.push_back({{"--simulate", {}, false},
                       nullptr,
                       QT_TRANSLATE_NOOP("StartOptions", "mit laufender Simulation starten"),
                       {},
                       [](StartOptions& o, int) { o.simulate = true; }});
    // Help and version; not Qt's own, whose --help-all would promise Qt's options.
    options.push_back({{"--help", "-h", false}, nullptr, nullptr, {}, nullptr});
    // With neither `store` nor `read`, this row and the one for help count as requests. Their null
    // description keeps them out of the loop in StartOptionList(), which lists both itself.
    options.push_back({{"--version", "-v", false}, nullptr, nullptr, {}, nullptr});
    return options;
}

const std::vector<StartOption>& Options() {
    // Built once, at the first call, and constant from then on, so references and positions taken
    // from it stay valid.
    static const std::vector<StartOption> options = MakeStartOptions();
    return options;
}

QString NameWithoutDashes(std::string_view name) {
    // QCommandLineOption wants names without leading dashes: "--zoom" becomes "zoom". The name
    // must hold some other character, because substr throws when nothing but dashes is found.
    return QString::fromLatin1(name.substr(name.find_first_not_of('-')));
}

}  // namespace

QList<QCommandLineOption> StartOptionList() {
    // Qt's own help option would add --help-all, which promises Qt's options;
    // but only these options are accepted.
    QList<QCommandLineOption> list{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           Translated(QT_TRANSLATE_NOOP("StartOptions", "diese Hilfe zeigen"))),
        QCommandLineOption(
            {QStringLiteral("v"), QStringLiteral("version")},
            Translated(QT_TRANSLATE_NOOP("StartOptions", "Version und Lizenz zeigen")))};
    for (const StartOption& option : Options()) {
        if (option.description == nullptr) continue;
        QString description = Translated(option.description);
        // Only settings that take a value have the markers %1 to %3. Each arg() fills the lowest
        // marker left, so the order must stay minimum, maximum, start. Flags and --zoom have no
        // markers, and arg() would warn about that.
        if (option.valueName != nullptr && option.read == nullptr) {
            description = description.arg(option.range.minimum)
                              .arg(option.range.maximum)
                              .arg(option.range.start);
        }
        // An empty value name tells Qt that the option is a flag; any other makes the help show
        // that a value follows.
        list.append(
            QCommandLineOption(NameWithoutDashes(option.syntax.name), description,
                               option.valueName ? Translated(option.valueName) : QString()));
    }
    return list;
}

namespace {

// The options for the help text, which Qt lays out. The descriptions are
// translated when this runs.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Translated(QT_TRANSLATE_NOOP("StartOptions", "Addition von Sinusfunktionen")));
    parser.addOptions(StartOptionList());
}

// A value as it may be shown in a one-line message: each line break or other
// control character becomes a space.
QString OneLine(QString text) {
    // Works on a copy, so the StartError keeps the text as it was typed. A value of "1", a line
    // break and "2" is shown as "1 2".
    for (QChar& c : text) {
        if (!c.isPrint()) c = u' ';
    }
    return text;
}

// Fills only what the message for `kind` needs: the range matters for kBadValue alone, and for
// kUnexpectedArgument `option` carries the argument itself. The options in the result keep their
// defaults, whatever was stored before the refusal.
StartParse Refused(StartError::Kind kind, const QString& option, const QString& value = {},
                   SettingRange range = {}) {
    StartParse result;
    result.request = StartRequest::kError;
    result.error.kind = kind;
    result.error.option = option;
    result.error.value = value;
    result.error.range = range;
    return result;
}

// Translates the command-line reader's error kinds into the window's. Callers pass only real
// errors, so kNone does not arrive here, and what leaves the switch is a repeated option.
StartParse Refused(const CommandLineError& error) {
    const QString argument = QString::fromStdString(error.argument);
    switch (error.kind) {
        case CommandLineError::Kind::kUnknownOption:
            return Refused(StartError::Kind::kUnknownOption, argument);
        case CommandLineError::Kind::kUnexpectedArgument:
            return Refused(StartError::Kind::kUnexpectedArgument, argument);
        case CommandLineError::Kind::kMissingValue:
            return Refused(StartError::Kind::kMissingValue, argument);
        case CommandLineError::Kind::kUnexpectedValue:
            return Refused(StartError::Kind::kUnexpectedValue, argument);
        case CommandLineError::Kind::kRepeated:
        case CommandLineError::Kind::kNone:
            break;
    }
    return Refused(StartError::Kind::kRepeated, argument);
}

// Must keep every row of Options() in its order: the positions that ReadCommandLine() puts into
// `given` are used as indexes into that table.
std::vector<OptionSyntax> Syntax() {
    std::vector<OptionSyntax> syntax;
    for (const StartOption& option : Options()) syntax.push_back(option.syntax);
    return syntax;
}

}  // namespace

StartParse ParseStartOptions(const QStringList& arguments) {
    std::vector<std::string> texts;
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) texts.push_back(arguments[i].toStdString());
    // These are views into `texts`, so they are made only once it is complete: a later push_back
    // could move the strings and leave the views dangling. `texts` must also live as long as they
    // are used.
    const std::vector<std::string_view> args(texts.begin(), texts.end());
    const std::vector<OptionSyntax> syntax = Syntax();
    const std::vector<StartOption>& table = Options();
    std::vector<GivenOption> given;
    // An error found here wins over a request for help elsewhere on the line.
    if (const CommandLineError error = ReadCommandLine(args, syntax, given);
        error.kind != CommandLineError::Kind::kNone) {
        return Refused(error);
    }
    StartParse result;
    // The first request in `given` decides, before any value is looked at: "--type x --help" shows
    // the help instead of refusing x. The result then carries default options.
    for (const GivenOption& option : given) {
        if (table[option.option].store || table[option.option].read) continue;
        result.request = table[option.option].syntax.name == "--version" ? StartRequest::kVersion
                                                                         : StartRequest::kHelp;
        return result;
    }
    for (const GivenOption& givenOption : given) {
        const StartOption& option = table[givenOption.option];
        if (!option.syntax.takesValue) {
            // Requests have no `store` either, but the loop above has already returned for them,
            // so this never calls an empty function.
            option.store(result.options, 1);
            continue;
        }
        if (option.read != nullptr) {
            if (!option.read(result.options, givenOption.value)) {
                return Refused(StartError::Kind::kBadZoom, QString::fromLatin1(option.syntax.name),
                               QString::fromStdString(std::string(givenOption.value)));
            }
            continue;
        }
        // An empty result means that the text was refused for this range; the range goes into the
        // error so that the message can name its limits.
        const std::optional<int> value = ParseSetting(givenOption.value, option.range);
        if (!value) {
            return Refused(StartError::Kind::kBadValue, QString::fromLatin1(option.syntax.name),
                           QString::fromStdString(std::string(givenOption.value)), option.range);
        }
        option.store(result.options, *value);
    }
    // Checked last, so a refused value is reported ahead of a repetition: "--terms x --terms 3"
    // complains about x. Until here a later value simply overwrites an earlier one, which does no
    // harm because the result is dropped on refusal.
    if (const CommandLineError error = RepeatedOption(given, syntax);
        error.kind != CommandLineError::Kind::kNone) {
        return Refused(error);
    }
    return result;
}

QString StartErrorMessage(const StartError& error) {
    switch (error.kind) {
        case StartError::Kind::kBadValue:
            // One arg() call with all the texts replaces the markers in a single pass. With
            // chained calls, a typed value containing "%1" could itself be filled in.
            return Translated(
                       QT_TRANSLATE_NOOP("StartOptions",
                                         "%1 erwartet eine ganze Zahl von %2 bis %3, nicht „%4“"))
                .arg(error.option, QString::number(error.range.minimum),
                     QString::number(error.range.maximum), OneLine(error.value));
        case StartError::Kind::kBadZoom:
            return Translated(QT_TRANSLATE_NOOP("StartOptions",
                                                "%1 erwartet auto oder eine Zahl von 1 bis 4 in "
                                                "Schritten von 0.25, nicht „%2“"))
                .arg(error.option, OneLine(error.value));
        case StartError::Kind::kRepeated:
            return Translated(QT_TRANSLATE_NOOP("StartOptions", "%1 ist mehrfach angegeben"))
                .arg(error.option);
        case StartError::Kind::kUnknownOption:
            return Translated(QT_TRANSLATE_NOOP("StartOptions", "unbekannte Option %1"))
                .arg(OneLine(error.option));
        case StartError::Kind::kUnexpectedArgument:
            return Translated(QT_TRANSLATE_NOOP("StartOptions", "unerwartetes Argument „%1“"))
                .arg(OneLine(error.option));
        // Qt's own words, as its parser said them.
        case StartError::Kind::kMissingValue:
            // The context is Qt's, so the translation comes from Qt's own catalogue and needs that
            // one loaded, not the program's.
            return QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.")
                .arg(error.option);
        case StartError::Kind::kUnexpectedValue:
            return QCoreApplication::translate("QCommandLineParser", "Unexpected value after '%1'.")
                .arg(error.option);
    }
    // Reached only by a kind that has no case above; the message is then empty.
    return {};
}

// The parser only lays out the text here and never reads the arguments. Call it once the
// application object and the translators are in place, as main() does, since the texts are
// translated while the options are added.
QString StartHelpText() {
    QCommandLineParser parser;
    AddOptions(parser);
    return parser.helpText();
}

}  // namespace wavemix
