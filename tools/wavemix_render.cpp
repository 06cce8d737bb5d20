// wavemix-render: paints the wavemix picture for settings given on the command
// line, without a display, and writes it as a PNG file, its drawing
// operations as text, or both.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "axes.h"
#include "font_face.h"
#include "output_target.h"
#include "png_encoder.h"
#include "render_options.h"
#include "scene.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Complain(const std::string& message) {
    std::fprintf(stderr, "wavemix-render: %s\n", message.c_str());
}

int Run(int argc, char** argv) {
    using namespace wavemix;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseRenderOptions(args);
    switch (parsed.status) {
        case ParseStatus::kHelp:
            std::fputs(RenderUsage().c_str(), stdout);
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

    OperationTrace trace;
    const DrawingSurface picture = PaintPicture(options.width, options.height, options.settings,
                                                options.printTrace ? &trace : nullptr);

    if (!options.outputPath.empty()) {
        const Encoder png = [&picture](ByteSink& sink, std::string& error) {
            return EncodePng(picture, sink, error);
        };
        std::string error;
        if (!WriteOutput(options.outputPath, png, error)) {
            Complain(error);
            return kExitFailure;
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
