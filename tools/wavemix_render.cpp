// wavemix-render: paints the wavemix picture for settings given on the command
// line, without a display, and writes it as a PNG, SVG or PDF file, its
// drawing operations as text, or both; or writes its animation as GIF or MP4,
// or the convergence worksheet as PDF or SVG.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "animation_export.h"
#include "axes.h"
#include "freetype_glyph_source.h"
#include "output_target.h"
#include "png_encoder.h"
#include "progress_bar.h"
#include "render_options.h"
#include "scene.h"
#include "sheet_titles.h"
#include "vector_export.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Complain(const std::string& message) {
    std::fprintf(stderr, "wavemix-render: %s\n", message.c_str());
}

// The animation of the settings, turning as the options say, as GIF or MP4.
int WriteAnimation(const wavemix::RenderOptions& options) {
    using namespace wavemix;
    AnimationRequest request;
    request.settings = options.settings;
    request.width = options.width;
    request.height = options.height;
    request.timing = options.timing;
    request.opaque = options.opaque;
    std::string error;
    bool written = false;
    {
        ProgressBar progress;
        const ExportProgress show = [&progress](int done, int total) {
            return progress.Show(done, total);
        };
        const Encoder animation = [&](ByteSink& sink, std::string& failure) {
            return options.format == OutputFormat::kGif
                       ? WriteGifAnimation(request, sink, show, failure)
                       : WriteMp4Animation(request, sink, show, failure);
        };
        written = WriteOutput(options.outputPath, animation, error);
    }
    if (written) return 0;
    Complain(error);
    return kExitFailure;
}

int WriteFile(const std::string& target, const wavemix::Encoder& encoder) {
    std::string error;
    if (wavemix::WriteOutput(target, encoder, error)) return 0;
    Complain(error);
    return kExitFailure;
}

wavemix::VectorFormat VectorFormatOf(wavemix::OutputFormat format) {
    return format == wavemix::OutputFormat::kSvg ? wavemix::VectorFormat::kSvg
                                                 : wavemix::VectorFormat::kPdf;
}

// The worksheet of the series the options name, as PDF or SVG.
int WriteWorksheet(const wavemix::RenderOptions& options) {
    using namespace wavemix;
    SheetRequest request;
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        if (options.sheetAllSeries || type == options.settings.functionType) {
            request.series.push_back(type);
        }
    }
    request.titles = SheetTitlesForLocale();
    request.angle = options.settings.angle;
    request.radius = options.settings.radius;
    request.width = options.width;
    request.height = options.height;
    const VectorFormat format = VectorFormatOf(options.format);
    return WriteFile(options.outputPath, [&](ByteSink& sink, std::string& error) {
        return WriteSheet(request, format, sink, error);
    });
}

int Run(int argc, char** argv) {
    using namespace wavemix;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseRenderOptions(args);
    switch (parsed.status) {
        case ParseStatus::kHelp:
            std::fputs(RenderUsage().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : kExitFailure;
        case ParseStatus::kVersion:
            std::fputs("wavemix-render " WAVEMIX_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 ? 0 : kExitFailure;
        case ParseStatus::kUsageError:
            Complain(parsed.error);
            return kExitUsage;
        case ParseStatus::kRun:
            break;
    }
    const RenderOptions& options = parsed.options;
    if (const std::string reason = MissingFaceReason(kLabelFont); !reason.empty()) {
        Complain("warning: " + reason);
    }

    if (options.format == OutputFormat::kGif || options.format == OutputFormat::kMp4) {
        return WriteAnimation(options);
    }
    if (options.sheet) return WriteWorksheet(options);

    OperationTrace trace;
    const DrawingSurface picture = PaintPicture(options.width, options.height, options.settings,
                                                options.printTrace ? &trace : nullptr);

    if (!options.outputPath.empty()) {
        const Encoder png = [&picture](ByteSink& sink, std::string& error) {
            return EncodePng(picture, sink, error);
        };
        const Encoder vectors = [&options](ByteSink& sink, std::string& error) {
            return WriteVectorPicture(options.settings, options.width, options.height,
                                      VectorFormatOf(options.format), sink, error);
        };
        if (const int status =
                WriteFile(options.outputPath, options.format == OutputFormat::kPng ? png : vectors);
            status != 0) {
            return status;
        }
    }
    if (options.printTrace) {
        for (const std::string& line : trace) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        }
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            Complain("cannot write the trace to standard output");
            return kExitFailure;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        Complain("out of memory");
        return kExitFailure;
    }
}
