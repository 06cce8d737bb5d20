// What the page calls in the WebAssembly module: the facts the controls are
// built from, the start settings in the address, the picture's pixels and
// the tone's samples.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "address_settings.h"
#include "animation_export.h"
#include "auto_repeat.h"
#include "baked_glyph_source.h"
#include "memory_sink.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "scene.h"
#include "series_catalog.h"
#include "setting_options.h"
#include "tone.h"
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
    settings.functionType = type;
    settings.termCount = terms;
    settings.radius = radius;
    settings.angle = angle;
    settings.showCurve = curve != 0;
    if (!WithinRanges(settings) || (curve != 0 && curve != 1)) return nullptr;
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

}  // extern "C"
