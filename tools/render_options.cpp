#include "render_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "command_line.h"
#include "output_failure.h"
#include "setting_options.h"

namespace wavemix {
namespace {

constexpr int kNoFixedDefault = -1;

// Each side of --size; the default is the window's plot area.
constexpr SettingRange kSideRange{1, 4096, 0};

enum class ValueKind { kNone, kWhole, kReal, kSize, kFile, kFormat };

// A value as its option's kind reads it.
struct OptionValue {
    int number = 0;
    double real = 0;
    int width = 0;
    int height = 0;
    std::string_view text;
    OutputFormat format = OutputFormat::kPng;
};

enum class Applies { kAlways, kToAnimations, kToSound };

// One command-line option: parsing, its error message and the usage text
// all read this table.
struct Option {
    OptionSyntax syntax;
    std::string_view valueName;  // shown in the usage text; empty for a flag
    ValueKind kind;
    std::string description;
    // kWhole: the value's, with its default (kNoFixedDefault: none to show);
    // kSize: each side's.
    SettingRange range;
    std::function<void(RenderOptions& options, const OptionValue& value)> store;
    Applies applies = Applies::kAlways;
    RealRange realRange{};  // kReal: the value's, with its default
};

using FormatTest = bool (*)(const FormatInfo& format);

// "png, gif or mp4", with `prefix` before each name, of the formats that
// pass `test`.
std::string FormatNames(FormatTest test, std::string_view prefix = "") {
    std::vector<std::string_view> names;
    for (const FormatInfo& format : OutputFormats()) {
        if (test(format)) names.push_back(format.name);
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += std::string(prefix) + std::string(names[i]);
    }
    return text;
}

bool AnyFormat(const FormatInfo&) {
    return true;
}
bool HoldsPicture(const FormatInfo& format) {
    return format.picture != nullptr;
}
bool HoldsAnimation(const FormatInfo& format) {
    return format.animation != nullptr;
}
bool HoldsSheet(const FormatInfo& format) {
    return format.sheet != nullptr;
}
bool HoldsSound(const FormatInfo& format) {
    return format.sound != nullptr;
}

std::vector<Option> MakeOptions() {
    std::vector<Option> options;
    for (const SettingOption& setting : SettingOptions()) {
        const bool flag = setting.valueName.empty();
        options.push_back({{setting.name, {}, !flag},
                           setting.valueName,
                           flag ? ValueKind::kNone : ValueKind::kWhole,
                           std::string(setting.meaning),
                           setting.range,
                           [store = setting.store, flag](RenderOptions& o, const OptionValue& v) {
                               store(o.settings, flag ? 1 : v.number);
                           }});
    }
    const auto add = [&options](Option option) { options.push_back(std::move(option)); };
    add({{"--size", {}, true}, "WxH", ValueKind::kSize, "picture size in pixels", kSideRange,
         [](RenderOptions& o, const OptionValue& v) {
             o.width = v.width;
             o.height = v.height;
         }});
    add({{"--sheet", {}, false}, "", ValueKind::kNone,
         "write the worksheet of n = " + std::to_string(kTermCountRange.minimum) + " to " +
             std::to_string(kTermCountRange.maximum) + ", a page per series, as " +
             FormatNames(HoldsSheet, ".") + " (an SVG holds one: give --type)",
         {}, [](RenderOptions& o, const OptionValue&) { o.sheet = true; }});
    add({{"--trace", {}, false}, "", ValueKind::kNone,
         "print every drawing operation to standard output, one per line", {},
         [](RenderOptions& o, const OptionValue&) { o.printTrace = true; }});
    add({{"-o", {}, true}, "FILE", ValueKind::kFile,
         "write the picture (" + FormatNames(HoldsPicture, ".") + "), an animation (" +
             FormatNames(HoldsAnimation, ".") + ") or the series as a tone (" +
             FormatNames(HoldsSound, ".") + "); - is standard output",
         {}, [](RenderOptions& o, const OptionValue& v) { o.outputPath = v.text; }});
    add({{"--format", {}, true}, "FORMAT", ValueKind::kFormat,
         FormatNames(AnyFormat) + ", for a name that does not end in one (such as -)", {},
         [](RenderOptions& o, const OptionValue& v) { o.format = v.format; }});
    add({{"--from", {}, true}, "DEG", ValueKind::kWhole, "animation: angle of the first frame",
         kAngleRange, [](RenderOptions& o, const OptionValue& v) { o.timing.first = v.number; },
         Applies::kToAnimations});
    add({{"--to", {}, true}, "DEG", ValueKind::kWhole, "animation: angle of the last frame",
         SettingRange{kAngleRange.minimum, kAngleRange.maximum, kNoFixedDefault},
         [](RenderOptions& o, const OptionValue& v) { o.timing.last = v.number; },
         Applies::kToAnimations});
    add({{"--step", {}, true}, "DEG", ValueKind::kWhole,
         "animation: degrees from one frame to the next", kStepRange,
         [](RenderOptions& o, const OptionValue& v) { o.timing.step = v.number; },
         Applies::kToAnimations});
    add({{"--delay", {}, true}, "N", ValueKind::kWhole,
         "animation: hundredths of a second per frame", kDelayRange,
         [](RenderOptions& o, const OptionValue& v) { o.timing.delay = v.number; },
         Applies::kToAnimations});
    add({{"--opaque", {}, false}, "", ValueKind::kNone,
         "GIF: every frame whole and opaque, for programs that mishandle transparency", {},
         [](RenderOptions& o, const OptionValue&) { o.opaque = true; }, Applies::kToAnimations});
    add({{"--seconds", {}, true}, "S", ValueKind::kReal, "tone: its length in seconds", {},
         [](RenderOptions& o, const OptionValue& v) { o.seconds = v.real; }, Applies::kToSound,
         kToneSecondsRange});
    add({{"--pitch", {}, true}, "HZ", ValueKind::kReal, "tone: its fundamental in hertz", {},
         [](RenderOptions& o, const OptionValue& v) { o.pitch = v.real; }, Applies::kToSound,
         kPitchRange});
    // These two end the parsing; they store nothing.
    add({{"--help", "-h", false}, "", ValueKind::kNone, "print this text", {}, nullptr});
    add({{"--version", {}, false}, "", ValueKind::kNone,
         "print the program's name, version and licence",
         {}, nullptr});
    return options;
}

const std::vector<Option>& Options() {
    static const std::vector<Option> options = MakeOptions();
    return options;
}

std::vector<OptionSyntax> Syntax() {
    std::vector<OptionSyntax> syntax;
    for (const Option& option : Options()) syntax.push_back(option.syntax);
    return syntax;
}

std::string Quoted(std::string_view text) {
    return "\"" + Printable(text) + "\"";
}

std::string RangeText(SettingRange range) {
    return std::to_string(range.minimum) + " to " + std::to_string(range.maximum);
}

// The shortest decimal that reads back as `value`: 0.1, 600.
std::string Decimal(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string RangeText(RealRange range) {
    return Decimal(range.minimum) + " to " + Decimal(range.maximum);
}

// What an option's value must be, for its error message.
std::string Expectation(const Option& option) {
    switch (option.kind) {
        case ValueKind::kWhole:
            return "a whole number from " + RangeText(option.range);
        case ValueKind::kReal:
            return "a number from " + RangeText(option.realRange);
        case ValueKind::kSize:
            return "WIDTHxHEIGHT, each a whole number from " + RangeText(option.range);
        case ValueKind::kFile:
            return "a file name";
        case ValueKind::kFormat:
            return FormatNames(AnyFormat);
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
        case ValueKind::kReal: {
            // Plain decimals only: no exponent, no infinity, no hexadecimal.
            const char* end = text.data() + text.size();
            const auto [stop, error] =
                std::from_chars(text.data(), end, value.real, std::chars_format::fixed);
            if (error != std::errc() || stop != end || !(value.real >= option.realRange.minimum) ||
                !(value.real <= option.realRange.maximum)) {
                return std::nullopt;
            }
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
            const FormatInfo* known = FindFormat(text);
            if (known == nullptr) return std::nullopt;
            value.format = known->format;
            return value;
        }
        case ValueKind::kNone:
            break;
    }
    return value;
}

// The range and default that the usage text shows after the description.
std::string RangeAndDefault(const Option& option) {
    switch (option.kind) {
        case ValueKind::kWhole:
            return ", " + RangeText(option.range) +
                   (option.range.start == kNoFixedDefault
                        ? " (default: a closed loop)"
                        : " (default " + std::to_string(option.range.start) + ")");
        case ValueKind::kReal:
            return ", " + RangeText(option.realRange) + " (default " +
                   Decimal(option.realRange.start) + ")";
        case ValueKind::kSize:
            return ", each side " + RangeText(option.range) + " (default " +
                   std::to_string(kPlotWidth) + "x" + std::to_string(kPlotHeight) + ")";
        case ValueKind::kFile:
        case ValueKind::kFormat:
        case ValueKind::kNone:
            break;
    }
    return "";
}

bool WasGiven(const std::vector<const Option*>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const Option* option) { return option->syntax.name == name; });
}

ParseResult UsageError(std::string message) {
    ParseResult result;
    result.status = ParseStatus::kUsageError;
    result.error = std::move(message);
    return result;
}

std::string CommandLineMessage(const CommandLineError& error) {
    const std::string argument = Printable(error.argument);
    switch (error.kind) {
        case CommandLineError::Kind::kUnknownOption:
            return "unknown option " + Quoted(error.argument) + " (see --help)";
        case CommandLineError::Kind::kUnexpectedArgument:
            return "unexpected argument " + Quoted(error.argument) +
                   ": every argument is an option (see --help)";
        case CommandLineError::Kind::kMissingValue: {
            const auto& options = Options();
            const auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) {
                return o.syntax.name == error.argument;
            });
            return argument + " needs a value: " + Expectation(*option);
        }
        case CommandLineError::Kind::kUnexpectedValue:
            return argument + " takes no value";
        case CommandLineError::Kind::kRepeated:
            return argument + " is given more than once";
        case CommandLineError::Kind::kNone:
            break;
    }
    return "";
}

