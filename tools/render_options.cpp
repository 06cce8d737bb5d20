#include "render_options.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "help_entry.h"

namespace wavemix {
namespace {

constexpr int kNoFixedDefault = -1;

// Each side of --size; the default is the window's plot area.
constexpr SettingRange kSideRange{1, 4096, 0};

enum class ValueKind { kNone, kWhole, kSize, kFile, kFormat };

struct FormatName {
    std::string_view name;  // also the file name extension
    OutputFormat format;
};
constexpr FormatName kFormats[] = {{"png", OutputFormat::kPng},
                                   {"gif", OutputFormat::kGif},
                                   {"mp4", OutputFormat::kMp4},
                                   {"svg", OutputFormat::kSvg},
                                   {"pdf", OutputFormat::kPdf}};

// The format of a name as typed after --format or as a file name's extension.
const FormatName* FindFormat(std::string_view name) {
    for (const FormatName& known : kFormats) {
        if (known.name == name) return &known;
    }
    return nullptr;
}

// "png, gif, mp4, svg or pdf"
std::string FormatNames() {
    std::string names;
    for (const FormatName& known : kFormats) {
        if (!names.empty()) names += &known == std::end(kFormats) - 1 ? " or " : ", ";
        names += known.name;
    }
    return names;
}

bool IsAnimation(OutputFormat format) {
    return format == OutputFormat::kGif || format == OutputFormat::kMp4;
}

bool IsVector(OutputFormat format) {
    return format == OutputFormat::kSvg || format == OutputFormat::kPdf;
}

// A value as its option's kind reads it.
struct OptionValue {
    int number = 0;
    int width = 0;
    int height = 0;
    std::string_view text;
    OutputFormat format = OutputFormat::kPng;
};

// One command-line option: parsing, its error message and the usage text
// all read this table.
struct Option {
    std::string_view name;
    std::string_view valueName;  // shown in the usage text; empty for a flag
    ValueKind kind;
    std::string_view description;
    // kWhole: the value's, with its default (kNoFixedDefault: none to show);
    // kSize: each side's.
    SettingRange range;
    void (*store)(RenderOptions& options, const OptionValue& value);
    bool animationOnly = false;
};

constexpr SettingRange kNoRange{};

const Option kOptions[] = {
    {"--type", "N", ValueKind::kWhole, "function type", kFunctionTypeRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.functionType = v.number; }},
    {"--terms", "N", ValueKind::kWhole, "number of terms", kTermCountRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.termCount = v.number; }},
    {"--radius", "N", ValueKind::kWhole, "circle radius in pixels", kRadiusRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.radius = v.number; }},
    {"--angle", "DEG", ValueKind::kWhole, "angle in degrees", kAngleRange,
     [](RenderOptions& o, const OptionValue& v) { o.settings.angle = v.number; }},
    {"--curve", "", ValueKind::kNone, "draw the whole sum curve, not only up to the angle",
     kNoRange, [](RenderOptions& o, const OptionValue&) { o.settings.showCurve = true; }},
    {"--size", "WxH", ValueKind::kSize, "picture size in pixels", kSideRange,
     [](RenderOptions& o, const OptionValue& v) {
         o.width = v.width;
         o.height = v.height;
     }},
    {"--sheet", "", ValueKind::kNone,
     "write the worksheet of n = 2 to 16 (.pdf; .svg with --type), a page per series", kNoRange,
     [](RenderOptions& o, const OptionValue&) { o.sheet = true; }},
    {"--trace", "", ValueKind::kNone,
     "print every drawing operation to standard output, one per line", kNoRange,
     [](RenderOptions& o, const OptionValue&) { o.printTrace = true; }},
    {"-o", "FILE", ValueKind::kFile,
     "write the picture (.png, .svg, .pdf) or an animation (.gif, .mp4); - is standard output",
     kNoRange, [](RenderOptions& o, const OptionValue& v) { o.outputPath = v.text; }},
    {"--format", "FORMAT", ValueKind::kFormat,
     "png, gif, mp4, svg or pdf, for a name that does not end in one (such as -)", kNoRange,
     [](RenderOptions& o, const OptionValue& v) { o.format = v.format; }},
    {"--from", "DEG", ValueKind::kWhole, "animation: angle of the first frame", kAngleRange,
     [](RenderOptions& o, const OptionValue& v) { o.timing.first = v.number; }, true},
    {"--to", "DEG", ValueKind::kWhole, "animation: angle of the last frame",
     SettingRange{kAngleRange.minimum, kAngleRange.maximum, kNoFixedDefault},
     [](RenderOptions& o, const OptionValue& v) { o.timing.last = v.number; }, true},
    {"--step", "DEG", ValueKind::kWhole, "animation: degrees from one frame to the next",
     kStepRange, [](RenderOptions& o, const OptionValue& v) { o.timing.step = v.number; }, true},
    {"--delay", "N", ValueKind::kWhole, "animation: hundredths of a second per frame", kDelayRange,
     [](RenderOptions& o, const OptionValue& v) { o.timing.delay = v.number; }, true},
    {"--opaque", "", ValueKind::kNone,
     "GIF: every frame whole and opaque, for programs that mishandle transparency", kNoRange,
     [](RenderOptions& o, const OptionValue&) { o.opaque = true; }, true},
    {"--help", "", ValueKind::kNone, "print this text", kNoRange, nullptr},  // ends the parsing
    {"--version", "", ValueKind::kNone, "print the program's name, version and licence", kNoRange,
     nullptr},  // ends the parsing
};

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
        case ValueKind::kFormat:
            return FormatNames();
        case ValueKind::kNone:
            break;
    }
    return "nothing";
}

