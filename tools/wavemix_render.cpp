// wavemix-render: paints the wavemix picture for settings given on the command
// line, without a display, and writes it in one of the output formats, its
// drawing operations as text, or both; or writes its animation, the
// convergence worksheet, or the series as a tone.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "axes.h"
#include "freetype_glyph_source.h"
#include "output_formats.h"
#include "output_target.h"
#include "progress_bar.h"
#include "render_options.h"
#include "scene.h"
#include "sheet_titles.h"
#include "tool_language.h"

namespace {

constexpr int kExitFailure = 1;
// A wrong call gets its own exit status, so that a script can tell it from a failed write.
constexpr int kExitUsage = 2;

// Messages go to standard error because standard output may be carrying the picture or the trace.
void Complain(const std::string& message) {
    std::fprintf(stderr, "wavemix-render: %s\n", message.c_str());
}

// Returns the exit status for Run to pass on: 0 on success, otherwise kExitFailure after the
// reason has been printed. The encoder produces the bytes, and WriteOutput fills in `failure` when
// it returns false.
int WriteFile(const std::string& target, const wavemix::Encoder& encoder) {
    wavemix::OutputFailure failure;
    if (wavemix::WriteOutput(target, encoder, failure)) return 0;
    Complain(Describe(failure));
    return kExitFailure;
}

// The animation of the settings, turning as the options say.
int WriteAnimation(const wavemix::RenderOptions& options, wavemix::AnimationWriter write) {
    using namespace wavemix;
    AnimationRequest request;
    request.settings = options.settings;
    request.width = options.width;
    request.height = options.height;
    request.timing = options.timing;
    request.opaque = options.opaque;
    ProgressBar progress;
    // Hands the result of Show back to the writer. The bar is captured by reference, so it has to
    // live until WriteFile returns.
    const ExportProgress show = [&progress](int done, int total) {
        return progress.Show(done, total);
    };
    return WriteFile(options.outputPath, [&](ByteSink& sink, std::string& failure) {
        return write(request, sink, show, failure, nullptr);
    });
}

// The worksheet of the series the options name.
int WriteWorksheet(const wavemix::RenderOptions& options, wavemix::SheetWriter write) {
    using namespace wavemix;
    SheetRequest request;
    // Collects the types in ascending order. With sheetAllSeries false and functionType 4, only 4
    // passes the test, and the sheet has one series.
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        if (options.sheetAllSeries || type == options.settings.functionType) {
            request.series.push_back(type);
        }
    }
    request.titles = SheetTitlesForLocale();
    request.angle = options.settings.angle;
    return WriteFile(options.outputPath, [&](ByteSink& sink, std::string& error) {
        return write(request, sink, error);
    });
}

// The series' tone, as long and as high as the options say.
int WriteTone(const wavemix::RenderOptions& options, wavemix::SoundWriter write) {
    using namespace wavemix;
    // The length is rounded to whole samples, not truncated, because the product can fall just
    // below a whole number: at 100 samples a second, 0.29 s gives 28.999..., which a cast would
    // cut to 28.
    const ToneRequest request{{options.settings.functionType, options.settings.termCount},
                              options.pitch,
                              std::lround(options.seconds * kToneSampleRate)};
    ProgressBar progress;
    const ExportProgress show = [&progress](int done, int total) {
        return progress.Show(done, total);
    };
    return WriteFile(options.outputPath, [&](ByteSink& sink, std::string& error) {
        return write(request, sink, show, error);
    });
}

// Text for standard output, such as the help; a failed write is reported.
int PrintText(const std::string& text, const std::string& what) {
    std::fputs(text.c_str(), stdout);
    // fputs may only fill the buffer, so a full disk can show up as late as the flush; ferror also
    // catches an error from an earlier write that the flush itself would not report.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    Complain(wavemix::Say("cannot write %1 to standard output",
                          "%1 kann nicht auf die Standardausgabe geschrieben werden", {what}));
    return kExitFailure;
}

// Returns the program's exit status. Help, version and usage errors are settled before the
// terminal and font checks, so they work in every environment; after that exactly one kind of
// output is chosen.
int Run(int argc, char** argv) {
    using namespace wavemix;
    // The views point into argv without copying it, which holds because argv lasts as long as the
    // program.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseRenderOptions(args);
    switch (parsed.status) {
        case ParseStatus::kHelp:
            return PrintText(RenderUsage(), Say("the help", "die Hilfe"));
        case ParseStatus::kVersion:
            // The first literals and macros are joined at compile time, so WAVEMIX_VERSION and
            // WAVEMIX_COPYRIGHT must be string literals; only the licence note depends on the
            // locale.
            return PrintText("wavemix-render " WAVEMIX_VERSION "\n" WAVEMIX_COPYRIGHT "\n" +
                                 Say(WAVEMIX_LICENSE_NOTE, WAVEMIX_LICENSE_NOTE_DE) + "\n",
                             Say("the version", "die Version"));
        case ParseStatus::kUsageError:
            Complain(parsed.error);
            return kExitUsage;
        case ParseStatus::kRun:
            break;
    }
    const RenderOptions& options = parsed.options;
    // Picture bytes would only garble the terminal, whatever the format.
    if (options.outputPath == "-" && isatty(STDOUT_FILENO)) {
        Complain(Say(
            "-o -: standard output is a terminal; redirect it (> FILE, | PROGRAM) or give -o FILE",
            "-o -: die Standardausgabe ist ein Terminal; sie umleiten (> DATEI, | PROGRAMM) oder "
            "-o DATEI angeben"));
        return kExitUsage;
    }
    // A missing label font is no reason to stop: the warning goes to standard error and the run
    // continues with its normal exit status.
    if (const std::string reason = MissingFaceReason(kLabelFont); !reason.empty()) {
        Complain(Say("warning: %1", "Warnung: %1", {reason}));
    }

    const FormatInfo& format = FormatOf(options.format);
    // The worksheet comes first because an option asks for it, while animation and tone follow
    // from the format alone. format.sheet is passed on unchecked, so options with `sheet` set must
    // name a format that has a worksheet writer.
    if (options.sheet) return WriteWorksheet(options, format.sheet);
    if (format.animation) return WriteAnimation(options, format.animation);
    if (format.sound) return WriteTone(options, format.sound);

    // An empty path skips the picture, which allows a run that prints the trace alone. With both
    // asked for, the picture is written first, and a failure there returns before the trace is
    // printed.
    if (!options.outputPath.empty()) {
        const PictureRequest request{options.settings, options.width, options.height};
        if (const int status = WriteFile(options.outputPath,
                                         [&](ByteSink& sink, std::string& error) {
                                             return format.picture(request, sink, error);
                                         });
            status != 0) {
            return status;
        }
    }
    if (options.printTrace) {
        OperationTrace trace;
        // Paints the picture again just to record its operations, since format.picture takes no
        // trace; the painted result is not used.
        PaintPicture(options.width, options.height, options.settings, &trace);
        std::string text;
        for (const std::string& line : trace) text += line + "\n";
        return PrintText(text, Say("the trace", "die Liste der Zeichenoperationen"));
    }
    return 0;
}

}  // namespace

// Running out of memory, for instance on a very large picture, ends in a message and status 1;
// other exceptions are not caught here.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        Complain(wavemix::Say("out of memory", "zu wenig Arbeitsspeicher"));
        return kExitFailure;
    }
}
