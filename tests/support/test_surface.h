// Painters for tests, with the build's glyphs (FreeType's, or the baked
// ones in the browser, which give the same pixels): on a raster, for tests
// that look at pixels, and on a recording, for tests that read the operations.
#pragma once

#include <cstddef>

#include "drawing_surface.h"
#include "painter.h"
#include "recording.h"
#ifdef __EMSCRIPTEN__
#include "baked_glyph_source.h"
#else
#include "freetype_glyph_source.h"
#endif

namespace wavemix::test {

inline const GlyphSource& TestGlyphs() {
#ifdef __EMSCRIPTEN__
    return BakedGlyphs();
#else
    return FreeTypeGlyphs();
#endif
}

template <class Target>
class PainterOn : public Target, public Painter {
  public:
    // The target, the first base, is whole by the time the painter is made.
    PainterOn(int width, int height)
        : Target(width, height), Painter(static_cast<Target&>(*this), TestGlyphs()) {}
    PainterOn(const PainterOn&) = delete;
    PainterOn& operator=(const PainterOn&) = delete;

    using Target::Height;
    using Target::Width;
};

class TestSurface : public PainterOn<DrawingSurface> {
  public:
    using Painter::Draw;
    using PainterOn::PainterOn;
    void Draw(int x, int y, const DrawingSurface& source) { Painter::Draw(x, y, source.View()); }
};

class TestRecording : public PainterOn<Recording> {
  public:
    using PainterOn::PainterOn;

    // Where the trace of the operations to come starts.
    std::size_t Mark() const { return Operations().size(); }
    // The operations from `mark` on, as trace lines.
    OperationTrace TraceSince(std::size_t mark) const {
        OperationTrace trace;
        for (std::size_t i = mark; i < Operations().size(); ++i) {
            trace.push_back(TraceLine(Operations()[i].operation));
        }
        return trace;
    }
};

}  // namespace wavemix::test