// Whether the options fit a worksheet; an empty string when they do.
std::string SettleSheet(RenderOptions& options, const std::vector<const Option*>& given) {
    if (options.outputPath.empty() || !HoldsSheet(FormatOf(options.format))) {
        return "--sheet writes " + FormatNames(HoldsSheet) + ": -o " +
               FormatNames(HoldsSheet, "FILE.");
    }
    for (const Option* option : given) {
        const std::string_view name = option->syntax.name;
        if (option->applies == Applies::kToAnimations || name == "--terms" || name == "--trace") {
            return std::string(name) + " does not apply to --sheet, which shows n = " +
                   std::to_string(kTermCountRange.minimum) + " to " +
                   std::to_string(kTermCountRange.maximum) + " as still pictures";
        }
        if (name == "--radius" || name == "--size") {
            return std::string(name) +
                   " does not apply to --sheet, whose pages are A4 and scaled to their curves";
        }
    }
    options.sheetAllSeries = !WasGiven(given, "--type");
    if (!FormatOf(options.format).severalPages && options.sheetAllSeries) {
        return "an SVG holds one page: give --type N with --sheet, or write a PDF";
    }
    return "";
}

// Whether the options fit a tone, which plays the series and its terms and
// nothing else of the picture; an empty string when they do.
std::string SettleSound(const std::vector<const Option*>& given) {
    for (const Option* option : given) {
        const std::string_view name = option->syntax.name;
        if (option->applies == Applies::kToSound || name == "--type" || name == "--terms" ||
            name == "-o" || name == "--format") {
            continue;
        }
        return std::string(name) + " does not apply to a tone, which plays --type and --terms";
    }
    return "";
}

