/*
 * Turns the renderer's command line into a RenderOptions or an error text, and builds the usage
 * text, both from one table of options made on first use. ReadCommandLine matches the arguments to
 * table entries by index; ParseValue then reads each value by its kind, and the entry's store
 * function writes it into the options. Once the values are in, SettleFormat fixes the output
 * format and checks that the options suit it, passing tones to SettleSound and worksheets to
 * SettleSheet. These checks return their message, or an empty string when they pass.
 */
#include "render_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "command_line.h"
#include "output_failure.h"
#include "setting_options.h"
#include "tool_language.h"

namespace wavemix {
namespace {

// Stands in a range's start where the default is no number. RangeAndDefault then prints the
// closed-loop text, so a kWhole option whose real default is -1 could not show it.
constexpr int kNoFixedDefault = -1;

// Each side of --size; the default is the window's plot area.
constexpr SettingRange kSideRange{1, 4096, 0};

// Picks the branch in ParseValue, Expectation and RangeAndDefault; a new kind needs a case in each
// of the three.
enum class ValueKind { kNone, kWhole, kReal, kSize, kFile, kFormat };

// A value as its option's kind reads it.
struct OptionValue {
    int number = 0;
    double real = 0;
    int width = 0;
    int height = 0;
    // A view of the text handed to ParseValue, not a copy, so a store function has to use it while
    // that text still exists.
    std::string_view text;
    OutputFormat format = OutputFormat::kPng;
};

// The output an option is meant for. SettleFormat and its helpers refuse kToSound options unless a
// tone is written, and kToAnimations options unless an animation is. Options marked kAlways can
// still be refused by name in SettleSheet and SettleSound.
enum class Applies { kAlways, kToAnimations, kToSound };

// One command-line option: parsing, its error message and the usage text
// all read this table.
struct Option {
    OptionSyntax syntax;
    std::string valueName;  // shown in the usage text; empty for a flag
    ValueKind kind;
    std::string description;
    // kWhole: the value's, with its default (kNoFixedDefault: none to show);
    // kSize: each side's.
    SettingRange range;
    // Null for --help and --version: ParseRenderOptions returns before it would call them, and
    // calling an empty std::function throws.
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
        // The word goes only before the last name: one name has no separator, two give "a or b",
        // three "a, b or c". If no format passes, the text is empty.
        if (i > 0) text += i + 1 == names.size() ? Say(" or ", " oder ") : ", ";
        text += std::string(prefix) + std::string(names[i]);
    }
    return text;
}

bool AnyFormat(const FormatInfo&) {
    return true;
}
// A format offers a use by a non-null member. This test and the next three choose the names in the
// usage text; the last three also decide in SettleFormat and SettleSheet, which keeps text and
// checks in step.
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

// The usage text's name for a file, as in -o FILE.
std::string FileName() {
    return Say("FILE", "DATEI");
}

// The tool's German words for the settings' options, by name; the English
// ones are the settings' own.
struct GermanSettingWords {
    std::string_view name;
    std::string_view valueName;
    std::string_view meaning;
};

// Needs an entry for each name in SettingOptions(): MakeOptions looks the German words up
// whichever language is shown, so a setting without an entry throws in English runs too.
constexpr GermanSettingWords kGermanSettingWords[] = {
    {"--type", "N", "Funktionstyp"},
    {"--terms", "N", "Termzahl"},
    {"--radius", "N", "Kreisradius in Pixeln"},
    {"--angle", "GRAD", "Winkel in Grad"},
    {"--curve", "", "die ganze Summenkurve zeichnen, nicht nur bis zum Winkel"},
};

const GermanSettingWords& GermanWordsFor(const SettingOption& setting) {
    const auto words =
        std::find_if(std::begin(kGermanSettingWords), std::end(kGermanSettingWords),
                     [&](const GermanSettingWords& w) { return w.name == setting.name; });
    if (words == std::end(kGermanSettingWords)) {
        throw std::logic_error("no German words for the option " + std::string(setting.name));
    }
    return *words;
}

// The order here is the order of the usage text and also the index by which ParseRenderOptions
// finds an option again. Say runs while the table is built, so the texts keep the language it used
// at that moment.
std::vector<Option> MakeOptions() {
    std::vector<Option> options;
    for (const SettingOption& setting : SettingOptions()) {
        const bool flag = setting.valueName.empty();
        const GermanSettingWords& german = GermanWordsFor(setting);
        options.push_back({{setting.name, {}, !flag},
                           Say(setting.valueName, german.valueName),
                           flag ? ValueKind::kNone : ValueKind::kWhole,
                           Say(setting.meaning, german.meaning),
                           setting.range,
                           [store = setting.store, flag](RenderOptions& o, const OptionValue& v) {
                               // ParseValue leaves number at 0 for a flag, so the flag's presence
                               // is turned into 1 here.
                               store(o.settings, flag ? 1 : v.number);
                           }});
    }
    const auto add = [&options](Option option) { options.push_back(std::move(option)); };
    add({{"--size", {}, true},
         Say("WxH", "BxH"),
         ValueKind::kSize,
         Say("picture size in pixels", "Bildgröße in Pixeln"),
         kSideRange,
         [](RenderOptions& o, const OptionValue& v) {
             o.width = v.width;
             o.height = v.height;
         }});
    add({{"--sheet", {}, false},
         "",
         ValueKind::kNone,
         Say("write the worksheet of n = %1 to %2, a page per series, as %3 (an SVG holds one: "
             "give --type)",
             "das Arbeitsblatt mit n = %1 bis %2 schreiben, eine Seite je Reihe, als %3 (ein SVG "
             "fasst eine: --type angeben)",
             {std::to_string(kTermCountRange.minimum), std::to_string(kTermCountRange.maximum),
              FormatNames(HoldsSheet, ".")}),
         {},
         [](RenderOptions& o, const OptionValue&) { o.sheet = true; }});
    add({{"--trace", {}, false},
         "",
         ValueKind::kNone,
         Say("print every drawing operation to standard output, one per line",
             "jede Zeichenoperation auf die Standardausgabe schreiben, eine je Zeile"),
         {},
         [](RenderOptions& o, const OptionValue&) { o.printTrace = true; }});
    add({{"-o", {}, true},
         FileName(),
         ValueKind::kFile,
         Say("write the picture (%1), an animation (%2) or the series as a tone (%3); - is "
             "standard output",
             "das Bild (%1), eine Animation (%2) oder die Reihe als Ton (%3) schreiben; - ist die "
             "Standardausgabe",
             {FormatNames(HoldsPicture, "."), FormatNames(HoldsAnimation, "."),
              FormatNames(HoldsSound, ".")}),
         {},
         [](RenderOptions& o, const OptionValue& v) { o.outputPath = v.text; }});
    add({{"--format", {}, true},
         "FORMAT",
         ValueKind::kFormat,
         Say("%1, for a name that does not end in one (such as -)",
             "%1, für einen Namen, der auf keines davon endet (wie -)", {FormatNames(AnyFormat)}),
         {},
         [](RenderOptions& o, const OptionValue& v) { o.format = v.format; }});
    add({{"--from", {}, true},
         Say("DEG", "GRAD"),
         ValueKind::kWhole,
         Say("animation: angle of the first frame", "Animation: Winkel des ersten Bildes"),
         kAngleRange,
         [](RenderOptions& o, const OptionValue& v) { o.timing.first = v.number; },
         Applies::kToAnimations});
    // Same limits as --from, but start is replaced so that the usage text names the closed loop as
    // the default instead of an angle.
    add({{"--to", {}, true},
         Say("DEG", "GRAD"),
         ValueKind::kWhole,
         Say("animation: angle of the last frame", "Animation: Winkel des letzten Bildes"),
         SettingRange{kAngleRange.minimum, kAngleRange.maximum, kNoFixedDefault},
         [](RenderOptions& o, const OptionValue& v) { o.timing.last = v.number; },
         Applies::kToAnimations});
    add({{"--step", {}, true},
         Say("DEG", "GRAD"),
         ValueKind::kWhole,
         Say("animation: degrees from one frame to the next",
             "Animation: Grad von einem Bild zum nächsten"),
         kStepRange,
         [](RenderOptions& o, const OptionValue& v) { o.timing.step = v.number; },
         Applies::kToAnimations});
    add({{"--delay", {}, true},
         "N",
         ValueKind::kWhole,
         Say("animation: hundredths of a second per frame",
             "Animation: Hundertstelsekunden je Bild"),
         kDelayRange,
         [](RenderOptions& o, const OptionValue& v) { o.timing.delay = v.number; },
         Applies::kToAnimations});
    add({{"--opaque", {}, false},
         "",
         ValueKind::kNone,
         Say("GIF: every frame whole and opaque, for programs that mishandle transparency",
             "GIF: jedes Bild ganz und deckend, für Programme, die Transparenz falsch zeigen"),
         {},
         [](RenderOptions& o, const OptionValue&) { o.opaque = true; },
         Applies::kToAnimations});
    add({{"--seconds", {}, true},
         "S",
         ValueKind::kReal,
         Say("tone: its length in seconds", "Ton: seine Länge in Sekunden"),
         {},
         [](RenderOptions& o, const OptionValue& v) { o.seconds = v.real; },
         Applies::kToSound,
         kToneSecondsRange});
    add({{"--pitch", {}, true},
         "HZ",
         ValueKind::kReal,
         Say("tone: its fundamental in hertz", "Ton: sein Grundton in Hertz"),
         {},
         [](RenderOptions& o, const OptionValue& v) { o.pitch = v.real; },
         Applies::kToSound,
         kPitchRange});
    // These two end the parsing; they store nothing.
    add({{"--help", "-h", false},
         "",
         ValueKind::kNone,
         Say("print this text", "diesen Text zeigen"),
         {},
         nullptr});
    add({{"--version", {}, false},
         "",
         ValueKind::kNone,
         Say("print the program's name, version and licence",
             "Name, Version und Lizenz des Programms zeigen"),
         {},
         nullptr});
    return options;
}

// Built on the first call and kept for the whole run. The vector does not change afterwards, so
// pointers to its elements, as ParseRenderOptions collects them, stay valid. If MakeOptions
// throws, the next call tries again.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = MakeOptions();
    return options;
}

