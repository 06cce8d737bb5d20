/*
 * Turns the arguments into rows of the option table with their values as raw text, neither
 * converted nor checked against a range. Reading and the search for repeats are separate passes,
 * and both need the same table, since an option is kept as its row index. The values are views
 * into the arguments, whose characters must outlive them.
 */
#include "command_line.h"

#include <algorithm>

namespace wavemix {
namespace {

CommandLineError Error(CommandLineError::Kind kind, std::string_view argument) {
    return {kind, std::string(argument)};
}

}  // namespace

CommandLineError ReadCommandLine(std::span<const std::string_view> args,
                                 std::span<const OptionSyntax> options,
                                 std::vector<GivenOption>& given) {
    using Kind = CommandLineError::Kind;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view argument = args[i];
        // An empty argument and a lone "-" end here too.
        if (argument.size() < 2 || argument[0] != '-') {
            return Error(Kind::kUnexpectedArgument, argument);
        }
        // Only long options take their value after "=".
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        const auto row = std::find_if(options.begin(), options.end(), [name](const auto& option) {
            return option.name == name || (!option.alias.empty() && option.alias == name);
        });
        if (row == options.end()) return Error(Kind::kUnknownOption, name);
        GivenOption option{static_cast<std::size_t>(row - options.begin()), {}};
        if (equals != argument.npos) {
            if (!row->takesValue) return Error(Kind::kUnexpectedValue, row->name);
            // "--terms=" gives an empty value, which does not count as missing.
            option.value = argument.substr(equals + 1);
        } else if (row->takesValue) {
            if (i + 1 == args.size()) return Error(Kind::kMissingValue, row->name);
            // Taken whatever it looks like, so "--angle -30" gives the value "-30".
            option.value = args[++i];
        }
        given.push_back(option);
    }
    return {};
}

CommandLineError RepeatedOption(const std::vector<GivenOption>& given,
                                std::span<const OptionSyntax> options) {
    for (auto first = given.begin(); first != given.end(); ++first) {
        // Rows are compared, not spellings, so a name and its alias count as a repeat.
        const auto same = [first](const GivenOption& other) {
            return other.option == first->option;
        };
        if (std::any_of(first + 1, given.end(), same)) {
            return Error(CommandLineError::Kind::kRepeated, options[first->option].name);
        }
    }
    return {};
}

}  // namespace wavemix