// The format that the output name and --format ask for, and whether the
// other options fit it; an empty string when they do.
std::string SettleFormat(RenderOptions& options, const std::vector<const Option*>& given) {
    const std::string_view extension = Extension(options.outputPath);
    if (!extension.empty()) {
        const FormatInfo* known = FindFormat(extension);
        if (known == nullptr) {
            return "-o: " + Quoted(options.outputPath) + " ends in ." + Printable(extension) +
                   ", which is not " + FormatNames(AnyFormat);
        }
        if (WasGiven(given, "--format") && known->format != options.format) {
            return "--format contradicts the extension of " + Quoted(options.outputPath);
        }
        options.format = known->format;
    }
    const bool sound = !options.outputPath.empty() && HoldsSound(FormatOf(options.format));
    if (sound) return SettleSound(given);
    if (options.sheet) return SettleSheet(options, given);
    const bool animation = HoldsAnimation(FormatOf(options.format));
    for (const Option* option : given) {
        if (option->applies == Applies::kToAnimations && (!animation || options.outputPath.empty())) {
            return std::string(option->syntax.name) +
                   " applies to an animation: -o " + FormatNames(HoldsAnimation, "FILE.");
        }
        if (option->applies == Applies::kToSound) {
            return std::string(option->syntax.name) +
                   " applies to a tone: -o " + FormatNames(HoldsSound, "FILE.");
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

// `text` broken at blanks into lines of at most `width` columns, each after
// the first indented by `indent` blanks. A run joined by `kGlue` stays whole.
constexpr char kGlue = '\x1f';
std::string Wrapped(const std::string& text, std::size_t start, std::size_t indent,
                    std::size_t width) {
    std::string lines;
    std::size_t column = start;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        std::string word = text.substr(from, to - from);
        std::replace(word.begin(), word.end(), kGlue, ' ');
        if (column > start && column + 1 + word.size() > width) {
            lines += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > start) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
        from = to + 1;
    }
    return lines;
}

}  // namespace

ParseResult ParseRenderOptions(std::span<const std::string_view> args) {
    const std::vector<Option>& table = Options();
    const std::vector<OptionSyntax> syntax = Syntax();
    std::vector<GivenOption> read;
    if (const CommandLineError error = ReadCommandLine(args, syntax, read);
        error.kind != CommandLineError::Kind::kNone) {
        return UsageError(CommandLineMessage(error));
    }
    ParseResult result;
    for (const GivenOption& option : read) {
        if (table[option.option].syntax.name == "--help") result.status = ParseStatus::kHelp;
        if (table[option.option].syntax.name == "--version") result.status = ParseStatus::kVersion;
        if (result.status != ParseStatus::kRun) return result;
    }
    RenderOptions& options = result.options;
    std::vector<const Option*> given;
    for (const GivenOption& readOption : read) {
        const Option& option = table[readOption.option];
        given.push_back(&option);
        const std::optional<OptionValue> value = ParseValue(option, readOption.value);
        if (!value) {
            return UsageError(std::string(option.syntax.name) + ": " + Quoted(readOption.value) +
                              " is not " + Expectation(option));
        }
        option.store(options, *value);
    }
    if (const CommandLineError error = RepeatedOption(read, syntax);
        error.kind != CommandLineError::Kind::kNone) {
        return UsageError(CommandLineMessage(error));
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
        "animation as the pointers turn, or a worksheet of its partial sums; or\n"
        "writes the partial sum as a tone.\n"
        "\n";
    constexpr std::size_t kDescriptionColumn = 18;
    constexpr std::size_t kWidth = 80;
    for (const Option& option : Options()) {
        std::string line = "  " + std::string(option.syntax.name);
        if (!option.valueName.empty()) line += " " + std::string(option.valueName);
        line.resize(std::max(line.size() + 1, kDescriptionColumn), ' ');
        // The range and the default stay on one line.
        std::string suffix = RangeAndDefault(option);
        std::replace(suffix.begin() + std::min<std::size_t>(suffix.size(), 2), suffix.end(), ' ',
                     kGlue);
        line += Wrapped(option.description + suffix, line.size(), kDescriptionColumn, kWidth);
        usage += line + "\n";
    }
    usage +=
        "\nWhole numbers only, but for --seconds and --pitch. A worksheet takes --type\n"
        "and --angle. A tone plays --type and --terms. No option may be given twice.\n";
    usage +=
        "\nExit status: 0 on success, 1 if the file cannot be written or memory runs out,\n"
        "2 for a usage error.\n";
    return usage;
}

}  // namespace wavemix
