#include "address_settings.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "command_line.h"
#include "setting_options.h"

namespace wavemix {
namespace {

constexpr SettingRange kFlagRange{0, 1, 0};

// An option of the page: the picture's settings as the window and the tool
// take them, and the animation running from the start, as the window has it.
struct AddressOption {
    OptionSyntax syntax;
    SettingRange range;
    void (*store)(AddressStart& start, int value);
    void (*storeSetting)(PlotSettings& settings, int value);
};

std::vector<AddressOption> Options() {
    std::vector<AddressOption> options;
    for (const SettingOption& setting : SettingOptions()) {
        const bool flag = setting.valueName.empty();
        options.push_back({{setting.name, {}, !flag}, flag ? kFlagRange : setting.range, nullptr,
                           setting.store});
    }
    options.push_back({{"--simulate", {}, false}, kFlagRange,
                       [](AddressStart& start, int) { start.simulate = true; }, nullptr});
    return options;
}

std::string WithoutDashes(std::string_view name) {
    return std::string(name.substr(std::min(name.find_first_not_of('-'), name.size())));
}

AddressError Refused(AddressError::Kind kind, std::string_view name, std::string value = {},
                     SettingRange range = {}) {
    return {kind, WithoutDashes(name), std::move(value), range};
}

}  // namespace

AddressError ReadAddress(const std::vector<AddressPair>& pairs, AddressStart& start) {
    const std::vector<AddressOption> options = Options();
    std::vector<OptionSyntax> syntax;
    for (const AddressOption& option : options) syntax.push_back(option.syntax);

    // The pairs as the command line would give them: a value after "=", a
    // flag by its name alone. A flag turned off is given all the same, so
    // that it counts when repeated.
    std::vector<std::string> texts;
    std::vector<bool> off;
    for (const auto& [name, value] : pairs) {
        const std::string option = "--" + name;
        const auto row = std::find_if(options.begin(), options.end(),
                                      [&](const auto& o) { return o.syntax.name == option; });
        const bool flag = row != options.end() && !row->syntax.takesValue;
        if (flag && value != "0" && value != "1" && !value.empty()) {
            return Refused(AddressError::Kind::kBadValue, name, value, kFlagRange);
        }
        texts.push_back(flag ? option : option + "=" + value);
        off.push_back(flag && value == "0");
    }
    const std::vector<std::string_view> args(texts.begin(), texts.end());
    std::vector<GivenOption> given;
    if (const CommandLineError error = ReadCommandLine(args, syntax, given);
        error.kind != CommandLineError::Kind::kNone) {
        return Refused(AddressError::Kind::kUnknownName, error.argument);
    }
    AddressStart read;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const AddressOption& option = options[given[i].option];
        int value = 1;
        if (option.syntax.takesValue) {
            const std::optional<int> parsed = ParseSetting(given[i].value, option.range);
            if (!parsed) {
                return Refused(AddressError::Kind::kBadValue, option.syntax.name,
                               std::string(given[i].value), option.range);
            }
            value = *parsed;
        } else if (off[i]) {
            continue;
        }
        if (option.store) option.store(read, value);
        if (option.storeSetting) option.storeSetting(read.settings, value);
    }
    if (const CommandLineError error = RepeatedOption(given, syntax);
        error.kind != CommandLineError::Kind::kNone) {
        return Refused(AddressError::Kind::kRepeated, error.argument);
    }
    start = read;
    return {};
}

}  // namespace wavemix
