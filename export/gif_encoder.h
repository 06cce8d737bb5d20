// An animated GIF that loops forever, fed one frame at a time.
#pragma once

#include <string>
#include <vector>

#include "byte_sink.h"
#include "changed_area.h"
#include "drawing_surface.h"
#include "palette.h"

struct GifFileType;

namespace wavemix {

class GifEncoder {
  public:
    // One index beyond the palette's entries stays free for transparency, so
    // a palette for frames with unchanged pixels may hold 255 entries.
    static constexpr int kMaxColorsWithTransparency = 255;

    // Every colour of the frames must be one the palette's census saw.
    GifEncoder(int width, int height, const Palette& palette, ByteSink& sink);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Each step returns false on failure, with Error() set unless the sink
    // refused the bytes (its owner knows why). Nothing follows a failure.

    // Writes the header, the colour table and the loop block.
    bool Start();
    // Stores `frame` for `delay` hundredths of a second. With `previous`, the
    // frame shown before it, only the changed area is stored and its
    // unchanged pixels are transparent; without, the whole frame, opaque.
    bool AddFrame(const DrawingSurface& frame, const DrawingSurface* previous, int delay);
    // Writes the trailer.
    bool Finish();

    const std::string& Error() const { return error_; }

  private:
    static constexpr int kNoTransparency = -1;

    static int Write(GifFileType* gif, const unsigned char* bytes, int length);
    bool Check(int status, int errorCode);

    int width_;
    int height_;
    const Palette& palette_;
    ByteSink& sink_;
    bool sinkRefused_ = false;
    std::string error_;
    GifFileType* gif_ = nullptr;
    int transparentIndex_;
    std::vector<std::uint8_t> indices_;
};

}  // namespace wavemix
