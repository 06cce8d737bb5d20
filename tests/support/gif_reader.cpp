/*
 * Decodes a GIF held in memory and replays it, keeping a copy of the canvas as it stands after
 * each frame. giflib pulls the bytes through a read callback, and the whole file is decoded before
 * the first frame is drawn. One canvas is shared by the frames and not cleared between them, so
 * their order matters. A decoding failure returns early, with the error text set and no frames.
 */
#include "gif_reader.h"

#include <gif_lib.h>

#include <cstring>

namespace wavemix::test {
namespace {

// The read position that giflib carries in UserData. The bytes are borrowed, so they must outlive
// the open GIF.
struct MemoryInput {
    const std::vector<std::uint8_t>* bytes;
    std::size_t offset = 0;
};

// Returns fewer bytes than asked at the end of the data, which giflib takes as a failed read. The
// offset never passes the size, so the subtraction cannot wrap.
int ReadMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t left = input->bytes->size() - input->offset;
    const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(length));
    std::memcpy(out, input->bytes->data() + input->offset, n);
    input->offset += n;
    return static_cast<int>(n);
}

// The loop count sits in the block after the name, so neighbouring blocks are tested in pairs. Its
// bytes are a 1 and a little-endian 16-bit count: 1, 0, 0 loops for ever, while 1, 5, 0 does not
// match.
bool IsEndlessLoop(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = image.ExtensionBlocks[i];
        const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
            data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

PlayedGif PlayGif(const std::vector<std::uint8_t>& bytes) {
    PlayedGif played;
    MemoryInput input{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadMemory, &error);
    if (gif == nullptr) {
        played.error = GifErrorString(error);
        return played;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // Read before the close, which frees gif.
        played.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        return played;
    }
    played.width = gif->SWidth;
    played.height = gif->SHeight;
    const ColorMapObject* global = gif->SColorMap;
    played.colorTableSize = global ? global->ColorCount : 0;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(played.width) * played.height,
                                      0xFF000000u);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        if (IsEndlessLoop(image)) played.loopsForever = true;
        GraphicsControlBlock control{};
        // A frame without a graphics control block leaves this struct as it is. The zero from the
        // initialiser would then make colour index 0 transparent.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const GifImageDesc& d = image.ImageDesc;
        // A frame's own colour table takes precedence over the shared one.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : global;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == control.TransparentColor) continue;
                const int sx = d.Left + x;
                const int sy = d.Top + y;
                // Frames may reach past the canvas, and an index may lie beyond its table; such
                // pixels are skipped.
                if (sx >= played.width || sy >= played.height || !map || index >= map->ColorCount) {
                    continue;
                }
                const GifColorType c = map->Colors[index];
                screen[static_cast<std::size_t>(sy) * played.width + sx] =
                    0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
            }
        }
        played.frames.push_back({d.Left, d.Top, d.Width, d.Height, control.DelayTime,
                                 control.TransparentColor != NO_TRANSPARENT_COLOR, screen});
    }
    DGifCloseFile(gif, nullptr);
    return played;
}

}  // namespace wavemix::test
