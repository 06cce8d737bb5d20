// The window program's start options: each value at its bounds and one past
// them, malformed values, repeats and unknown options; and the program itself
// refusing a bad option before it opens anything.
#include "start_options.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "window_fixture.h"

namespace wavemix {
namespace {

// Parses in this process, without starting the program, and compares the settings, the simulate
// flag and the zoom of each row, so an option that also changed something else would show.
TEST(StartOptionsTest, AcceptedOptionsGiveTheStartSettings) {
    // The bounds are those of plot_settings.h and window_zoom.h; the defaults
    // are the window's start settings: angle 0, 2 terms, radius 70, type 2.
    // The zoom is in quarters.
    struct Case {
        // Without the program's name, which the loop puts in front.
        QStringList arguments;
        // In the order angle, terms, radius, type, curve: the last row's {50, 5, 100, 6, true}
        // stands for --angle 50 --terms 5 --radius 100 --type 6 --curve.
        PlotSettings settings;
        bool simulate;
        // Zoom{6} is 6 / 4 = 1.5. The second member is true for auto, which is parsed to 4
        // quarters, that is zoom 1, with the flag set; no screen is consulted here.
        Zoom zoom;
    };
    const PlotSettings defaults;
    // Values come both as a separate argument and after an equals sign. Where a bound equals the
    // default, as with --terms 2 and --angle 0, the row shows only that the bound is accepted. The
    // last row gives the options together, in another order than the fields.
    const Case cases[] = {
        {{}, defaults, false, Zoom{}},
        {{"--type", "0"}, PlotSettings{0, 2, 70, 0, false}, false, Zoom{}},
        {{"--type", "10"}, PlotSettings{0, 2, 70, 10, false}, false, Zoom{}},
        {{"--terms", "2"}, PlotSettings{0, 2, 70, 2, false}, false, Zoom{}},
        {{"--terms=16"}, PlotSettings{0, 16, 70, 2, false}, false, Zoom{}},
        {{"--radius", "40"}, PlotSettings{0, 2, 40, 2, false}, false, Zoom{}},
        {{"--radius", "100"}, PlotSettings{0, 2, 100, 2, false}, false, Zoom{}},
        {{"--angle", "0"}, PlotSettings{0, 2, 70, 2, false}, false, Zoom{}},
        {{"--angle", "720"}, PlotSettings{720, 2, 70, 2, false}, false, Zoom{}},
        {{"--zoom", "1"}, defaults, false, Zoom{4}},
        {{"--zoom", "1.5"}, defaults, false, Zoom{6}},
        {{"--zoom=1.25"}, defaults, false, Zoom{5}},
        {{"--zoom", "4"}, defaults, false, Zoom{16}},
        {{"--zoom", "auto"}, defaults, false, Zoom{4, true}},
        {{"--curve"}, PlotSettings{0, 2, 70, 2, true}, false, Zoom{}},
        {{"--simulate"}, defaults, true, Zoom{}},
        {{"--type", "6", "--terms", "5", "--radius", "100", "--angle", "50", "--curve",
          "--simulate", "--zoom", "2"},
         PlotSettings{50, 5, 100, 6, true},
         true,
         Zoom{8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The first element stands for the program's name, as in argv, and is not read as an
        // option.
        const StartParse got = ParseStartOptions(QStringList{"wavemix"} + c.arguments);
        // The options are worth comparing only after a successful parse. A failure here ends the
        // test, so later rows do not run; the parser's message tells why.
        ASSERT_EQ(got.request, StartRequest::kRun) << StartErrorMessage(got.error).toStdString();
        ExpectSameSettings(got.options.settings, c.settings);
        EXPECT_EQ(got.options.simulate, c.simulate);
        EXPECT_EQ(got.options.zoom, c.zoom);
    }
}

// Each row expects the complete message, so a changed bound, option name or quotation mark fails
// here as well as a value wrongly accepted.
TEST(StartOptionsTest, RefusedOptionsNameTheOptionInOneLine) {
    // The German messages, as the program shows them without a translation.
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // "+3" and " 3" are refused although QString::toInt would read both as 3: the value has to be
    // plain digits. 99999999999 does not fit a 32-bit int and must come back in the message as
    // typed, not wrapped round. A repeat is refused whether its value differs, as with --terms, or
    // there is none, as with --curve.
    const Case cases[] = {
        {{"--type", "-1"}, "--type erwartet eine ganze Zahl von 0 bis 10, nicht „-1“"},
        {{"--type", "11"}, "--type erwartet eine ganze Zahl von 0 bis 10, nicht „11“"},
        {{"--terms", "1"}, "--terms erwartet eine ganze Zahl von 2 bis 16, nicht „1“"},
        {{"--terms", "17"}, "--terms erwartet eine ganze Zahl von 2 bis 16, nicht „17“"},
        {{"--radius", "39"}, "--radius erwartet eine ganze Zahl von 40 bis 100, nicht „39“"},
        {{"--radius", "101"}, "--radius erwartet eine ganze Zahl von 40 bis 100, nicht „101“"},
        {{"--angle", "-1"}, "--angle erwartet eine ganze Zahl von 0 bis 720, nicht „-1“"},
        {{"--angle", "721"}, "--angle erwartet eine ganze Zahl von 0 bis 720, nicht „721“"},
        {{"--zoom", "0"},
         "--zoom erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, nicht „0“"},
        {{"--zoom", "5"},
         "--zoom erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, nicht „5“"},
        {{"--zoom", "1.3"},
         "--zoom erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, nicht „1.3“"},
        {{"--zoom", "1.5", "--zoom", "2"}, "--zoom ist mehrfach angegeben"},
        {{"--terms", "abc"}, "--terms erwartet eine ganze Zahl von 2 bis 16, nicht „abc“"},
        {{"--terms", "+3"}, "--terms erwartet eine ganze Zahl von 2 bis 16, nicht „+3“"},
        {{"--terms", " 3"}, "--terms erwartet eine ganze Zahl von 2 bis 16, nicht „ 3“"},
        {{"--terms="}, "--terms erwartet eine ganze Zahl von 2 bis 16, nicht „“"},
        {{"--angle", "99999999999"},
         "--angle erwartet eine ganze Zahl von 0 bis 720, nicht „99999999999“"},
        // A line break in the value must not break the message.
        {{"--radius", "5\n0"}, "--radius erwartet eine ganze Zahl von 40 bis 100, nicht „5 0“"},
        {{"--terms", "3", "--terms", "4"}, "--terms ist mehrfach angegeben"},
        {{"--curve", "--curve"}, "--curve ist mehrfach angegeben"},
        {{"--bogus"}, "unbekannte Option --bogus"},
        {{"-x"}, "unbekannte Option -x"},
        {{"--type", "3", "extra"}, "unerwartetes Argument „extra“"},
        // Qt's own messages, for a value that is missing or not wanted.
        {{"--terms"}, "Missing value after '--terms'."},
        {{"--curve=1"}, "Unexpected value after '--curve'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartParse got = ParseStartOptions(QStringList{"wavemix"} + c.arguments);
        ASSERT_EQ(got.request, StartRequest::kError);
        EXPECT_EQ(StartErrorMessage(got.error).toStdString(), c.message);
        // A refusal leaves the defaults, even where a valid option came first: after "--type 3
        // extra" the type is still 2, not 3.
        ExpectSameSettings(got.options.settings, PlotSettings{});
    }
}

// Checks which request the arguments lead to, then the help text itself, which has to name the
// accepted options and fit a terminal.
TEST(StartOptionsTest, HelpAndVersionAreRequests) {
    struct Case {
        QStringList arguments;
        StartRequest want;
    };
    // In the last row --help wins over an option that is valid by itself.
    const Case cases[] = {
        {{"--help"}, StartRequest::kHelp},
        {{"-h"}, StartRequest::kHelp},
        {{"--version"}, StartRequest::kVersion},
        {{"-v"}, StartRequest::kVersion},
        // Qt's options are not accepted, so no help promises them.
        {{"--help-all"}, StartRequest::kError},
        {{"--terms", "5", "--help"}, StartRequest::kHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A failed row does not stop the loop, so one run reports each wrong request.
        EXPECT_EQ(ParseStartOptions(QStringList{"wavemix"} + c.arguments).request, c.want);
    }
    const QString help = StartHelpText();
    // A new option belongs in this list too; the loop cannot notice one that is missing here.
    for (const char* option : {"--type", "--terms", "--radius", "--angle", "--curve", "--simulate",
                               "--zoom", "--help", "--version"}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option << " missing from the help";
    }
    EXPECT_FALSE(help.contains(QLatin1String("--help-all")));
    // size() counts UTF-16 units, so an umlaut counts as one column where its UTF-8 bytes would
    // count as two.
    for (const QString& line : help.split(u'\n')) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// Runs the built program as a child process, since exit status, output streams and the language of
// the messages are not visible through ParseStartOptions.
TEST(StartOptionsTest, ProgramAnswersWithoutADisplay) {
    // The X11 platform without a display would end the program with an abort,
    // so these runs show that no window was begun.
    struct Case {
        QStringList arguments;
        // 2 for refused arguments, 1 when the display cannot be opened, 0 for an answer that was
        // asked for.
        int wantStatus;
        // Both streams are compared whole: an error must leave standard output empty, and
        // --version must leave standard error empty.
        const char* wantOut;
        const char* wantError;
    };
    // The row with a bare --terms expects German, while the same fault gives Qt's English text
    // when parsed inside the test process.
    const Case cases[] = {
        {{"--terms", "17"},
         2,
         "",
         "wavemix: --terms erwartet eine ganze Zahl von 2 bis 16, nicht „17“\n"},
        {{"--zoom", "x"},
         2,
         "",
         "wavemix: --zoom erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, "
         "nicht „x“\n"},
        {{"--zoom", "4.25"},
         2,
         "",
         "wavemix: --zoom erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, "
         "nicht „4.25“\n"},
        {{"--colour"}, 2, "", "wavemix: unbekannte Option --colour\n"},
        {{"--help-all"}, 2, "", "wavemix: unbekannte Option --help-all\n"},
        // Qt's parser's own message, in its German words.
        {{"--terms"}, 2, "", "wavemix: Nach '--terms' fehlt der Wert.\n"},
        // Asked for the window: one line instead of Qt's abort.
        {{},
         1,
         "",
         "wavemix: kein Bildschirm ließ sich öffnen: DISPLAY setzen, für einen Test xvfb-run "
         "verwenden\n"},
        {{"--version"},
         0,
         "wavemix " WAVEMIX_VERSION "\n" WAVEMIX_COPYRIGHT
         "\nLizenz MIT: frei zu nutzen, zu kopieren, zu ändern und weiterzugeben, ohne Gewähr.\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces a platform inherited from the test run; with offscreen, for one, the program
        // would need no display and the row without arguments would open its window.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(WAVEMIX_PATH), c.arguments);
        // A program that went on to show a window would not end by itself and fails here after 30
        // seconds; leaving the test then destroys the QProcess, which kills it.
        ASSERT_TRUE(program.waitForFinished(30'000));
        // An abort would count as CrashExit, and only after a normal exit does the exit code mean
        // anything.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.wantStatus);
        // The output is decoded from the locale's encoding and turned into UTF-8, so that umlauts
        // and quotation marks can match the literals above.
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardOutput()).toStdString(), c.wantOut);
        // A stray warning from Qt would fail this too, as nothing but the expected text may
        // appear.
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).toStdString(),
                  c.wantError);
    }
}

}  // namespace
}  // namespace wavemix
