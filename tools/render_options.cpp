#include "render_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace wavemix {
namespace {

// Each side of --size; the default is the window's plot area.
constexpr SettingRange kSideRange{1, 4096, 0};

enum class ValueKind { kNone, kWhole, kSize, kFile };

// A value as its option's kind reads it.
struct OptionValue {
    int number = 0;
    int width = 0;
    int height = 0;
    std::string_view text;
};

// One command-line option: parsing, its error message and the usage text
// all read this table.
struct Option {
    std::string_view name;
    std::string_view valueName;  // shown in the usage text; empty for a flag
    ValueKind kind;
    std::string_view description;
    SettingRange range;  // kWhole: the value's, with its default; kSize: each side's
    void (*store)(RenderOptions& options, const OptionValue& value);
};

const std::array<Option, 9> kOptions{{
    {"--type", "N", ValueKind::kWhole, "function type", kFunctionTypeRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.functionType = v.number; }},
    {"--terms", "N", ValueKind::kWhole, "number of terms", kTermCountRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.termCount = v.number; }},
    {"--radius", "N", ValueKind::kWhole, "circle radius in pixels", kRadiusRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.radius = v.number; }},
    {"--angle", "DEG", ValueKind::kWhole, "angle in degrees", kAngleRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.angle = v.number; }},
    {"--curve",
     "",
     ValueKind::kNone,
     "draw the whole sum curve, not only up to the angle",
     {},
     [](RenderOptions& o, const OptionValue&) { o.settings.showCurve = true; }},
    {"--size", "WxH", ValueKind::kSize, "picture size in pixels", kSideRange,
     [](RenderOptions& o, const OptionValue& v) {
         o.width = v.width;
         o.height = v.height;
     }},
    {"--trace",
     "",
     ValueKind::kNone,
     "print every drawing operation to standard output, one per line",
     {},
     [](RenderOptions& o, const OptionValue&) { o.printTrace = true; }},
    {"-o",
     "FILE.png",
     ValueKind::kFile,
     "write the picture as a PNG file; - is standard output",
     {},
     [](RenderOptions& o, const OptionValue& v) { o.outputPath = v.text; }},
    {"--help", "", ValueKind::kNone, "print this text", {}, nullptr},  // ends the parsing
}};

const Option* FindOption(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const Option& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string RangeText(SettingRange range) {
    return "a whole number from " + std::to_string(range.minimum) + " to " +
           std::to_string(range.maximum);
}

// What an option's value must be, for its error message.
std::string Expectation(const Option& option) {
    switch (option.kind) {
        case ValueKind::kWhole:
            return RangeText(option.range);
        case ValueKind::kSize:
            return "WIDTHxHEIGHT, each " + RangeText(option.range);
        case ValueKind::kFile:
            return "a file name";
        case ValueKind::kNone:
            break;
    }
    return "nothing";
}

// Decimal digits with an optional minus sign and nothing else: no blanks, no
// plus, no fraction, no exponent. Overflow is malformed, not clamped.
std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> ParseInRange(std::string_view text, SettingRange range) {
    const std::optional<int> value = ParseWhole(text);
    if (!value || !range.Contains(*value)) return std::nullopt;
    return value;
}

// Reads `text` as `option` expects it; nullopt if it is not such a value.
std::optional<OptionValue> ParseValue(const Option& option, std::string_view text) {
    OptionValue value;
    switch (option.kind) {
        case ValueKind::kWhole: {
            const std::optional<int> number = ParseInRange(text, option.range);
            if (!number) return std::nullopt;
            value.number = *number;
            return value;
        }
        case ValueKind::kSize: {
            const std::size_t x = text.find('x');
            if (x == std::string_view::npos) return std::nullopt;
            const std::optional<int> width = ParseInRange(text.substr(0, x), option.range);
            const std::optional<int> height = ParseInRange(text.substr(x + 1), option.range);
            if (!width || !height) return std::nullopt;
            value.width = *width;
            value.height = *height;
            return value;
        }
        case ValueKind::kFile:
            if (text.empty()) return std::nullopt;
            value.text = text;
            return value;
        case ValueKind::kNone:
            break;
    }
    return value;
}

std::string DefaultText(const Option& option) {
    switch (option.kind) {
        case ValueKind::kWhole:
            return " (default " + std::to_string(option.range.start) + ")";
        case ValueKind::kSize:
            return " (default " + std::to_string(kPlotWidth) + "x" + std::to_string(kPlotHeight) +
                   ")";
        case ValueKind::kFile:
        case ValueKind::kNone:
            break;
    }
    return "";
}

ParseResult UsageError(std::string message) {
    ParseResult result;
    result.status = ParseStatus::kUsageError;
    result.error = std::move(message);
    return result;
}

}  // namespace

ParseResult ParseRenderOptions(std::span<const std::string_view> args) {
    ParseResult result;
    RenderOptions& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = FindOption(args[i]);
        if (option == nullptr) {
            return UsageError("unknown option " + Quoted(args[i]) + " (see --help)");
        }
        if (option->name == "--help") {
            result.status = ParseStatus::kHelp;
            return result;
        }
        if (option->kind == ValueKind::kNone) {
            option->store(options, {});
            continue;
        }
        const std::string name(option->name);
        if (i + 1 == args.size()) {
            return UsageError(name + " needs a value: " + Expectation(*option));
        }
        const std::string_view text = args[++i];
        const std::optional<OptionValue> value = ParseValue(*option, text);
        if (!value) {
            return UsageError(name + ": " + Quoted(text) + " is not " + Expectation(*option));
        }
        option->store(options, *value);
    }
    if (!options.printTrace && options.outputPath.empty()) {
        return UsageError("nothing to do: give --trace, -o FILE.png or both (see --help)");
    }
    if (options.printTrace && options.outputPath == "-") {
        return UsageError("--trace and -o - would both write to standard output");
    }
    return result;
}

std::string RenderUsage() {
    std::string usage =
        "Usage: wavemix-render [OPTION]... (--trace | -o FILE.png | both)\n"
        "Paints the wavemix picture for the given settings without a window.\n"
        "\n";
    constexpr std::size_t kDescriptionColumn = 16;
    for (const Option& option : kOptions) {
        std::string line = "  " + std::string(option.name);
        if (!option.valueName.empty()) line += " " + std::string(option.valueName);
        line.resize(std::max(line.size() + 1, kDescriptionColumn), ' ');
        line += option.description;
        if (option.kind == ValueKind::kWhole) line += ", " + RangeText(option.range);
        if (option.kind == ValueKind::kSize) {
            line += ", each side from " + std::to_string(option.range.minimum) + " to " +
                    std::to_string(option.range.maximum);
        }
        usage += line + DefaultText(option) + "\n";
    }
    usage +=
        "\nExit status: 0 on success, 1 if the file cannot be written or memory runs out,\n"
        "2 for a usage error.\n";
    return usage;
}

}  // namespace wavemix
