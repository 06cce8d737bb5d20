/*
 * Makes an animated GIF in two passes over the same request. The first collects a colour census of
 * the areas to be stored, the palette is built from it, and the second hands the frames to the
 * encoder. The passes must agree on which pixels are stored, since the encoder looks its colours
 * up in that palette. Both report to one progress callback, which can end either pass.
 */
#include <functional>
#include <vector>

#include "animation_export.h"
#include "frame_sequence.h"
#include "gif_encoder.h"
#include "palette.h"

namespace wavemix {
namespace {

std::vector<std::uint32_t> DrawingColorsAsRgb() {
    std::vector<std::uint32_t> rgb;
    for (Color color : SceneDrawingColors()) rgb.push_back(ToPixel(color) & 0xFFFFFFu);
    return rgb;
}

// The colours that the GIF stores: frame 0 whole, then each changed area.
ColorCensus CountColors(const AnimationRequest& request, int frames,
                        const std::function<bool(int)>& step) {
    ColorCensus census;
    FrameSequence sequence(request);
    for (int i = 0; i < frames; ++i) {
        sequence.PaintNext([&](const DrawingSurface& frame, const DrawingSurface* previous) {
            // This choice has to cover what GifEncoder::AddFrame looks up, or a stored colour
            // could be absent from the census. Identical frames give an area of height 0 and add
            // nothing, which suits the encoder's single transparent pixel.
            const PixelRect area = previous == nullptr || request.opaque
                                       ? PixelRect{0, 0, frame.Width(), frame.Height()}
                                       : ChangedArea(*previous, frame);
            for (int y = area.top; y < area.top + area.height; ++y) {
                census.Add(frame.Pixels() + static_cast<std::size_t>(y) * frame.Width() + area.left,
                           area.width);
            }
            return true;
        });
        // Stopping leaves the census incomplete; the caller sees that through `stopped` and gives
        // up before building a palette from it.
        if (!step(i + 1)) break;
    }
    return census;
}

}  // namespace

bool WriteGifAnimation(const AnimationRequest& request, ByteSink& sink,
                       const ExportProgress& progress, std::string& error, GifSummary* summary) {
    // The palette must be known before the first frame is written, so the
    // frames are painted twice: first to count their colours, then to encode
    // them. Painting costs far less than keeping every frame.
    const int frames = FrameSequence(request).Count();
    bool stopped = false;
    // One scale spans both passes: with 50 frames the first reports 1 to 50 and the second 51 to
    // 100, out of 100. Without a callback nothing stops the export.
    const auto step = [&](int done) {
        stopped = progress && !progress(done, 2 * frames);
        return !stopped;
    };
    const ColorCensus census = CountColors(request, frames, step);
    if (stopped) {
        error = kExportStopped;
        return false;
    }

    const int capacity = request.opaque ? 256 : GifEncoder::kMaxColorsWithTransparency;
    const Palette palette(census, DrawingColorsAsRgb(), capacity);
    GifEncoder encoder(request.width, request.height, palette, sink);
    bool ok = encoder.Start();
    // A FrameSequence only moves forward, so the second pass needs a new one to begin at the first
    // frame again.
    FrameSequence sequence(request);
    for (int i = 0; ok && i < frames; ++i) {
        ok = sequence.PaintNext([&](const DrawingSurface& frame, const DrawingSurface* previous) {
            return encoder.AddFrame(frame, request.opaque ? nullptr : previous,
                                    request.timing.delay);
        });
        if (ok && !step(frames + i + 1)) {
            error = kExportStopped;
            return false;
        }
    }
    // The trailer is written only after every frame went in. The copied error is empty when the
    // sink refused the bytes.
    if (!ok || !encoder.Finish()) {
        error = encoder.Error();
        return false;
    }
    if (summary) {
        *summary = {frames, static_cast<int>(census.Colors().size()), palette.MappedColors()};
    }
    return true;
}

}  // namespace wavemix