// Element i belongs to Options()[i]; ParseRenderOptions relies on this when it uses an index from
// ReadCommandLine on the table.
std::vector<OptionSyntax> Syntax() {
    std::vector<OptionSyntax> syntax;
    for (const Option& option : Options()) syntax.push_back(option.syntax);
    return syntax;
}

std::string Quoted(std::string_view text) {
    return Say("\"%1\"", "„%1“", {Printable(text)});
}

std::string RangeText(SettingRange range) {
    return Say("%1 to %2", "%1 bis %2",
               {std::to_string(range.minimum), std::to_string(range.maximum)});
}

// The shortest decimal that reads back as `value`: 0.1, 600.
std::string Decimal(double value) {
    // The shortest form of a double takes at most 24 characters, so to_chars has room enough. It
    // picks the shorter of plain and exponent notation: 600 stays 600, while 100000 would become
    // 1e+05.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string RangeText(RealRange range) {
    return Say("%1 to %2", "%1 bis %2", {Decimal(range.minimum), Decimal(range.maximum)});
}

// What an option's value must be, for its error message.
std::string Expectation(const Option& option) {
    // The text completes two messages, "%1: %2 is not %3" and "%1 needs a value: %2", so it must
    // read well in both. The German is in the accusative, as "erwartet" and "braucht" require.
    switch (option.kind) {
        case ValueKind::kWhole:
            return Say("a whole number from %1", "eine ganze Zahl von %1",
                       {RangeText(option.range)});
        case ValueKind::kReal:
            return Say("a number from %1", "eine Zahl von %1", {RangeText(option.realRange)});
        case ValueKind::kSize:
            return Say("WIDTHxHEIGHT, each a whole number from %1",
                       "BREITExHÖHE, jede eine ganze Zahl von %1", {RangeText(option.range)});
        case ValueKind::kFile:
            return Say("a file name", "einen Dateinamen");
        case ValueKind::kFormat:
            return FormatNames(AnyFormat);
        case ValueKind::kNone:
            break;
    }
    return Say("nothing", "nichts");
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
            // from_chars ignores the locale, so the decimal sign is a point in German too. It
            // stops at the first character that does not fit: "1e3" gives 1 with stop at the e,
            // and is refused below because text is left over. Empty text sets error.
            const auto [stop, error] =
                std::from_chars(text.data(), end, value.real, std::chars_format::fixed);
            // Written as negated comparisons because from_chars also reads "nan": NaN fails both
            // >= and <=, so it is refused, while a test for value < minimum would be false and let
            // it through.
            if (error != std::errc() || stop != end || !(value.real >= option.realRange.minimum) ||
                !(value.real <= option.realRange.maximum)) {
                return std::nullopt;
            }
            return value;
        }
        case ValueKind::kSize: {
            // The first x splits the text: 640x480 gives 640 and 480, and both sides must pass the
            // same range. The letter is a small x in German as well.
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
            // Refused so that an empty outputPath can keep meaning that -o was not given, which
            // ParseRenderOptions and the Settle functions test for.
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

// " (default 2)": the value that an option not given has.
std::string Default(std::string_view value) {
    return Say(" (default %1)", " (ohne Angabe %1)", {value});
}

// The range and default that the usage text shows after the description.
std::string RangeAndDefault(const Option& option) {
    // A non-empty result begins with a comma and a blank, in both languages; RenderUsage counts on
    // these two characters when it glues the rest together.
    switch (option.kind) {
        case ValueKind::kWhole:
            return ", " + RangeText(option.range) +
                   (option.range.start == kNoFixedDefault
                        ? Say(" (default: a closed loop)",
                              " (ohne Angabe: ein geschlossener Umlauf)")
                        : Default(std::to_string(option.range.start)));
        case ValueKind::kReal:
            return ", " + RangeText(option.realRange) + Default(Decimal(option.realRange.start));
        case ValueKind::kSize:
            // The default comes from the plot's constants: the start value in kSideRange is one
            // number for two sides and is not used here.
            return Say(", each side %1", ", jede Seite %1", {RangeText(option.range)}) +
                   Default(std::to_string(kPlotWidth) + "x" + std::to_string(kPlotHeight));
        case ValueKind::kFile:
        case ValueKind::kFormat:
        case ValueKind::kNone:
            break;
    }
    return "";
}

// Tells an option that was given from one left at its default, even when the value is the same.
// The name must be the main one: -h would not be found.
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
            return Say("unknown option %1 (see --help)", "unbekannte Option %1 (siehe --help)",
                       {Quoted(error.argument)});
        case CommandLineError::Kind::kUnexpectedArgument:
            return Say("unexpected argument %1: every argument is an option (see --help)",
                       "unerwartetes Argument %1: jedes Argument ist eine Option (siehe --help)",
                       {Quoted(error.argument)});
        case CommandLineError::Kind::kMissingValue: {
            const auto& options = Options();
            const auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) {
                return o.syntax.name == error.argument;
            });
            return Say("%1 needs a value: %2", "%1 braucht einen Wert: %2",
                       {argument, Expectation(*option)});
        }
        case CommandLineError::Kind::kUnexpectedValue:
            return Say("%1 takes no value", "%1 nimmt keinen Wert", {argument});
        case CommandLineError::Kind::kRepeated:
            return Say("%1 is given more than once", "%1 ist mehrfach angegeben", {argument});
        case CommandLineError::Kind::kNone:
            break;
    }
    return "";
}

