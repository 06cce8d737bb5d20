// wavemix-render run as a separate program: exit status, standard output and
// error, and the files it leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plot_geometry.h"
#include "png_image.h"
#include "scene.h"
#include "tool_fixture.h"

namespace wavemix {
namespace {

// Gives the wording that the error messages and the help share, such as "2 to 16" for the term
// count. Built from the range constants, it moves along when a range changes.
std::string Bounds(SettingRange range) {
    return std::to_string(range.minimum) + " to " + std::to_string(range.maximum);
}
// The nearest value past the range, 17 for the term count, so that a limit checked one too far is
// noticed.
std::string Above(SettingRange range) {
    return std::to_string(range.maximum + 1);
}
// The nearest value under the range, 1 for the term count.
std::string Below(SettingRange range) {
    return std::to_string(range.minimum - 1);
}

// Every bad command line: exit status 2, one line on stderr that names the
// option (and its range where it has one), nothing on stdout, no file.
TEST_F(RenderToolTest, BadArgumentsAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        std::string mention1;
        // What the line must say besides the option: its range, or for "-o" the word "file". A row
        // with nothing more to say repeats its first mention.
        std::string mention2;
    } cases[] = {
        {{"--type", Above(kFunctionTypeRange)}, "--type", Bounds(kFunctionTypeRange)},
        {{"--type", Below(kFunctionTypeRange)}, "--type", Bounds(kFunctionTypeRange)},
        {{"--terms", Below(kTermCountRange)}, "--terms", Bounds(kTermCountRange)},
        {{"--terms", Above(kTermCountRange)}, "--terms", Bounds(kTermCountRange)},
        {{"--radius", Below(kRadiusRange)}, "--radius", Bounds(kRadiusRange)},
        {{"--radius", Above(kRadiusRange)}, "--radius", Bounds(kRadiusRange)},
        {{"--angle", Above(kAngleRange)}, "--angle", Bounds(kAngleRange)},
        {{"--angle", "1.5"}, "--angle", Bounds(kAngleRange)},
        {{"--angle", ""}, "--angle", Bounds(kAngleRange)},
        {{"--angle", "12abc"}, "--angle", Bounds(kAngleRange)},
        {{"--angle", " 5"}, "--angle", Bounds(kAngleRange)},
        {{"--angle", "+5"}, "--angle", Bounds(kAngleRange)},
        {{"--radius", "99999999999999999999"}, "--radius", Bounds(kRadiusRange)},
        {{"--size", "0x564"}, "--size", "1 to 4096"},
        {{"--size", "1008x4097"}, "--size", "1 to 4096"},
        {{"--size", "1008"}, "--size", "1 to 4096"},
        {{"--size", "1008x564x2"}, "--size", "1 to 4096"},
        {{"--size", "x564"}, "--size", "1 to 4096"},
        {{"--type"}, "--type", Bounds(kFunctionTypeRange)},
        {{"--angle"}, "--angle", Bounds(kAngleRange)},
        {{"-o", ""}, "-o", "file"},
        {{"--colour", "red"}, "--colour", "--colour"},
        {{"picture.png"}, "picture.png", "picture.png"},
    };
    const std::string target = (folder_ / "picture.png").string();
    for (const auto& c : cases) {
        // These arguments make a complete command on their own, so a refusal can only come from
        // what the row adds. The row with an empty "-o" value also repeats "-o". It still has to
        // be refused for the empty name, because the message about a repeated option does not hold
        // the word "file".
        std::vector<std::string> args = {"-o", target, "--trace"};
        // The row goes last, which leaves a lone "--type" or "--angle" without any value behind
        // it. Placed earlier, it would take the next argument as its value.
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find(c.mention1), std::string::npos) << "stderr: " << run.err;
        EXPECT_NE(run.err.find(c.mention2), std::string::npos) << "stderr: " << run.err;
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << "stderr: " << run.err;
        EXPECT_EQ(run.out, "");
        // GoogleTest evaluates the streamed text only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(FolderEntries().empty()) << "left " << FolderEntries().front();
    }
}

