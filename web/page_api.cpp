// What the page calls in the WebAssembly module: the facts the controls are
// built from, the start settings in the address, the picture's pixels at the
// plot's size and at any scale, its operations and font files for the page's
// canvas device, the files the page saves and the tone's samples.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "address_settings.h"
#include "animation_export.h"
#include "auto_repeat.h"
#include "baked_glyph_source.h"
#include "cairo_device.h"
#include "embedded_fonts.h"
#include "memory_sink.h"
#include "operation_words.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "scaled_vector_picture.h"
#include "scene.h"
#include "series_catalog.h"
#include "setting_options.h"
#include "tone.h"
#include "vector_export.h"
#include "window_zoom.h"

namespace wavemix {
namespace {

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            json += ' ';
        } else {
            json += c;
        }
    }
    json += '"';
}

void AppendRange(std::string& json, const char* name, SettingRange range) {
    json += '"';
    json += name;
    json += "\":{\"minimum\":" + std::to_string(range.minimum) +
            ",\"maximum\":" + std::to_string(range.maximum) +
            ",\"start\":" + std::to_string(range.start) + "},";
}

// Hands the GIF's progress to the page's `onGifProgress`, where it set one.
EM_JS(void, ReportGifProgress, (int done, int total), {
    if (Module.onGifProgress) Module.onGifProgress(done, total);
});

MemorySink& GifSink() {
    static MemorySink sink;
    return sink;
}

// The scales of wavemix_paint_scaled: from a picture a quarter of its size
// to one eight times as wide and high.
constexpr double kMinimumScale = 0.25;
constexpr double kMaximumScale = 8;

// The vector device's text: laid out by the baked glyphs, drawn with the
// font files they were baked from, which the module carries inside.
CairoFonts& PageFonts() {
    static CairoFonts fonts(BakedGlyphs(), EmbeddedFontBytes);
    return fonts;
}

// The settings of the picture entry points, or false when one lies outside
// the window's ranges or the curve flag is neither 0 nor 1.
bool ReadSettings(int type, int terms, int radius, int angle, int curve, PlotSettings& settings) {
    settings.functionType = type;
    settings.termCount = terms;
    settings.radius = radius;
    settings.angle = angle;
    settings.showCurve = curve != 0;
    return WithinRanges(settings) && (curve == 0 || curve == 1);
}

struct ScaledPicture {
    ScaledSize size{0, 0};
    std::vector<std::uint8_t> rgba;
};

ScaledPicture& LastScaledPicture() {
    static ScaledPicture picture;
    return picture;
}

std::vector<std::int32_t>& LastOperations() {
    static std::vector<std::int32_t> words;
    return words;
}

std::span<const std::uint8_t>& LastFont() {
    static std::span<const std::uint8_t> bytes;
    return bytes;
}

MemorySink& DocumentSink() {
    static MemorySink sink;
    return sink;
}

// The document that `write` puts in a fresh sink, or null when it failed.
template <typename Write>
const std::uint8_t* Document(const Write& write) {
    MemorySink& sink = DocumentSink();
    sink = MemorySink();
    std::string error;
    if (!write(sink, error)) {
        sink = MemorySink();
        return nullptr;
    }
    return sink.Bytes().data();
}

std::vector<AddressPair>& PendingPairs() {
    static std::vector<AddressPair> pairs;
    return pairs;
}

// The tone the page plays, at the tool's default pitch; none until started.
std::optional<ToneGenerator>& PageTone() {
    static std::optional<ToneGenerator> tone;
    return tone;
}

bool ToneWithinRanges(int type, int terms) {
    return kFunctionTypeRange.Contains(type) && kTermCountRange.Contains(terms);
}

// The most samples one call hands over: a second, far more than the page
// asks for at a time.
constexpr int kMaxToneSamples = kToneSampleRate;

}  // namespace
}  // namespace wavemix

