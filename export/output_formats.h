// Every format the programs write, in one table: its name, which is also its
// file name extension, what it holds, and how each product is written in it.
// The command-line tool's options and help and the window's menu and save
// dialogs all read this table; a new format is a row, its writer, and its
// name in the window's save dialogs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "animation_export.h"
#include "byte_sink.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "tone.h"
#include "vector_export.h"

namespace wavemix {

enum class OutputFormat { kPng, kGif, kMp4, kSvg, kPdf, kWav };

// What a format holds.
enum class FormatKind {
    kStill,      // one raster picture
    kAnimation,  // the turning pointers, frame by frame
    kDocument,   // vectors: the picture, or pages such as the worksheet
    kSound,      // the partial sum as a tone
};

// One picture of the plot at `settings`, `width` x `height` pixels.
struct PictureRequest {
    PlotSettings settings;
    int width = kPlotWidth;
    int height = kPlotHeight;
};

// The series' tone: `sampleCount` samples at `pitch` hertz.
struct ToneRequest {
    ToneSeries series;
    double pitch = kDefaultPitch;
    long sampleCount = 0;
};

// Each writer writes the whole file to `sink` and returns true, or returns
// false with `error` set (empty when the sink refused the bytes).
using PictureWriter = bool (*)(const PictureRequest& request, ByteSink& sink, std::string& error);
// `video`, if given, receives an ffmpeg failure as values.
using AnimationWriter = bool (*)(const AnimationRequest& request, ByteSink& sink,
                                 const ExportProgress& progress, std::string& error,
                                 VideoFailure* video);
using SheetWriter = bool (*)(const SheetRequest& request, ByteSink& sink, std::string& error);
using SoundWriter = bool (*)(const ToneRequest& request, ByteSink& sink,
                             const ExportProgress& progress, std::string& error);

struct FormatInfo {
    OutputFormat format;
    std::string_view name;  // lowercase; as typed after --format and as the extension
    FormatKind kind;
    bool severalPages;  // a document of more than one page
    // The products it can hold; null where it holds none of that kind.
    PictureWriter picture;
    AnimationWriter animation;
    SheetWriter sheet;
    SoundWriter sound;
};

std::span<const FormatInfo> OutputFormats();
const FormatInfo& FormatOf(OutputFormat format);
// The format of a name as typed, in any case; null for none.
const FormatInfo* FindFormat(std::string_view name);

// The extension of a path's last part, without the dot; empty for none, and
// for a name that only starts with a dot.
std::string_view Extension(std::string_view path);

}  // namespace wavemix