// Whether the options fit a worksheet; an empty string when they do.
std::string SettleSheet(RenderOptions& options, const std::vector<const Option*>& given) {
    if (options.outputPath.empty() || !HoldsSheet(FormatOf(options.format))) {
        return Say("--sheet writes %1: -o %2", "--sheet schreibt %1: -o %2",
                   {FormatNames(HoldsSheet), FormatNames(HoldsSheet, FileName() + ".")});
    }
    for (const Option* option : given) {
        const std::string_view name = option->syntax.name;
        // Only what is named here is refused, so a new picture option that a sheet cannot follow
        // has to be added. Options for tones were already refused by SettleFormat.
        if (option->applies == Applies::kToAnimations || name == "--terms" || name == "--trace") {
            return Say("%1 does not apply to --sheet, which shows n = %2 to %3 as still pictures",
                       "%1 gilt nicht für --sheet, das n = %2 bis %3 als Standbilder zeigt",
                       {name, std::to_string(kTermCountRange.minimum),
                        std::to_string(kTermCountRange.maximum)});
        }
        if (name == "--radius" || name == "--size") {
            return Say(
                "%1 does not apply to --sheet, whose pages are A4 and scaled to their curves",
                "%1 gilt nicht für --sheet, dessen Seiten A4 groß und auf ihre Kurven "
                "skaliert sind",
                {name});
        }
    }
    // Without --type the sheet covers all series, which needs a format with several pages. A
    // one-page format is therefore refused with --sheet alone and accepted once --type is given.
    options.sheetAllSeries = !WasGiven(given, "--type");
    if (!FormatOf(options.format).severalPages && options.sheetAllSeries) {
        return Say("an SVG holds one page: give --type N with --sheet, or write a PDF",
                   "ein SVG fasst eine Seite: --type N zu --sheet angeben oder ein PDF schreiben");
    }
    return "";
}

