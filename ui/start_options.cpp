#include "start_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>
#include <string>

namespace wavemix {
namespace {

constexpr char kContext[] = "StartOptions";

// Texts marked with QT_TRANSLATE_NOOP in the context "StartOptions".
QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// An option with a whole number; its description takes the range and the
// start value as %1, %2 and %3.
struct WholeOption {
    const char* name;
    const char* valueName;
    const char* description;
    SettingRange range;
    void (*store)(StartOptions& options, int value);
};

const WholeOption kWholeOptions[] = {
    {"type", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions", "Funktionstyp, %1 bis %2 (ohne Angabe %3)"),
     kFunctionTypeRange, [](StartOptions& o, int v) { o.settings.functionType = v; }},
    {"terms", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions", "Termzahl, %1 bis %2 (ohne Angabe %3)"), kTermCountRange,
     [](StartOptions& o, int v) { o.settings.termCount = v; }},
    {"radius", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions", "Radius in Pixeln, %1 bis %2 (ohne Angabe %3)"),
     kRadiusRange, [](StartOptions& o, int v) { o.settings.radius = v; }},
    {"angle", QT_TRANSLATE_NOOP("StartOptions", "GRAD"),
     QT_TRANSLATE_NOOP("StartOptions", "Winkel in Grad, %1 bis %2 (ohne Angabe %3)"), kAngleRange,
     [](StartOptions& o, int v) { o.settings.angle = v; }},
    {"zoom", QT_TRANSLATE_NOOP("StartOptions", "N"),
     QT_TRANSLATE_NOOP("StartOptions",
                       "das ganze Fenster N-mal so groß, in ganzen Pixeln, %1 bis %2 "
                       "(ohne Angabe %3)"),
     kZoomRange, [](StartOptions& o, int v) { o.zoom = v; }},
};

struct Flag {
    const char* name;
    const char* description;
    void (*store)(StartOptions& options);
};

const Flag kFlags[] = {
    {"curve", QT_TRANSLATE_NOOP("StartOptions", "die Kurve über den ganzen Bereich zeichnen"),
     [](StartOptions& o) { o.settings.showCurve = true; }},
    {"simulate", QT_TRANSLATE_NOOP("StartOptions", "mit laufender Simulation starten"),
     [](StartOptions& o) { o.simulate = true; }},
};

// The descriptions are translated when this runs: before the application
// exists they stay German, which only the help text would show.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Translated(QT_TRANSLATE_NOOP("StartOptions", "Addition von Sinusfunktionen")));
    // Qt's own help option would add --help-all, which promises Qt's options;
    // but only these options are accepted.
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           Translated(QT_TRANSLATE_NOOP("StartOptions", "diese Hilfe zeigen"))));
    parser.addOption(QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        Translated(QT_TRANSLATE_NOOP("StartOptions", "Version und Lizenz zeigen"))));
    for (const WholeOption& option : kWholeOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                            Translated(option.description)
                                                .arg(option.range.minimum)
                                                .arg(option.range.maximum)
                                                .arg(option.range.start),
                                            Translated(option.valueName)));
    }
    for (const Flag& flag : kFlags) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(flag.name), Translated(flag.description)));
    }
}

QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// A value as it may be shown in a one-line message: each line break or other
// control character becomes a space.
QString OneLine(QString text) {
    for (QChar& c : text) {
        if (!c.isPrint()) c = u' ';
    }
    return text;
}

StartParse Refused(StartError::Kind kind, const QString& option, const QString& value = {},
                   SettingRange range = {}, const QString& parserText = {}) {
    StartParse result;
    result.request = StartRequest::kError;
    result.error.kind = kind;
    result.error.option = option;
    result.error.value = value;
    result.error.range = range;
    result.error.parserText = parserText;
    return result;
}

}  // namespace

StartParse ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return Refused(StartError::Kind::kUnknownOption, Dashed(unknown.first()));
        }
        return Refused(StartError::Kind::kParser, {}, {}, {}, parser.errorText());
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        return Refused(StartError::Kind::kUnexpectedArgument, extra.first());
    }
    StartParse result;
    if (parser.isSet(QStringLiteral("help"))) {
        result.request = StartRequest::kHelp;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.request = StartRequest::kVersion;
        return result;
    }
    // A second value would silently replace the first.
    const QStringList given = parser.optionNames();
    for (const QString& name : given) {
        if (given.count(name) > 1) return Refused(StartError::Kind::kRepeated, Dashed(name));
    }
    for (const WholeOption& option : kWholeOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name)) continue;
        const QString text = parser.value(name);
        const std::optional<int> value = ParseSetting(text.toStdString(), option.range);
        if (!value) {
            return Refused(StartError::Kind::kBadValue, Dashed(name), text, option.range);
        }
        option.store(result.options, *value);
    }
    for (const Flag& flag : kFlags) {
        if (parser.isSet(QString::fromLatin1(flag.name))) flag.store(result.options);
    }
    return result;
}

QString StartErrorMessage(const StartError& error) {
    switch (error.kind) {
        case StartError::Kind::kBadValue:
            return Translated(
                       QT_TRANSLATE_NOOP("StartOptions",
                                         "%1 erwartet eine ganze Zahl von %2 bis %3, nicht „%4“"))
                .arg(error.option, QString::number(error.range.minimum),
                     QString::number(error.range.maximum), OneLine(error.value));
        case StartError::Kind::kRepeated:
            return Translated(QT_TRANSLATE_NOOP("StartOptions", "%1 ist mehrfach angegeben"))
                .arg(error.option);
        case StartError::Kind::kUnknownOption:
            return Translated(QT_TRANSLATE_NOOP("StartOptions", "unbekannte Option %1"))
                .arg(error.option);
        case StartError::Kind::kUnexpectedArgument:
            return Translated(QT_TRANSLATE_NOOP("StartOptions", "unerwartetes Argument „%1“"))
                .arg(OneLine(error.option));
        case StartError::Kind::kParser:
            break;
    }
    return OneLine(error.parserText);
}

QString StartHelpText() {
    QCommandLineParser parser;
    AddOptions(parser);
    return parser.helpText();
}

}  // namespace wavemix