// Reads `text` as `option` expects it; nullopt if it is not such a value.
std::optional<OptionValue> ParseValue(const Option& option, std::string_view text) {
    OptionValue value;
    switch (option.kind) {
        case ValueKind::kWhole: {
            const std::optional<int> number = ParseSetting(text, option.range);
            if (!number) return std::nullopt;
            value.number = *number;
            return value;
        }
        case ValueKind::kSize: {
            const std::size_t x = text.find('x');
            if (x == std::string_view::npos) return std::nullopt;
            const std::optional<int> width = ParseSetting(text.substr(0, x), option.range);
            const std::optional<int> height = ParseSetting(text.substr(x + 1), option.range);
            if (!width || !height) return std::nullopt;
            value.width = *width;
            value.height = *height;
            return value;
        }
        case ValueKind::kFile:
            if (text.empty()) return std::nullopt;
            value.text = text;
            return value;
        case ValueKind::kFormat: {
            const FormatName* known = FindFormat(text);
            if (known == nullptr) return std::nullopt;
            value.format = known->format;
            return value;
        }
        case ValueKind::kNone:
            break;
    }
    return value;
}

std::string DefaultText(const Option& option) {
    switch (option.kind) {
        case ValueKind::kWhole:
            if (option.range.start == kNoFixedDefault) return " (default: a closed loop)";
            return " (default " + std::to_string(option.range.start) + ")";
        case ValueKind::kSize:
            return " (default " + std::to_string(kPlotWidth) + "x" + std::to_string(kPlotHeight) +
                   ")";
        case ValueKind::kFile:
        case ValueKind::kFormat:
        case ValueKind::kNone:
            break;
    }
    return "";
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The extension of the file name's last part, without the dot; none for a
// name that only starts with a dot.
std::string_view Extension(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

bool WasGiven(const std::vector<const Option*>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const Option* option) { return option->name == name; });
}

ParseResult UsageError(std::string message) {
    ParseResult result;
    result.status = ParseStatus::kUsageError;
    result.error = std::move(message);
    return result;
}

// Whether the options fit a worksheet; an empty string when they do. The
// panels' radius and size have defaults of their own.
std::string SettleSheet(RenderOptions& options, const std::vector<const Option*>& given) {
    if (options.outputPath.empty() || !IsVector(options.format)) {
        return "--sheet writes a PDF, or an SVG of one series: -o FILE.pdf or FILE.svg";
    }
    for (const Option* option : given) {
        if (option->animationOnly || option->name == "--terms" || option->name == "--trace") {
            return std::string(option->name) + " does not apply to --sheet, which shows n = " +
                   std::to_string(kTermCountRange.minimum) + " to " +
                   std::to_string(kTermCountRange.maximum) + " as still pictures";
        }
    }
    options.sheetAllSeries = !WasGiven(given, "--type");
    if (options.format == OutputFormat::kSvg && options.sheetAllSeries) {
        return "an SVG holds one page: give --type N with --sheet, or write a PDF";
    }
    if (!WasGiven(given, "--radius")) options.settings.radius = kSheetRadius;
    if (!WasGiven(given, "--size")) {
        options.width = kSheetPictureWidth;
        options.height = kSheetPictureHeight;
    }
    return "";
}