// Whether the options fit a tone, which plays the series and its terms and
// nothing else of the picture; an empty string when they do.
std::string SettleSound(const std::vector<const Option*>& given) {
    // The reverse of SettleSheet: only what is listed passes, so a new option is refused for tones
    // until it is named here or marked kToSound. --sheet, --trace and the animation options are
    // caught this way.
    for (const Option* option : given) {
        const std::string_view name = option->syntax.name;
        if (option->applies == Applies::kToSound || name == "--type" || name == "--terms" ||
            name == "-o" || name == "--format") {
            continue;
        }
        return Say("%1 does not apply to a tone, which plays --type and --terms",
                   "%1 gilt nicht für einen Ton, der --type und --terms spielt", {name});
    }
    return "";
}

// The format that the output name and --format ask for, and whether the
// other options fit it; an empty string when they do.
std::string SettleFormat(RenderOptions& options, const std::vector<const Option*>& given) {
    // The extension decides where there is one; --format counts only where Extension returns
    // nothing. With neither, options.format keeps its initial value.
    const std::string_view extension = Extension(options.outputPath);
    if (!extension.empty()) {
        const FormatInfo* known = FindFormat(extension);
        if (known == nullptr) {
            return Say("-o: %1 ends in .%2, which is not %3",
                       "-o: %1 endet auf .%2, möglich sind nur %3",
                       {Quoted(options.outputPath), Printable(extension), FormatNames(AnyFormat)});
        }
        // WasGiven is needed because options.format holds a value even without --format, which
        // would clash with other extensions. For -o a.gif, --format gif agrees and passes, while
        // --format png is refused.
        if (WasGiven(given, "--format") && known->format != options.format) {
            return Say("--format contradicts the extension of %1",
                       "--format widerspricht der Endung von %1", {Quoted(options.outputPath)});
        }
        options.format = known->format;
    }
    // Tones are settled first and on their own, so the sheet and animation checks below need not
    // consider them. Without -o no tone is written, even if --format names a sound format.
    const bool sound = !options.outputPath.empty() && HoldsSound(FormatOf(options.format));
    if (sound) return SettleSound(given);
    // From here on the output is no tone, and that holds for worksheets too, so this comes before
    // SettleSheet.
    for (const Option* option : given) {
        if (option->applies == Applies::kToSound) {
            return Say("%1 applies only to a tone: -o %2", "%1 gilt nur für einen Ton: -o %2",
                       {option->syntax.name, FormatNames(HoldsSound, FileName() + ".")});
        }
    }
    if (options.sheet) return SettleSheet(options, given);
    const bool animation = HoldsAnimation(FormatOf(options.format));
    for (const Option* option : given) {
        // Refuses animation options for a still picture and also without -o, where the trace is
        // the only output.
        if (option->applies == Applies::kToAnimations &&
            (!animation || options.outputPath.empty())) {
            return Say("%1 applies to an animation: -o %2", "%1 gilt für eine Animation: -o %2",
                       {option->syntax.name, FormatNames(HoldsAnimation, FileName() + ".")});
        }
    }
    if (!animation) return "";
    if (WasGiven(given, "--angle"))
        return Say("--angle gives one picture; an animation runs --from --to",
                   "--angle gibt ein Bild; eine Animation läuft von --from bis --to");
    if (options.printTrace)
        return Say("--trace lists one picture's operations, not an animation's",
                   "--trace listet die Operationen eines Bildes auf, nicht die einer Animation");
    const AnimationTiming& timing = options.timing;
    // The two ends are compared only when both were given, and equal angles pass.
    if (timing.first && timing.last && *timing.first > *timing.last) {
        return Say("--from %1 lies after --to %2", "--from %1 liegt nach --to %2",
                   {std::to_string(*timing.first), std::to_string(*timing.last)});
    }
    if (options.format == OutputFormat::kMp4) {
        if (options.opaque)
            return Say("--opaque applies to GIF only; MP4 frames are always whole",
                       "--opaque gilt nur für GIF; die Bilder eines MP4 sind immer ganz");
        if (timing.delay == 0)
            return Say("--delay: an MP4 needs a frame delay of 1 or more",
                       "--delay: ein MP4 braucht je Bild eine Dauer von 1 oder mehr");
    }
    return "";
}