// The window's rule: a second value would silently replace the first.
TEST_F(RenderToolTest, OptionGivenTwiceIsAUsageError) {
    const std::string target = (folder_ / "picture.png").string();
    // Without the repeat each row would be a complete command. The rows cover an option with a
    // value, a flag without one, "-o", and one option spelled first with "=" and then with a
    // space, which must count as the same.
    const struct {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"--terms", "3", "--terms", "4", "-o", target}, "--terms"},
        {{"--curve", "--trace", "--curve"}, "--curve"},
        {{"-o", target, "-o", (folder_ / "other.png").string()}, "-o"},
        {{"--size=10x10", "--size", "20x20", "--trace"}, "--size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "wavemix-render: " + c.named + " is given more than once\n");
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(FolderEntries().empty());
    }
}

// Values and names from the command line reach the one-line messages with
// their control characters escaped: one line, and nothing a terminal obeys.
TEST_F(RenderToolTest, ControlCharactersInMessagesAreEscaped) {
    // Each row pairs the raw argument with the text that must appear on stderr. In the last one
    // the bytes C3 A4 are a valid UTF-8 letter and pass unchanged, while the lone FF is no valid
    // UTF-8 and must come out as the four characters \xff.
    const struct {
        std::vector<std::string> args;
        std::string shown;
    } cases[] = {
        {{"--step", "4\n", "-o", "a.gif"}, "\"4\\n\""},
        {{"--colour\x1b[2J"}, "--colour\\x1b[2J"},
        {{"-o", "a\tb\r.jpg"}, "a\\tb\\r.jpg"},
        {{"-o", "nowhere\x7f\n/new.png"}, "folder nowhere\\x7f\\n does not exist"},
        {{"-o", "\xc3\xa4rger\xff.jpg"}, "\xc3\xa4rger\\xff.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const RunResult run = Run(c.args);
        // The rows fail for different reasons, a missing folder among them, so only failure as
        // such is required here.
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
        // The loop below leaves out the last byte, which is right only if that byte is the newline
        // ending the message.
        ASSERT_TRUE(run.err.ends_with("\n"));
        for (std::size_t i = 0; i + 1 < run.err.size(); ++i) {
            // Plain char may be signed. The byte C3 would then be negative and fail the comparison
            // with 0x20 although it belongs to a letter.
            const auto byte = static_cast<unsigned char>(run.err[i]);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << "control byte at " << i << ": " << run.err;
        }
    }
}

// Help, version and trace that cannot be written are failures that say so.
TEST_F(RenderToolTest, UnwritableStandardOutputIsReported) {
    // Each write to /dev/full fails as if the disk were full. Start calls this after it has put
    // the pipe on standard output, so the device takes the pipe's place. Status 126 differs from
    // the expected 1 and shows that the preparation failed, not the tool; _exit keeps the forked
    // child from running the test program's exit handlers.
    const auto toFullDisk = [] {
        const int full = open("/dev/full", O_WRONLY);
        if (full < 0 || dup2(full, STDOUT_FILENO) < 0) _exit(126);
    };
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--help"}, "wavemix-render: cannot write the help to standard output\n"},
        {{"--version"}, "wavemix-render: cannot write the version to standard output\n"},
        {{"--trace"}, "wavemix-render: cannot write the trace to standard output\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const RunResult run = Run(c.args, toFullDisk);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, c.message);
    }
}

// A valid option alone asks for no output, neither a trace nor a file, and the message has to
// point to "--trace" as one way out.
TEST_F(RenderToolTest, NothingToDoIsAUsageError) {
    const RunResult run = Run({"--type", "3"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("--trace"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// The version is the CMake project's, followed by the licence's copyright
// line and its name; like --help, --version ends the parsing, so the options
// before it need not make a complete command.
TEST_F(RenderToolTest, VersionPrintsNameAndProjectVersion) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"},
          std::vector<std::string>{"--type", "3", "--version"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitStatus, 0);
        const std::vector<std::string> lines = SplitLines(run.out);
        // Stops here on any other count, because the three lines are read by index below.
        ASSERT_EQ(lines.size(), 3u) << run.out;
        // The two literals are joined at compile time, so WAVEMIX_VERSION has to expand to a
        // string literal.
        EXPECT_EQ(lines[0], "wavemix-render " WAVEMIX_VERSION);
        EXPECT_EQ(lines[1], WAVEMIX_COPYRIGHT);
        EXPECT_TRUE(lines[2].starts_with("Licence MIT")) << lines[2];
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(FolderEntries().empty());
    }
}

TEST_F(RenderToolTest, HelpPrintsUsage) {
    const RunResult run = Run({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: wavemix-render")) << run.out;
    for (const char* option :
         {"--type", "--terms", "--radius", "--angle", "--curve", "--size", "--trace", "-o"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    // Each number's line states the range that parsing enforces and the
    // value the window starts with.
    const struct {
        // The two spaces in front and the one behind belong to the pattern: they match the start
        // of the option's own entry and not a mention of it elsewhere.
        const char* option;
        SettingRange range;
    } numbers[] = {{"  --type ", kFunctionTypeRange},
                   {"  --terms ", kTermCountRange},
                   {"  --radius ", kRadiusRange},
                   {"  --angle ", kAngleRange}};
    const std::vector<std::string> lines = SplitLines(run.out);
    for (const auto& number : numbers) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(number.option);
        });
        // The iterator is dereferenced next, so a missing entry has to end the test here.
        ASSERT_NE(line, lines.end()) << number.option;
        // The entry goes on in the lines indented to its description.
        std::string entry = *line;
        // Descriptions start in column 18, counted from 0: "  --terms N" takes 11 characters and 7
        // spaces follow. The increment comes first, which steps past the option's own line and
        // tests for the end before the line is looked at.
        while (++line != lines.end() && line->starts_with(std::string(18, ' '))) {
            // The indentation shrinks to one space, so a phrase that the help breaks across two
            // lines is still found whole.
            entry += " " + line->substr(line->find_first_not_of(' '));
        }
        // For the term count this looks for "2 to 16 (default 2)".
        EXPECT_NE(entry.find(Bounds(number.range) + " (default " +
                             std::to_string(number.range.start) + ")"),
                  std::string::npos)
            << entry;
    }
    // It fits a terminal of 80 columns.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(run.err, "");
}

// The help, the version and the messages follow the locale as the worksheet
// does, LANGUAGE first: German under a German locale, English, the tool's own
// language, otherwise. The German help holds none of the English words and
// fits 80 columns of characters, umlauts included.
TEST_F(RenderToolTest, HelpAndMessagesFollowTheLocale) {
    // LANGUAGE is a list in order of preference: "en:de" gives English even under a German LANG,
    // and "de" gives German under an English one. An empty LANGUAGE leaves the choice to LANG, and
    // with both empty the tool speaks English.
    const struct {
        const char* language;
        const char* lang;
        bool german;
    } cases[] = {
        {"", "de_DE.UTF-8", true}, {"de", "en_US.UTF-8", true}, {"", "C", false},
        {"", "", false},           {"", "en_GB.UTF-8", false},  {"en:de", "de_DE.UTF-8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LANG=" + c.lang);
        // Start has removed LC_ALL and LC_MESSAGES from the child's environment before this runs.
        // Either of them would outrank LANG and decide the language in its place.
        const auto locale = [&c] {
            setenv("LANGUAGE", c.language, 1);
            setenv("LANG", c.lang, 1);
        };
        const RunResult help = Run({"--help"}, locale);
        const RunResult version = Run({"--version"}, locale);
        // One below the smallest term count, which brings up a message that quotes both the value
        // and the range, so each language's wording can be compared in full.
        const RunResult refused = Run({"--terms", "1", "--trace"}, locale);
        const std::vector<std::string> versionLines = SplitLines(version.out);
        ASSERT_EQ(versionLines.size(), 3u) << version.out;
        if (c.german) {
            EXPECT_TRUE(
                help.out.starts_with("Aufruf: wavemix-render [OPTION]... (--trace | -o "
                                     "DATEI | beides)\n"))
                << help.out;
            EXPECT_NE(help.out.find("  --terms N       Termzahl, 2 bis 16 (ohne Angabe 2)\n"),
                      std::string::npos)
                << help.out;
            for (const char* english : {"Usage", "default", "print", "Exit status", "FILE"}) {
                EXPECT_EQ(help.out.find(english), std::string::npos) << english;
            }
            EXPECT_TRUE(versionLines[2].starts_with("Lizenz MIT")) << versionLines[2];
            EXPECT_EQ(refused.err,
                      "wavemix-render: --terms erwartet eine ganze Zahl von 2 bis 16, nicht "
                      "\u201E1\u201C\n");
        } else {
            EXPECT_TRUE(help.out.starts_with(
                "Usage: wavemix-render [OPTION]... (--trace | -o FILE | both)\n"))
                << help.out;
            EXPECT_TRUE(versionLines[2].starts_with("Licence MIT")) << versionLines[2];
            EXPECT_EQ(refused.err,
                      "wavemix-render: --terms: \"1\" is not a whole number from 2 to 16\n");
        }
        for (const std::string& line : SplitLines(help.out)) {
            // Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top two
            // bits are 10. The letter ü is C3 BC: C3 & C0 is C0 and counts, BC & C0 is 80 and does
            // not, which makes one character.
            const auto characters = std::count_if(line.begin(), line.end(), [](char byte) {
                return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
            });
            EXPECT_LE(characters, 80) << line;
        }
    }
}

// The trace is the painter's own, line for line, and nothing else; the
// scene's part matches the worked example at 30 degrees with three terms.
TEST_F(RenderToolTest, TraceOfWorkedExample) {
    const RunResult run = Run({"--type", "2", "--terms", "3", "--angle", "30", "--trace"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // The function type keeps its default here, so that default has to stand for the same picture
    // as "--type 2" on the command line.
    PlotSettings settings;
    settings.termCount = 3;
    settings.angle = 30;
    OperationTrace want;
    // Only the trace is wanted and the returned drawing is dropped. The command gives no size, so
    // the plot's own width and height must match what the tool uses by default.
    PaintPicture(kPlotWidth, kPlotHeight, settings, &want);
    const std::vector<std::string> lines = SplitLines(run.out);
    EXPECT_EQ(lines, want);

    // Circle n has radius 70/n and its spoke stands at n times 30 degrees. The first spoke runs
    // from (160, 282) to 160 + 70 cos 30 = 221 and 282 - 70 sin 30 = 247. An ellipse is given by
    // its box, with right and bottom one past the edge: 160 - 70 = 90 and 160 + 70 + 1 = 231.
    const std::vector<std::string> scene = {
        "SetBrushColor 0xA0FFFF",  "Pie 130 252 191 313 230 282 221 247",
        "SetBrushStyle bsClear",   "SetPenColor 0xFF0000",
        "Ellipse 90 212 231 353",  "Ellipse 186 212 257 283",
        "Ellipse 215 193 262 241", "SetPenColor 0x000000",
        "SetBrushColor 0x00FFFF",  "MoveTo 160 282",
        "LineTo 221 247",          "Ellipse 217 243 226 252",
        "SetPenColor 0xFF0000",    "MoveTo 330 282",
        "LineTo 331 278"};
    const auto start = std::find(lines.begin(), lines.end(), scene.front());
    // If the first operation is not found, the distance is 0 and the test ends before a range past
    // the end is formed below.
    ASSERT_GE(lines.end() - start, static_cast<long>(scene.size()));
    EXPECT_EQ(std::vector<std::string>(start, start + scene.size()), scene);
    // The remaining spokes: radius 35 at 60 degrees leads from (221, 247) to (238, 217), and
    // radius 23.3 at 90 degrees to (238, 193). The last two ellipses are 9 wide boxes around those
    // points, 238 - 4 = 234 to 238 + 4 + 1 = 243.
    const std::vector<std::string> tail = {
        "LineTo 357 193",         "SetPenColor 0x000000", "MoveTo 221 247",
        "LineTo 238 217",         "LineTo 238 193",       "SetPenColor 0x0000FF",
        "MoveTo 238 282",         "LineTo 238 193",       "LineTo 357 193",
        "LineTo 357 282",         "SetPenColor 0x000000", "Ellipse 234 213 243 222",
        "Ellipse 234 189 243 198"};
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - tail.size(), lines.end()), tail);
}

// A written picture has the asked-for size and the painter's pixels, with
// red, green and blue in their places.
TEST_F(RenderToolTest, WritesThePictureAsPng) {
    const fs::path target = folder_ / "picture.png";
    const RunResult run = Run({"--type", "3", "--terms", "8", "--angle", "60", "--curve",
                               "--radius", "50", "--size", "640x360", "-o", target.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"picture.png"});

    test::RgbImage image;
    test::PngHeader header;
    ASSERT_TRUE(test::ReadPng(target, image, &header));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 360);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colorType, PNG_COLOR_TYPE_RGB);

    // These values repeat the command line above and have to be changed together with it, or the
    // pixels no longer match.
    PlotSettings settings;
    settings.functionType = 3;
    settings.termCount = 8;
    settings.angle = 60;
    settings.showCurve = true;
    settings.radius = 50;
    const DrawingSurface want = PaintPicture(640, 360, settings);
    int mismatches = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Color c = want.ColorAt(x, y);
            // Rows follow each other without padding, three bytes to a pixel: pixel (2, 1) starts
            // at (1 * 640 + 2) * 3 = 1926.
            const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * 640 + x) * 3];
            // A Color holds red in its lowest byte, green above it and blue on top, so a file with
            // red and blue exchanged would not compare equal.
            const Color got = p[0] | (p[1] << 8) | (p[2] << 16);
            // Only the first five differing pixels are reported; a picture that is wrong
            // throughout would otherwise print up to 230400 failures.
            if (got != c && ++mismatches <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") = " << std::hex << got
                              << ", want " << c;
            }
        }
    }
}