extern "C" {

// The plot's size, the settings' ranges and start values, the series'
// captions, the tone's sample rate and pitch, the animation's tick, the stepping
// button's repeat, the settings' options as the window and the tool take them
// and the page's languages: one JSON object, so that the page states none of
// them itself.
EMSCRIPTEN_KEEPALIVE const char* wavemix_facts() {
    using namespace wavemix;
    static std::string json;
    json = "{\"width\":" + std::to_string(kPlotWidth) +
           ",\"height\":" + std::to_string(kPlotHeight) + ",";
    AppendRange(json, "angle", kAngleRange);
    AppendRange(json, "terms", kTermCountRange);
    AppendRange(json, "radius", kRadiusRange);
    AppendRange(json, "type", kFunctionTypeRange);
    json += "\"toneRate\":" + std::to_string(kToneSampleRate) +
            ",\"tonePitch\":" + std::to_string(kDefaultPitch) + ",";
    json += "\"tickMs\":" + std::to_string(kAnimationTickMs) +
            ",\"firstRepeatMs\":" + std::to_string(AutoRepeat::kFirstDelayMs) +
            ",\"repeatMs\":" + std::to_string(AutoRepeat::kRepeatMs) + ",";
    json += "\"curve\":";
    json += kShowCurveAtStart ? "true" : "false";
    json += ",\"captions\":[";
    for (const Series& series : kSeries) {
        AppendJsonString(json, series.caption);
        json += ',';
    }
    json.back() = ']';
    json += ",\"options\":[";
    for (const SettingOption& option : SettingOptions()) {
        json += "{\"name\":";
        AppendJsonString(json, option.name.substr(2));
        if (!option.valueName.empty()) {
            json += ',';
            AppendRange(json, "range", option.range);
            json.pop_back();
        }
        json += "},";
    }
    json.back() = ']';
    json += ",\"languages\":[";
    for (const std::string_view language : kPageLanguages) {
        AppendJsonString(json, language);
        json += ',';
    }
    json.back() = ']';
    json += '}';
    return json.c_str();
}

// The address's pairs, one call each, then wavemix_read_address. Each text
// comes with its size in bytes, so that a NUL inside is read, not an end.
// 0 when a text is missing or its size negative, and nothing is kept.
EMSCRIPTEN_KEEPALIVE int wavemix_add_address_pair(const char* name, int nameSize, const char* value,
                                                  int valueSize) {
    if (name == nullptr || value == nullptr || nameSize < 0 || valueSize < 0) return 0;
    wavemix::PendingPairs().emplace_back(std::string(name, static_cast<std::size_t>(nameSize)),
                                         std::string(value, static_cast<std::size_t>(valueSize)));
    return 1;
}

// The start settings as JSON, or the reason they were refused; the zoom as
// the window's option writes it.
EMSCRIPTEN_KEEPALIVE const char* wavemix_read_address() {
    using namespace wavemix;
    static std::string json;
    AddressStart start;
    const AddressError error = ReadAddress(PendingPairs(), start);
    PendingPairs().clear();
    const PlotSettings& s = start.settings;
    json = "{\"angle\":" + std::to_string(static_cast<int>(s.angle)) +
           ",\"terms\":" + std::to_string(s.termCount) + ",\"radius\":" + std::to_string(s.radius) +
           ",\"type\":" + std::to_string(s.functionType) +
           ",\"curve\":" + (s.showCurve ? "true" : "false") +
           ",\"simulate\":" + (start.simulate ? "true" : "false") + ",\"zoom\":";
    AppendJsonString(json, start.zoom.fit ? "auto" : ZoomText(start.zoom.quarters));
    json += ",\"lang\":";
    AppendJsonString(json, start.language);
    if (error.kind != AddressError::Kind::kNone) {
        static constexpr const char* kKinds[] = {
            "", "badValue", "badZoom", "badChoice", "repeated", "unknownName", "notAnOption"};
        json += ",\"error\":{\"kind\":\"";
        json += kKinds[static_cast<int>(error.kind)];
        json += "\",\"name\":";
        AppendJsonString(json, NoticeText(error.name));
        json += ",\"value\":";
        AppendJsonString(json, NoticeText(error.value));
        json += ",\"minimum\":" + std::to_string(error.range.minimum) +
                ",\"maximum\":" + std::to_string(error.range.maximum) + ",\"choices\":[";
        for (const std::string_view choice : error.choices) {
            AppendJsonString(json, choice);
            json += ',';
        }
        if (!error.choices.empty()) json.pop_back();
        json += "]}";
    }
    json += '}';
    return json.c_str();
}

// The picture for the settings as RGBA bytes, kPlotWidth × kPlotHeight, in
// memory that stays valid until the next call. Null for settings outside the
// window's ranges or a curve flag other than 0 and 1.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavemix_paint(int type, int terms, int radius, int angle,
                                                       int curve) {
    using namespace wavemix;
    static std::vector<std::uint64_t> rgba;
    PlotSettings settings;
    if (!ReadSettings(type, terms, radius, angle, curve, settings)) return nullptr;
    const DrawingSurface picture = PaintPicture(kPlotWidth, kPlotHeight, settings, BakedGlyphs());
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    // 0xFFRRGGBB to the bytes R, G, B, A: a word 0xFFBBGGRR in WebAssembly's
    // little-endian memory. Two pixels at a time, as every row has an even
    // number of them.
    static_assert(kPlotWidth % 2 == 0);
    rgba.resize(count / 2);
    const std::uint32_t* words = picture.Pixels();
    constexpr std::uint64_t kAlpha = 0xFF000000FF000000u;
    constexpr std::uint64_t kGreen = 0x0000FF000000FF00u;
    constexpr std::uint64_t kLowByte = 0x000000FF000000FFu;
    for (std::size_t i = 0; i < count / 2; ++i) {
        std::uint64_t pair;
        std::memcpy(&pair, words + 2 * i, sizeof pair);
        rgba[i] = kAlpha | (pair & kGreen) | ((pair >> 16) & kLowByte) | ((pair & kLowByte) << 16);
    }
    return reinterpret_cast<const std::uint8_t*>(rgba.data());
}

