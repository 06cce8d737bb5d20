/*
 * Ties each output format to the functions that write it. Small adapters give the encoders the
 * signatures of the writer types, and one constant table holds them by format and product. The
 * lookups return references or pointers into that table, which stay valid for the whole run.
 */
#include "output_formats.h"

#include <algorithm>
#include <cctype>

#include "png_encoder.h"
#include "scene.h"
#include "wav_encoder.h"

namespace wavemix {
namespace {

bool PngPicture(const PictureRequest& request, ByteSink& sink, std::string& error) {
    return EncodePng(PaintPicture(request.width, request.height, request.settings), sink, error);
}

// The vector format is a template argument because a PictureWriter is a plain function pointer
// with no room for it; each instantiation is a function of its own that fits in a row.
template <VectorFormat kVector>
bool VectorPicture(const PictureRequest& request, ByteSink& sink, std::string& error) {
    return WriteVectorPicture(request.settings, request.width, request.height, kVector, sink,
                              error);
}

template <VectorFormat kVector>
bool VectorSheet(const SheetRequest& request, ByteSink& sink, std::string& error) {
    return WriteSheet(request, kVector, sink, error);
}

// The unnamed last parameter is there only to match AnimationWriter; no ffmpeg runs for a GIF, so
// nothing is stored in it.
bool GifAnimation(const AnimationRequest& request, ByteSink& sink, const ExportProgress& progress,
                  std::string& error, VideoFailure*) {
    return WriteGifAnimation(request, sink, progress, error);
}

bool WavTone(const ToneRequest& request, ByteSink& sink, const ExportProgress& progress,
             std::string& error) {
    return EncodeToneWav(request.series, request.pitch, request.sampleCount, sink, progress, error);
}

// The last four columns are the picture, animation, sheet and sound writers, in that order.
// WriteMp4Animation already has the right signature and needs no adapter.
constexpr FormatInfo kFormats[] = {
    {OutputFormat::kPng, "png", FormatKind::kStill, false, PngPicture, nullptr, nullptr, nullptr},
    {OutputFormat::kGif, "gif", FormatKind::kAnimation, false, nullptr, GifAnimation, nullptr,
     nullptr},
    {OutputFormat::kMp4, "mp4", FormatKind::kAnimation, false, nullptr, WriteMp4Animation, nullptr,
     nullptr},
    {OutputFormat::kSvg, "svg", FormatKind::kDocument, false, VectorPicture<VectorFormat::kSvg>,
     nullptr, VectorSheet<VectorFormat::kSvg>, nullptr},
    {OutputFormat::kPdf, "pdf", FormatKind::kDocument, true, VectorPicture<VectorFormat::kPdf>,
     nullptr, VectorSheet<VectorFormat::kPdf>, nullptr},
    {OutputFormat::kWav, "wav", FormatKind::kSound, false, nullptr, nullptr, nullptr, WavTone},
};

}  // namespace

std::span<const FormatInfo> OutputFormats() {
    return kFormats;
}

// The search result is dereferenced without a test for the end, so every OutputFormat value must
// have a row in kFormats.
const FormatInfo& FormatOf(OutputFormat format) {
    return *std::find_if(std::begin(kFormats), std::end(kFormats),
                         [format](const FormatInfo& info) { return info.format == format; });
}

const FormatInfo* FindFormat(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const FormatInfo& info : kFormats) {
        if (info.name == lower) return &info;
    }
    return nullptr;
}

std::string_view Extension(std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "out/a.tar.gz" yields "gz", while "out/.gif" yields nothing because its dot comes first.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

}  // namespace wavemix