// The columns that UTF-8 `text` takes on a terminal: one per character, as
// the German texts' umlauts are.
std::size_t Columns(std::string_view text) {
    // In UTF-8 the second and later bytes of a character have the form 10xxxxxx; these are not
    // counted. "für" is four bytes, one of them skipped, so it takes 3 columns. A double-width
    // character would still count as one.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// `text` broken at blanks into lines of at most `width` columns, each after
// the first indented by `indent` blanks. A run joined by `kGlue` stays whole.
constexpr char kGlue = '\x1f';
// The caller's line already stands at column start, and what it holds is not part of the result.
// Widths are measured with Columns and not in bytes, so umlauts do not make German lines break
// early.
std::string Wrapped(const std::string& text, std::size_t start, std::size_t indent,
                    std::size_t width) {
    std::string lines;
    std::size_t column = start;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        std::string word = text.substr(from, to - from);
        // Done after the word is cut out, as the search for blanks must not see them. The glue and
        // the blank each count as one column, so the width is the same.
        std::replace(word.begin(), word.end(), kGlue, ' ');
        // The 1 is the blank before the word: with width 80 and column at 76, a word of 3 columns
        // ends exactly at 80 and stays, one of 4 moves to the next line. The first word is never
        // moved.
        if (column > start && column + 1 + Columns(word) > width) {
            lines += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > start) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += Columns(word);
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
        // Looked for before the values are read, so --size 0 --help still shows the help. If both
        // are given, the first one wins. Their store functions are null, so the loop below must
        // not reach them.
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
            return UsageError(
                Say("%1: %2 is not %3", "%1 erwartet %3, nicht %2",
                    {option.syntax.name, Quoted(readOption.value), Expectation(option)}));
        }
        // A repeated option may overwrite the earlier value, as the check after the loop then
        // turns the whole command line down. A bad value is thus reported ahead of a repetition.
        option.store(options, *value);
    }
    if (const CommandLineError error = RepeatedOption(read, syntax);
        error.kind != CommandLineError::Kind::kNone) {
        return UsageError(CommandLineMessage(error));
    }
    if (!options.printTrace && options.outputPath.empty()) {
        return UsageError(
            Say("nothing to do: give --trace, -o FILE or both (see --help)",
                "nichts zu tun: --trace, -o DATEI oder beides angeben (siehe --help)"));
    }
    // Needs all values stored, as it compares options with each other. It also writes:
    // options.format, and sheetAllSeries for a worksheet.
    if (std::string error = SettleFormat(options, given); !error.empty()) {
        return UsageError(std::move(error));
    }
    // The picture's bytes and the trace's lines would mix in one stream. A trace beside a picture
    // written to a named file passes.
    if (options.printTrace && options.outputPath == "-") {
        return UsageError(Say("--trace and -o - would both write to standard output",
                              "--trace und -o - schrieben beide auf die Standardausgabe"));
    }
    return result;
}

