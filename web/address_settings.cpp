/*
 * Turns decoded pairs of name and value into a start state, or into one error that tells what was
 * refused. A table built once describes the options: the picture's settings from SettingOptions
 * first, then the simulation, the zoom and the language. Read looks the names up in it, lets the
 * matching rows check and store the values, and looks for repeats last. ReadAddress runs it on a
 * scratch state and, after a refusal, once more on the language pairs alone. WithinRanges and
 * NoticeText stand apart: one checks finished settings, the other prepares text for the notice.
 */
#include "address_settings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include "command_line.h"
#include "output_failure.h"
#include "setting_options.h"

namespace wavemix {
namespace {

// Serves only the error of a refused flag; FlagReader checks the text itself.
constexpr SettingRange kFlagRange{0, 1, 0};

// An option of the page: the picture's settings as the window and the tool
// take them, the animation running from the start and the zoom as the window
// has them, and the page's language. `read` stores the value or refuses it.
struct AddressOption {
    OptionSyntax syntax;
    AddressError::Kind refusal;
    SettingRange range;  // named when a whole number is refused
    // A view, copied into the error as well, so the array behind it must outlive both, as
    // kPageLanguages does.
    std::span<const std::string_view> choices;
    std::function<bool(AddressStart& start, std::string_view value)> read;
};

// Makes the reader of a flag. "0" is accepted but stores nothing, so the flag keeps what the start
// state holds; any other text, such as "yes", is refused and stores nothing either.
std::function<bool(AddressStart&, std::string_view)> FlagReader(
    std::function<void(AddressStart&)> store) {
    // Captured by value, because the reader lives on in the table after this call has returned.
    return [store](AddressStart& start, std::string_view value) {
        if (value == "1" || value.empty()) store(start);
        return value == "1" || value.empty() || value == "0";
    };
}

std::vector<AddressOption> MakeOptions() {
    using Kind = AddressError::Kind;
    std::vector<AddressOption> options;
    for (const SettingOption& setting : SettingOptions()) {
        const auto store = setting.store;
        // A setting without a value name is a flag, and storing 1 turns it on. The others take a
        // number within their own range.
        if (setting.valueName.empty()) {
            options.push_back(
                {{setting.name, {}, false},
                 Kind::kBadValue,
                 kFlagRange,
                 {},
                 FlagReader([store](AddressStart& start) { store(start.settings, 1); })});
            continue;
        }
        options.push_back(
            {{setting.name, {}, true},
             Kind::kBadValue,
             setting.range,
             {},
             [store, range = setting.range](AddressStart& start, std::string_view value) {
                 const std::optional<int> parsed = ParseSetting(value, range);
                 if (parsed) store(start.settings, *parsed);
                 return parsed.has_value();
             }});
    }
    options.push_back({{"--simulate", {}, false},
                       Kind::kBadValue,
                       kFlagRange,
                       {},
                       FlagReader([](AddressStart& start) { start.simulate = true; })});
    options.push_back({{"--zoom", {}, true},
                       Kind::kBadZoom,
                       {},
                       {},
                       [](AddressStart& start, std::string_view value) {
                           const std::optional<Zoom> zoom = ParseZoom(value);
                           if (zoom) start.zoom = *zoom;
                           return zoom.has_value();
                       }});
    options.push_back({{"--lang", {}, true},
                       Kind::kBadChoice,
                       {},
                       kPageLanguages,
                       [](AddressStart& start, std::string_view value) {
                           // Compared exactly, so "EN" is refused. An empty value is refused too,
                           // although an empty language in AddressStart stands for the browser's.
                           if (std::find(std::begin(kPageLanguages), std::end(kPageLanguages),
                                         value) == std::end(kPageLanguages)) {
                               return false;
                           }
                           start.language = value;
                           return true;
                       }});
    return options;
}

const std::vector<AddressOption>& Options() {
    // Built on the first call and unchanged afterwards, so references to its rows stay valid.
    static const std::vector<AddressOption> options = MakeOptions();
    return options;
}

// The name in the address: the option's without its dashes.
std::string_view AddressName(const AddressOption& option) {
    // Relies on the two leading dashes; a name shorter than two characters would make substr
    // throw.
    return option.syntax.name.substr(2);
}

AddressError Refused(AddressError::Kind kind, std::string name, std::string value = {},
                     SettingRange range = {}, std::span<const std::string_view> choices = {}) {
    return {kind, std::move(name), std::move(value), range, choices};
}

// Stores values into `read` as it goes, so after an error it may hold the values that came before
// the refused one. Callers must then discard it.
AddressError Read(const std::vector<AddressPair>& pairs, AddressStart& read) {
    using Kind = AddressError::Kind;
    const std::vector<AddressOption>& options = Options();
    std::vector<OptionSyntax> syntax;
    for (const AddressOption& option : options) syntax.push_back(option.syntax);

    // Every name first, as the command line's are checked before any value.
    std::vector<GivenOption> given;
    for (const AddressPair& pair : pairs) {
        if (pair.first.empty()) return Refused(Kind::kNotAnOption, pair.first, pair.second);
        const auto row = std::find_if(options.begin(), options.end(), [&](const auto& option) {
            return AddressName(option) == pair.first;
        });
        if (row == options.end()) return Refused(Kind::kUnknownName, pair.first);
        // The row's index also fits `syntax`, which was filled in the same order and which
        // RepeatedOption gets along with `given`.
        given.push_back({static_cast<std::size_t>(row - options.begin()), pair.second});
    }
    for (const GivenOption& option : given) {
        const AddressOption& row = options[option.option];
        if (!row.read(read, option.value)) {
            return Refused(row.refusal, std::string(AddressName(row)), std::string(option.value),
                           row.range, row.choices);
        }
    }
    // Comes after the values, so a bad value is reported before a repeat: radius=7 followed by
    // lang=en twice gives the error for the radius. Without this check the last of several values
    // would win silently.
    if (const CommandLineError error = RepeatedOption(given, syntax);
        error.kind != CommandLineError::Kind::kNone) {
        return Refused(Kind::kRepeated, error.argument.substr(2));
    }
    return {};
}

}  // namespace

AddressError ReadAddress(const std::vector<AddressPair>& pairs, AddressStart& start) {
    // A scratch state: `start` is assigned only once the whole address has been accepted.
    AddressStart read;
    const AddressError error = Read(pairs, read);
    if (error.kind == AddressError::Kind::kNone) {
        start = read;
        return error;
    }
    // All the language pairs are kept, not just the first, so that a repeated language is refused
    // here as well and none is taken.
    std::vector<AddressPair> languages;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(languages),
                 [](const AddressPair& pair) { return pair.first == "lang"; });
    AddressStart language;
    // With no language pair this read succeeds too and sets an empty language, which leaves the
    // choice to the browser.
    if (Read(languages, language).kind == AddressError::Kind::kNone) {
        start.language = language.language;
    }
    return error;
}

bool WithinRanges(const PlotSettings& settings) {
    // The angle is a double: a whole number of degrees within its range.
    const double angle = settings.angle;
    return kFunctionTypeRange.Contains(settings.functionType) &&
           kTermCountRange.Contains(settings.termCount) && kRadiusRange.Contains(settings.radius) &&
           angle >= kAngleRange.minimum && angle <= kAngleRange.maximum &&
           angle == std::floor(angle);
}

std::string NoticeText(std::string_view text) {
    // Escaped before it is counted, so the limit holds for what the reader sees: a control
    // character shown as \x01 counts as four.
    const std::string shown = Printable(text);
    // Counted in characters: a UTF-8 sequence is cut whole.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted: "ä" is two
        // bytes but one character.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) == 0x80) continue;
        // True at the start of character 41, so a text of exactly 40 comes back whole, and the cut
        // at `i` falls between two characters.
        if (characters++ == kNoticeTextLength) return shown.substr(0, i) + "…";
    }
    return shown;
}

}  // namespace wavemix
