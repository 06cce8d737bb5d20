// The animation of the picture, painted frame by frame with the scene painter
// and handed to an encoder.
#pragma once

#include <functional>
#include <string>

#include "animation_frames.h"
#include "byte_sink.h"
#include "ffmpeg_video.h"
#include "plot_geometry.h"
#include "plot_settings.h"

namespace wavemix {

struct AnimationRequest {
    PlotSettings settings;  // the angle is each frame's own
    int width = kPlotWidth;
    int height = kPlotHeight;
    AnimationTiming timing;
    bool opaque = false;  // GIF: every frame whole, none transparent
};

// Told after each step of the work how much of it is done; returning false
// stops the export.
using ExportProgress = std::function<bool(int done, int total)>;

// What an export says when its progress stopped it.
inline constexpr const char* kExportStopped = "stopped";

struct GifSummary {
    int frames = 0;
    int colors = 0;        // distinct colours in the frames
    int mappedColors = 0;  // of those, the ones that share a palette entry
};

// Each writes the whole animation to `sink` and returns true, or returns
// false with `error` set (kExportStopped when `progress` stopped it; empty
// when the sink refused the bytes, whose owner knows why).

// A GIF that loops forever.
bool WriteGifAnimation(const AnimationRequest& request, ByteSink& sink,
                       const ExportProgress& progress, std::string& error,
                       GifSummary* summary = nullptr);
// An H.264 MP4 made by the ffmpeg program; the delay must be at least 1.
// `failure`, if given, receives ffmpeg's failure as values.
bool WriteMp4Animation(const AnimationRequest& request, ByteSink& sink,
                       const ExportProgress& progress, std::string& error,
                       VideoFailure* failure = nullptr);

}  // namespace wavemix
