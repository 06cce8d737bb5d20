// How the programs read a command line: every argument an option of the
// program's table, `--name value` or `--name=value`, each option at most once.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wavemix {

struct OptionSyntax {
    std::string_view name;   // with its dashes: "--terms", "-o"
    std::string_view alias;  // another name of it, such as "-h"; may be empty
    bool takesValue = false;
};

// An option as given, with its value if it takes one.
struct GivenOption {
    std::size_t option;  // its row in the program's table
    std::string_view value;
};

struct CommandLineError {
    enum class Kind {
        kNone,
        kUnknownOption,       // `argument` is the option as given
        kUnexpectedArgument,  // `argument` is not an option
        kMissingValue,        // `argument` is the option's name
        kUnexpectedValue,     // `argument` is the flag's name
        kRepeated,            // `argument` is the option's name
    };
    Kind kind = Kind::kNone;
    std::string argument;
};

// Reads `args`, the arguments after the program's name, against `options`
// into `given`, in order. Stops at the first argument that is no option of
// the table, lacks its value or has one that it should not.
CommandLineError ReadCommandLine(std::span<const std::string_view> args,
                                 std::span<const OptionSyntax> options,
                                 std::vector<GivenOption>& given);

// The one rule for an option given twice: a second value would silently
// replace the first, so that is an error. Asked after the values were read,
// so that a malformed value is named first.
CommandLineError RepeatedOption(const std::vector<GivenOption>& given,
                                std::span<const OptionSyntax> options);

}  // namespace wavemix
