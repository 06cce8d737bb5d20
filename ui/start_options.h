// The window program's command-line options: the settings the window starts
// with, the animation running at once, and the zoom of the whole window.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include "plot_settings.h"
#include "window_zoom.h"

namespace wavemix {

struct StartOptions {
    PlotSettings settings;
    bool simulate = false;  // the animation runs from the start
    Zoom zoom;
};

// Why the options were refused, for StartErrorMessage.
struct StartError {
    enum class Kind {
        kBadValue,
        kBadZoom,
        kRepeated,
        kUnknownOption,
        kUnexpectedArgument,
        kMissingValue,
        kUnexpectedValue,
    };
    Kind kind = Kind::kUnknownOption;
    QString option;  // with its dashes; the argument for kUnexpectedArgument
    QString value;
    SettingRange range{};
};

enum class StartRequest { kRun, kHelp, kVersion, kError };

struct StartParse {
    StartRequest request = StartRequest::kRun;
    StartOptions options;  // for kRun; the defaults otherwise
    StartError error;      // for kError
};

// Reads the options from `arguments`, whose first entry is the program, by
// the rules that the command-line tool follows too (no option twice). Needs
// no application object, so that the zoom is known before Qt starts.
StartParse ParseStartOptions(const QStringList& arguments);

// One line without the program's name, in the language of the translations
// installed when it is called.
QString StartErrorMessage(const StartError& error);

// The usage text for --help; needs the application object.
QString StartHelpText();

// The options as the usage text lists them, with their translated
// descriptions; needs the application object.
QList<QCommandLineOption> StartOptionList();

}  // namespace wavemix