// The format that the output name and --format ask for, and whether the
// other options fit it; an empty string when they do.
std::string SettleFormat(RenderOptions& options, const std::vector<const Option*>& given) {
    const std::string_view extension = Extension(options.outputPath);
    if (!extension.empty()) {
        const FormatName* known = FindFormat(Lowercase(extension));
        if (known == nullptr) {
            return "-o: " + Quoted(options.outputPath) + " ends in ." + std::string(extension) +
                   ", which is not " + FormatNames();
        }
        if (WasGiven(given, "--format") && known->format != options.format) {
            return "--format contradicts the extension of " + Quoted(options.outputPath);
        }
        options.format = known->format;
    }
    if (options.sheet) return SettleSheet(options, given);
    const bool animation = IsAnimation(options.format);
    for (const Option* option : given) {
        if (option->animationOnly && (!animation || options.outputPath.empty())) {
            return std::string(option->name) + " applies to an animation: -o FILE.gif or FILE.mp4";
        }
    }
    if (!animation) return "";
    if (WasGiven(given, "--angle"))
        return "--angle gives one picture; an animation runs --from --to";
    if (options.printTrace) return "--trace lists one picture's operations, not an animation's";
    const AnimationTiming& timing = options.timing;
    if (timing.first && timing.last && *timing.first > *timing.last) {
        return "--from " + std::to_string(*timing.first) + " lies after --to " +
               std::to_string(*timing.last);
    }
    if (options.format == OutputFormat::kMp4) {
        if (options.opaque) return "--opaque applies to GIF only; MP4 frames are always whole";
        if (timing.delay == 0) return "--delay: an MP4 needs a frame delay of 1 or more";
    }
    return "";
}

}  // namespace

ParseResult ParseRenderOptions(std::span<const std::string_view> args) {
    ParseResult result;
    RenderOptions& options = result.options;
    std::vector<const Option*> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = FindOption(args[i]);
        if (option == nullptr) {
            return UsageError("unknown option " + Quoted(args[i]) + " (see --help)");
        }
        if (option->name == "--help") {
            result.status = ParseStatus::kHelp;
            return result;
        }
        if (option->name == "--version") {
            result.status = ParseStatus::kVersion;
            return result;
        }
        given.push_back(option);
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
        return UsageError("nothing to do: give --trace, -o FILE or both (see --help)");
    }
    if (std::string error = SettleFormat(options, given); !error.empty()) {
        return UsageError(std::move(error));
    }
    if (options.printTrace && options.outputPath == "-") {
        return UsageError("--trace and -o - would both write to standard output");
    }
    return result;
}

std::string RenderUsage() {
    std::string usage =
        "Usage: wavemix-render [OPTION]... (--trace | -o FILE | both)\n"
        "Paints the wavemix picture for the given settings without a window, its\n"
        "animation as the pointers turn, or a worksheet of its partial sums.\n"
        "\n";
    for (const Option& option : kOptions) {
        std::string head = "  " + std::string(option.name);
        if (!option.valueName.empty()) head += " " + std::string(option.valueName);
        std::string description(option.description);
        if (option.kind == ValueKind::kWhole) description += ", " + RangeText(option.range);
        if (option.kind == ValueKind::kSize) {
            description += ", each side from " + std::to_string(option.range.minimum) + " to " +
                           std::to_string(option.range.maximum);
        }
        usage += HelpEntry(head, description + DefaultText(option));
    }
    usage += "\nA worksheet's pictures default to --radius " + std::to_string(kSheetRadius) +
             " and --size " + std::to_string(kSheetPictureWidth) + "x" +
             std::to_string(kSheetPictureHeight) + ".\n";
    usage +=
        "\nExit status: 0 on success, 1 if the file cannot be written or memory runs out,\n"
        "2 for a usage error.\n";
    return usage;
}

}  // namespace wavemix
