// Command-line options of wavemix-render.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "animation_frames.h"
#include "output_formats.h"
#include "plot_geometry.h"
#include "plot_settings.h"

namespace wavemix {

struct RenderOptions {
    // The window's start settings and plot size.
    PlotSettings settings;
    int width = kPlotWidth;
    int height = kPlotHeight;
    bool printTrace = false;
    std::string outputPath;  // empty: no picture; "-": standard output
    // What -o writes: the name's extension says it, or --format, or it is PNG.
    OutputFormat format = OutputFormat::kPng;
    // For an animation: its frames, and GIF frames all whole.
    AnimationTiming timing;
    bool opaque = false;
    // The convergence worksheet instead of one picture: of every series, or
    // of settings.functionType alone when --type is given.
    bool sheet = false;
    bool sheetAllSeries = true;
    // For a tone: its length and its fundamental.
    double seconds = kToneSecondsRange.start;
    double pitch = kPitchRange.start;
};

enum class ParseStatus { kRun, kHelp, kVersion, kUsageError };

struct ParseResult {
    ParseStatus status = ParseStatus::kRun;
    RenderOptions options;
    std::string error;  // one line without the program name, for kUsageError
};

// Reads the arguments after the program name. Every value must lie in its
// range, and no option may be given twice.
ParseResult ParseRenderOptions(std::span<const std::string_view> args);

// The usage text printed by --help, within 80 columns.
std::string RenderUsage();

}  // namespace wavemix