// The GIF of one turn that wavemix-render writes for these settings with its
// default timing, in memory that stays valid until the next call; its size
// through wavemix_gif_size. Null when it could not be made, or for settings
// outside the window's ranges.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavemix_gif(int type, int terms, int radius, int curve) {
    using namespace wavemix;
    MemorySink& sink = GifSink();
    sink = MemorySink();
    AnimationRequest request;
    request.settings.functionType = type;
    request.settings.termCount = terms;
    request.settings.radius = radius;
    request.settings.showCurve = curve != 0;
    if (!WithinRanges(request.settings) || (curve != 0 && curve != 1)) return nullptr;
    const ExportProgress progress = [](int done, int total) {
        ReportGifProgress(done, total);
        return true;
    };
    std::string error;
    if (!WriteGifAnimation(request, sink, progress, error)) return nullptr;
    return sink.Bytes().data();
}

EMSCRIPTEN_KEEPALIVE int wavemix_gif_size() {
    return static_cast<int>(wavemix::GifSink().Bytes().size());
}

// The tone of the series from its first sample on, as wavemix-render writes
// it at its default pitch. 0, and nothing changed, for a series or term count
// outside the window's ranges.
EMSCRIPTEN_KEEPALIVE int wavemix_tone_start(int type, int terms) {
    using namespace wavemix;
    if (!ToneWithinRanges(type, terms)) return 0;
    PageTone().emplace(ToneSeries{type, terms});
    return 1;
}

// The playing tone fades over to the series, as the window's does. 0 for
// settings outside the ranges or when no tone was started.
EMSCRIPTEN_KEEPALIVE int wavemix_tone_set_series(int type, int terms) {
    using namespace wavemix;
    if (!ToneWithinRanges(type, terms) || !PageTone()) return 0;
    PageTone()->SetSeries({type, terms});
    return 1;
}

// The tone's next `count` samples, in memory that stays valid until the next
// call. Null when no tone was started or `count` is not 1 to a second's worth.
EMSCRIPTEN_KEEPALIVE const std::int16_t* wavemix_tone_generate(int count) {
    using namespace wavemix;
    static std::vector<std::int16_t> samples;
    if (!PageTone() || count < 1 || count > kMaxToneSamples) return nullptr;
    samples.resize(static_cast<std::size_t>(count));
    PageTone()->Generate(samples);
    return samples.data();
}

// The picture for the settings at `scale` device pixels per picture pixel,
// drawn by the vector device as the window draws it at a zoom between whole
// steps: RGBA bytes, opaque, wavemix_scaled_width() × wavemix_scaled_height(),
// each side of the plot times `scale` rounded up, in memory that stays valid
// until the next call. Null for settings outside the window's ranges or a
// scale outside 0.25 to 8.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavemix_paint_scaled(int type, int terms, int radius,
                                                              int angle, int curve, double scale) {
    using namespace wavemix;
    ScaledPicture& picture = LastScaledPicture();
    picture = ScaledPicture();
    PlotSettings settings;
    if (!ReadSettings(type, terms, radius, angle, curve, settings)) return nullptr;
    // Also false for NaN.
    if (!(scale >= kMinimumScale && scale <= kMaximumScale)) return nullptr;
    picture.size = ScaledPictureSize(kPlotWidth, kPlotHeight, scale);
    picture.rgba = OpaqueScaledPicture(settings, kPlotWidth, kPlotHeight, scale, PageFonts());
    return picture.rgba.data();
}

