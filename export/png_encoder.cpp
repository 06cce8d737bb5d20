/*
 * Encodes pictures as PNG through libpng, row by row, into a sink. Both public functions supply a
 * row filler and a compression level to EncodeRows, which owns the libpng structures. Any failure
 * inside libpng or the sink runs through OnPngError, which stores the message and jumps back to
 * the setjmp in EncodeRows.
 */
#include "png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace wavemix {
namespace {

struct PngContext {
    ByteSink* sink;
    std::string* message;
};

// libpng requires that this handler does not return, so it ends in the jump.
extern "C" void OnPngError(png_structp png, png_const_charp text) {
    *static_cast<PngContext*>(png_get_error_ptr(png))->message = text;
    png_longjmp(png, 1);
}

// Given so that warnings are dropped; without a handler libpng prints them to stderr.
extern "C" void OnPngWarning(png_structp, png_const_charp) {}

extern "C" void OnPngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    // png_error does not return: a refusal ends the encoding like any other libpng error.
    if (!context->sink->Write(data, length)) png_error(png, "the output refused the bytes");
}

extern "C" void OnPngFlush(png_structp) {}

// `fillRow(y, row)` puts row y's RGB bytes into `row`. Nothing with a
// destructor may be created after setjmp: libpng leaves by longjmp on error.
template <typename FillRow>
bool EncodeRows(int width, int height, int compression, const FillRow& fillRow, ByteSink& sink,
                std::string& error) {
    // Created before setjmp, so the row is still destroyed normally when a jump leads to the
    // return below.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    PngContext context{&sink, &error};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Zero on the direct call, nonzero after a jump from OnPngError. png and info are not changed
    // after this point, so their values are still defined then.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &context, OnPngWrite, OnPngFlush);
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        fillRow(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool EncodePng(const DrawingSurface& surface, ByteSink& sink, std::string& error) {
    const int width = surface.Width();
    // Shifting the word works in either byte order: 0xFF102030 gives 0x10, 0x20, 0x30, and the top
    // byte is dropped.
    const auto fill = [&](int y, png_byte* row) {
        const std::uint32_t* words = surface.Pixels() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<png_byte>(words[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(words[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(words[x]);
        }
    };
    return EncodeRows(width, surface.Height(), Z_DEFAULT_COMPRESSION, fill, sink, error);
}

bool EncodeSmallestPng(int width, int height, std::span<const std::uint8_t> rgb, ByteSink& sink,
                       std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // Reads stride bytes from y * stride, so `rgb` must hold width * 3 * height bytes: 12 for a 2
    // x 2 picture.
    const auto fill = [&](int y, png_byte* row) {
        std::copy_n(rgb.data() + static_cast<std::size_t>(y) * stride, stride, row);
    };
    return EncodeRows(width, height, Z_BEST_COMPRESSION, fill, sink, error);
}

}  // namespace wavemix