// Without any font the picture is still written, with one warning that says
// what is missing.
TEST_F(RenderToolTest, WithoutFontsWarnsAndWritesThePicture) {
    const fs::path target = folder_ / "picture.png";
    // The variable is set in the child alone and points fontconfig to a configuration for this
    // test, so the fonts of the machine stay out of it.
    const RunResult run = Run({"--size", "20x10", "-o", target.string()},
                              [] { setenv("FONTCONFIG_FILE", WAVEMIX_NO_FONTS_CONFIG, 1); });
    // A missing font is a warning and does not change the exit status.
    EXPECT_EQ(run.exitStatus, 0);
    const std::vector<std::string> lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_TRUE(lines[0].starts_with("wavemix-render: warning: ")) << lines[0];
    EXPECT_NE(lines[0].find("DejaVu Sans"), std::string::npos) << lines[0];
    test::RgbImage image;
    EXPECT_TRUE(test::ReadPng(target, image));
}

TEST_F(RenderToolTest, ReplacesAnExistingFile) {
    const fs::path target = folder_ / "picture.png";
    // The temporary stream closes at the end of the statement, so the old content is in the file
    // before the tool starts.
    std::ofstream(target) << "old";
    const RunResult run = Run({"--size", "20x10", "-o", target.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    test::RgbImage image;
    ASSERT_TRUE(test::ReadPng(target, image));
    EXPECT_EQ(image.width, 20);
    // The exact list also shows that no temporary file stayed beside the picture.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"picture.png"});
}

// Failed runs leave an existing file as it was and no temporary file behind.
TEST_F(RenderToolTest, FailedRunKeepsExistingFile) {
    // The three blocks build on each other: the file written in the first is the one the second
    // must not damage, and it is still counted in the third.
    const fs::path target = folder_ / "picture.png";
    {
        SCOPED_TRACE("usage error");
        std::ofstream(target) << "old";
        // 800 has to stay outside the angle's range for this to be a usage error.
        const RunResult run = Run({"--angle", "800", "-o", target.string()});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(ReadWhole(target), "old");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"picture.png"});
    }
    {
        SCOPED_TRACE("disk full while writing");
        // The picture must need more than 1000 bytes for the limit to be met. The limit covers
        // each regular file the child writes, including the one that takes its stderr, so the
        // message has to stay shorter than that.
        const RunResult run = Run({"--curve", "-o", target.string()}, LimitFileSize(1000));
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find("cannot write " + target.string()), std::string::npos) << run.err;
        EXPECT_EQ(ReadWhole(target), "old");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"picture.png"});
    }
    {
        SCOPED_TRACE("target is a folder");
        const fs::path inner = folder_ / "inner";
        fs::create_directory(inner);
        std::ofstream(inner / "keep") << "kept";
        const RunResult run = Run({"-o", inner.string()});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find(inner.string()), std::string::npos) << run.err;
        EXPECT_EQ(ReadWhole(inner / "keep"), "kept");
        // The picture from the first block and the inner folder, with nothing added.
        EXPECT_EQ(FolderEntries().size(), 2u);
    }
}

TEST_F(RenderToolTest, MissingFolderIsAnError) {
    const fs::path target = folder_ / "no-such-folder" / "picture.png";
    const RunResult run = Run({"--trace", "-o", target.string()});
    // The command line itself is well formed, so the status is 1 for a failed output and not 2 for
    // a usage error.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find(target.string()), std::string::npos) << run.err;
    EXPECT_EQ(SplitLines(run.err).size(), 1u);
    EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
}  // namespace wavemix
