/*
 * Encodes frames as palette indices with giflib, whose output comes back through Write into the
 * sink. Start comes first, then AddFrame for each frame in display order, then Finish. Pixels
 * equal to the previous frame's get the transparent index, so the picture already shown remains
 * visible there. Check turns giflib's results into true or false and words the error.
 */
#include "gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>

namespace wavemix {
namespace {

// The NETSCAPE2.0 application block with a loop count of 0: forever.
int PutEndlessLoop(GifFileType* gif) {
    // Spelled out letter by letter, the name has no terminating zero, so sizeof gives the 11 bytes
    // this block needs. In the second block, 1 is the sub-block's id and the two zeros are the
    // 16-bit loop count.
    static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoopForever[] = {1, 0, 0};
    int status = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    if (status == GIF_OK) status = EGifPutExtensionBlock(gif, sizeof kName, kName);
    if (status == GIF_OK) status = EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever);
    if (status == GIF_OK) status = EGifPutExtensionTrailer(gif);
    return status;
}

}  // namespace

// The transparent index is the first one after the palette: 40 colours take 0 to 39 and leave 40
// for it. The palette and the sink are held by reference and must outlive the encoder.
GifEncoder::GifEncoder(int width, int height, const Palette& palette, ByteSink& sink)
    : width_(width),
      height_(height),
      palette_(palette),
      sink_(sink),
      transparentIndex_(palette.Entries().size() <= kMaxColorsWithTransparency
                            ? static_cast<int>(palette.Entries().size())
                            : kNoTransparency) {}

// The handle is still set here when Finish never ran, as after a failure; closing it frees
// giflib's state and may still write to the sink.
GifEncoder::~GifEncoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

// giflib calls this with the `this` pointer given to EGifOpen as UserData. Returning 0 instead of
// the length makes giflib report a write error, and sinkRefused_ then keeps Check from wording it
// as an encoder error.
int GifEncoder::Write(GifFileType* gif, const unsigned char* bytes, int length) {
    auto* self = static_cast<GifEncoder*>(gif->UserData);
    if (self->sink_.Write(bytes, static_cast<std::size_t>(length))) return length;
    self->sinkRefused_ = true;
    return 0;
}

bool GifEncoder::Check(int status, int errorCode) {
    if (status == GIF_OK) return true;
    if (!sinkRefused_) {
        const char* text = GifErrorString(errorCode);
        error_ = std::string("GIF encoder: ") + (text ? text : "unknown error");
    }
    return false;
}

bool GifEncoder::Start() {
    int error = 0;
    gif_ = EGifOpen(this, &GifEncoder::Write, &error);
    if (gif_ == nullptr) return Check(GIF_ERROR, error);
    // True selects GIF89a, the version that defines the extension blocks used for looping, delay
    // and transparency.
    EGifSetGifVersion(gif_, true);

    // A colour table has a power of two entries, the free index included.
    const int colors = static_cast<int>(palette_.Entries().size());
    // With 40 colours and a free index, `used` is 41 and the table gets 64 entries; 2 is the
    // smallest table that GIF allows.
    const int used = transparentIndex_ == kNoTransparency ? colors : colors + 1;
    const int size = std::max(2, static_cast<int>(std::bit_ceil(static_cast<unsigned>(used))));
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (map == nullptr) return Check(GIF_ERROR, E_GIF_ERR_NOT_ENOUGH_MEM);
    for (int i = 0; i < colors; ++i) {
        const std::uint32_t rgb = palette_.Entries()[i];
        map->Colors[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                          static_cast<GifByteType>(rgb)};
    }
    // giflib keeps its own copy of the map, so this one is freed before the status is checked, on
    // success and failure alike.
    const int status = EGifPutScreenDesc(gif_, width_, height_, 8, 0, map);
    GifFreeMapObject(map);
    return Check(status, gif_->Error) && Check(PutEndlessLoop(gif_), gif_->Error);
}

bool GifEncoder::AddFrame(const DrawingSurface& frame, const DrawingSurface* previous, int delay) {
    // A full palette leaves no index for transparency: the frame goes whole.
    if (transparentIndex_ == kNoTransparency) previous = nullptr;
    PixelRect area{0, 0, width_, height_};
    if (previous != nullptr) {
        area = ChangedArea(*previous, frame);
        // A frame must hold at least one pixel; an unchanged one is transparent.
        if (area.Empty()) area = {0, 0, 1, 1};
    }
    GraphicsControlBlock control{};
    // Each frame stays on screen when the next is drawn; otherwise transparent pixels would not
    // show the earlier picture.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = previous != nullptr ? transparentIndex_ : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it must go out before the image
    // descriptor.
    if (!Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension),
               gif_->Error) ||
        !Check(EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false, nullptr),
               gif_->Error)) {
        return false;
    }

    indices_.resize(static_cast<std::size_t>(area.width) * area.height);
    std::uint8_t* out = indices_.data();
    for (int y = area.top; y < area.top + area.height; ++y) {
        // The offset counts in whole frame rows, not area rows: at width 800, y = 2 and left = 5
        // it is 1605.
        const std::size_t row = static_cast<std::size_t>(y) * width_ + area.left;
        const std::uint32_t* now = frame.Pixels() + row;
        if (previous == nullptr) {
            for (int x = 0; x < area.width; ++x) *out++ = palette_.IndexOf(now[x]);
            continue;
        }
        const std::uint32_t* before = previous->Pixels() + row;
        for (int x = 0; x < area.width; ++x) {
            *out++ = now[x] == before[x] ? static_cast<std::uint8_t>(transparentIndex_)
                                         : palette_.IndexOf(now[x]);
        }
    }
    // All rows go out in one call, because giflib counts pixels and does not require one call per
    // row.
    return Check(EGifPutLine(gif_, indices_.data(), static_cast<int>(indices_.size())),
                 gif_->Error);
}

bool GifEncoder::Finish() {
    int error = 0;
    // The handle is gone after the close, so the error comes through a variable, and clearing gif_
    // keeps the destructor from closing it again.
    const int status = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    return Check(status, error);
}

}  // namespace wavemix
