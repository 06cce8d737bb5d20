#include "render_options.h"

#include <charconv>
#include <optional>

namespace wavemix {
namespace {

struct Range {
    int min;
    int max;
};

constexpr Range kTypeRange{0, 10};
constexpr Range kTermRange{2, 16};
constexpr Range kRadiusRange{40, 100};
constexpr Range kAngleRange{0, 720};
constexpr Range kSideRange{1, 4096};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string RangeText(Range range) {
    return "a whole number from " + std::to_string(range.min) + " to " + std::to_string(range.max);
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

std::optional<int> ParseInRange(std::string_view text, Range range) {
    const std::optional<int> value = ParseWhole(text);
    if (!value || *value < range.min || *value > range.max) return std::nullopt;
    return value;
}

// "WxH", both sides within kSideRange.
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const std::optional<int> w = ParseInRange(text.substr(0, x), kSideRange);
    const std::optional<int> h = ParseInRange(text.substr(x + 1), kSideRange);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

ParseResult UsageError(std::string message) {
    ParseResult result;
    result.status = ParseStatus::kUsageError;
    result.error = std::move(message);
    return result;
}

// What an option's value must be, for its error message.
std::string Expectation(std::string_view option) {
    if (option == "--type") return RangeText(kTypeRange);
    if (option == "--terms") return RangeText(kTermRange);
    if (option == "--radius") return RangeText(kRadiusRange);
    if (option == "--angle") return RangeText(kAngleRange) + " (degrees)";
    if (option == "--size") {
        return "WIDTHxHEIGHT, each " + RangeText(kSideRange);
    }
    return "a file name";  // -o
}

bool TakesValue(std::string_view option) {
    return option == "--type" || option == "--terms" || option == "--radius" ||
           option == "--angle" || option == "--size" || option == "-o";
}

}  // namespace

ParseResult ParseRenderOptions(std::span<const std::string_view> args) {
    ParseResult result;
    RenderOptions& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--help" || option == "-h") {
            result.status = ParseStatus::kHelp;
            return result;
        }
        if (option == "--curve") {
            options.settings.showCurve = true;
            continue;
        }
        if (option == "--trace") {
            options.printTrace = true;
            continue;
        }
        if (!TakesValue(option)) {
            return UsageError("unknown option " + Quoted(option) + " (see --help)");
        }
        if (i + 1 == args.size()) {
            return UsageError(std::string(option) + " needs a value: " + Expectation(option));
        }
        const std::string_view value = args[++i];
        const std::string bad =
            std::string(option) + ": " + Quoted(value) + " is not " + Expectation(option);
        if (option == "--type" || option == "--terms" || option == "--radius" ||
            option == "--angle") {
            const Range range = option == "--type"     ? kTypeRange
                                : option == "--terms"  ? kTermRange
                                : option == "--radius" ? kRadiusRange
                                                       : kAngleRange;
            const std::optional<int> number = ParseInRange(value, range);
            if (!number) return UsageError(bad);
            if (option == "--type") options.settings.functionType = *number;
            if (option == "--terms") options.settings.termCount = *number;
            if (option == "--radius") options.settings.radius = *number;
            if (option == "--angle") options.settings.angle = *number;
        } else if (option == "--size") {
            if (!ParseSize(value, options.width, options.height)) return UsageError(bad);
        } else {  // -o
            if (value.empty()) return UsageError(bad);
            options.outputPath = value;
        }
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
    return "Usage: wavemix-render [OPTION]... (--trace | -o FILE.png | both)\n"
           "Paints the wavemix picture for the given settings without a window.\n"
           "\n"
           "  --type N      function type, " +
           RangeText(kTypeRange) +
           " (default 2)\n"
           "  --terms N     number of terms, " +
           RangeText(kTermRange) +
           " (default 2)\n"
           "  --radius N    circle radius in pixels, " +
           RangeText(kRadiusRange) +
           " (default 70)\n"
           "  --angle DEG   angle in degrees, " +
           RangeText(kAngleRange) +
           " (default 0)\n"
           "  --curve       draw the whole sum curve, not only up to the angle\n"
           "  --size WxH    picture size in pixels, each side from 1 to 4096 (default 1008x564)\n"
           "  --trace       print every drawing operation to standard output, one per line\n"
           "  -o FILE.png   write the picture as a PNG file; - is standard output\n"
           "  --help        print this text\n"
           "\n"
           "Exit status: 0 on success, 1 if the file cannot be written or memory runs out,\n"
           "2 for a usage error.\n";
}

}  // namespace wavemix