// The picture's operations for the settings, as words that the page's canvas
// device draws (operation_words.h): the scene painted on a recording of the
// plot's size with the baked glyphs, its text's fonts numbered as
// wavemix_font takes them. wavemix_operations_size() words, in memory that
// stays valid until the next call. Null for settings outside the window's
// ranges or a curve flag other than 0 and 1.
EMSCRIPTEN_KEEPALIVE const std::int32_t* wavemix_operations(int type, int terms, int radius,
                                                            int angle, int curve) {
    using namespace wavemix;
    std::vector<std::int32_t>& words = LastOperations();
    words.clear();
    PlotSettings settings;
    if (!ReadSettings(type, terms, radius, angle, curve, settings)) return nullptr;
    const Recording recording = RecordPicture(kPlotWidth, kPlotHeight, settings, BakedGlyphs());
    words = OperationWords(recording, EmbeddedFontNumber);
    return words.data();
}

// The number of words of the last operations; 0 after settings that were
// refused.
EMSCRIPTEN_KEEPALIVE int wavemix_operations_size() {
    return static_cast<int>(wavemix::LastOperations().size());
}

// The TrueType bytes of the font file that the operations' text numbers
// `number`, unpacked, in memory that stays valid for the module's lifetime;
// wavemix_font_size() of them. Null for a number the module does not carry.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavemix_font(int number) {
    using namespace wavemix;
    LastFont() = EmbeddedFontFile(number);
    return LastFont().empty() ? nullptr : LastFont().data();
}

EMSCRIPTEN_KEEPALIVE int wavemix_font_size() {
    return static_cast<int>(wavemix::LastFont().size());
}

// The size of the last scaled picture; 0 after one that was refused.
EMSCRIPTEN_KEEPALIVE int wavemix_scaled_width() {
    return wavemix::LastScaledPicture().size.width;
}
EMSCRIPTEN_KEEPALIVE int wavemix_scaled_height() {
    return wavemix::LastScaledPicture().size.height;
}

// The picture as the SVG (format 0) or PDF (format 1) that wavemix-render
// writes for the settings, in memory that stays valid until the next
// document; its size through wavemix_document_size. Null for settings
// outside the window's ranges or another format.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavemix_vector_picture(int type, int terms, int radius,
                                                                int angle, int curve, int format) {
    using namespace wavemix;
    PlotSettings settings;
    if (!ReadSettings(type, terms, radius, angle, curve, settings) ||
        (format != 0 && format != 1)) {
        DocumentSink() = MemorySink();
        return nullptr;
    }
    const VectorFormat vector = format == 0 ? VectorFormat::kSvg : VectorFormat::kPdf;
    return Document([&](ByteSink& sink, std::string& error) {
        return WriteVectorPicture(settings, kPlotWidth, kPlotHeight, vector, sink, error,
                                  PageFonts());
    });
}

// The worksheet PDF of one series at `angle`, as wavemix-render writes it:
// the page's titles in its language are the texts of the window's worksheet
// (page, subtitle, panel, the note under a series with a limit and under one
// without, the decimal separator), UTF-8. Null for a series or angle outside
// the window's ranges or a missing text; memory and size as for
// wavemix_vector_picture.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavemix_sheet(int type, int angle, const char* page,
                                                       const char* subtitle, const char* panel,
                                                       const char* limit, const char* noLimit,
                                                       const char* decimalSeparator) {
    using namespace wavemix;
    SheetRequest request;
    request.series = {type};
    request.angle = angle;
    const char* const texts[] = {page, subtitle, panel, limit, noLimit, decimalSeparator};
    const bool hasTexts = std::all_of(std::begin(texts), std::end(texts),
                                      [](const char* text) { return text != nullptr; });
    if (!kFunctionTypeRange.Contains(type) || !kAngleRange.Contains(angle) || !hasTexts) {
        DocumentSink() = MemorySink();
        return nullptr;
    }
    request.titles = {page, subtitle, panel, limit, noLimit, decimalSeparator};
    return Document([&](ByteSink& sink, std::string& error) {
        return WriteSheet(request, VectorFormat::kPdf, sink, error, PageFonts());
    });
}

EMSCRIPTEN_KEEPALIVE int wavemix_document_size() {
    return static_cast<int>(wavemix::DocumentSink().Bytes().size());
}

}  // extern "C"