std::string RenderUsage() {
    std::string usage =
        Say("Usage: wavemix-render [OPTION]... (--trace | -o FILE | both)\n"
            "Paints the wavemix picture for the given settings without a window, its\n"
            "animation as the pointers turn, or a worksheet of its partial sums; or\n"
            "writes the partial sum as a tone.\n",
            "Aufruf: wavemix-render [OPTION]... (--trace | -o DATEI | beides)\n"
            "Malt das Bild von wavemix zu den angegebenen Einstellungen ohne Fenster,\n"
            "seine Animation, während sich die Zeiger drehen, oder ein Arbeitsblatt\n"
            "seiner Teilsummen; oder schreibt die Teilsumme als Ton.\n") +
        "\n";
    constexpr std::size_t kDescriptionColumn = 18;
    constexpr std::size_t kWidth = 80;
    for (const Option& option : Options()) {
        std::string line = "  " + std::string(option.syntax.name);
        if (!option.valueName.empty()) line += " " + std::string(option.valueName);
        // At least one blank follows the head: one of 12 characters is padded to 18, one of 20
        // gets a single blank and its description starts at 21. Sizes are in bytes, so value names
        // have to be ASCII to line up.
        line.resize(std::max(line.size() + 1, kDescriptionColumn), ' ');
        // The range and the default stay on one line.
        std::string suffix = RangeAndDefault(option);
        // The blank after the comma is left as a place to break; the others become glue, so that
        // "1 to 9 (default 2)" is never split. The min covers the empty suffix of flags and files,
        // where begin() + 2 would lie past the end.
        std::replace(suffix.begin() + std::min<std::size_t>(suffix.size(), 2), suffix.end(), ' ',
                     kGlue);
        line += Wrapped(option.description + suffix, line.size(), kDescriptionColumn, kWidth);
        usage += line + "\n";
    }
    // Written by hand, not taken from the table: these sentences repeat rules that ParseValue,
    // SettleSheet, SettleSound and the check for repeated options enforce, and must change with
    // them.
    usage +=
        Say("\nWhole numbers only, but for --seconds and --pitch. A worksheet takes --type\n"
            "and --angle. A tone plays --type and --terms. No option may be given twice.\n",
            "\nNur ganze Zahlen, außer bei --seconds und --pitch. Ein Arbeitsblatt nimmt\n"
            "--type und --angle. Ein Ton spielt --type und --terms. Keine Option darf\n"
            "zweimal angegeben werden.\n");
    usage +=
        Say("\nExit status: 0 on success, 1 if the file cannot be written or memory runs out,\n"
            "2 for a usage error.\n",
            "\nRückgabewert: 0 bei Erfolg, 1, wenn die Datei nicht geschrieben werden kann\n"
            "oder der Speicher ausgeht, 2 bei einem Aufruffehler.\n");
    return usage;
}

}  // namespace wavemix
