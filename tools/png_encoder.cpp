/*
 * Encodes a surface as an RGB PNG with libpng and hands the bytes to a ByteSink as they are
 * produced. One PngContext on EncodePng's stack serves the callbacks: OnPngWrite finds the sink in
 * it, OnPngError the message. A failed write becomes a libpng error, which jumps back to the
 * setjmp in EncodePng, where the structs are freed.
 */
#include "png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

namespace wavemix {
namespace {

struct PngContext {
    ByteSink* sink;
    std::string* message;
};

extern "C" void OnPngError(png_structp png, png_const_charp text) {
    *static_cast<PngContext*>(png_get_error_ptr(png))->message = text;
    // libpng requires that an error handler does not return, so this jumps to the setjmp in
    // EncodePng, with the text already copied into the caller's string.
    png_longjmp(png, 1);
}

extern "C" void OnPngWarning(png_structp, png_const_charp) {}

extern "C" void OnPngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    if (!context->sink->Write(data, length)) png_error(png, "the output refused the bytes");
}

extern "C" void OnPngFlush(png_structp) {}

}  // namespace

// 8-bit RGB rows from the surface's 0xFFRRGGBB words. Nothing with a
// destructor may be created after setjmp: libpng leaves by longjmp on error.
bool EncodePng(const DrawingSurface& surface, ByteSink& sink, std::string& error) {
    const int width = surface.Width();
    const int height = surface.Height();
    // Made before setjmp, so that its destructor runs on the return after an error as well.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    PngContext context{&sink, &error};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnPngError, OnPngWarning);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &context, OnPngWrite, OnPngFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::uint32_t* pixels = surface.Pixels();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* words = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t word = words[x];
            // The casts keep the low byte: 0xFF336699 gives 0x33, 0x66, 0x99, and the top byte is
            // dropped.
            row[3 * x] = static_cast<png_byte>(word >> 16);
            row[3 * x + 1] = static_cast<png_byte>(word >> 8);
            row[3 * x + 2] = static_cast<png_byte>(word);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace wavemix
