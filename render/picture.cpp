/*
 * Paints the scene straight onto a surface, or, when a trace is wanted, records it first and
 * replays the recording there.
 */
#include "scene.h"

namespace wavemix {

DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            const GlyphSource& glyphs, OperationTrace* trace) {
    DrawingSurface surface(width, height);
    if (!trace) {
        Painter painter(surface, glyphs);
        PaintScene(painter, settings);
        return surface;
    }
    const Recording recording = RecordPicture(width, height, settings, glyphs);
    // The surface and the trace come from the same recording, so the scene is painted once and the
    // two agree.
    recording.Replay(surface);
    *trace = TraceOf(recording);
    return surface;
}

Recording RecordPicture(int width, int height, const PlotSettings& settings,
                        const GlyphSource& glyphs) {
    Recording recording(width, height);
    Painter painter(recording, glyphs);
    PaintScene(painter, settings);
    return recording;
}

}  // namespace wavemix
