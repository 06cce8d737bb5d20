/*
 * Reads the language from the environment anew at each call and fills numbered marks in the chosen
 * text.
 */
#include "tool_language.h"

#include <cstdlib>

namespace wavemix {
namespace {

std::string_view LocaleLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

bool LocaleIsEnglish() {
    // Only the prefix counts, so en_GB.UTF-8 and a list such as en:de both match.
    return LocaleLanguage().starts_with("en");
}

bool LocaleIsGerman() {
    return LocaleLanguage().starts_with("de");
}

std::string Say(std::string_view english, std::string_view german,
                std::initializer_list<std::string_view> values) {
    const std::string_view pattern = LocaleIsGerman() ? german : english;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A mark without a value, such as %2 when one value is given, is copied as it stands.
        // Inserted values are not scanned again, so a %1 inside a file name survives.
        if (pattern[i] == '%' && next >= '1' && next <= '0' + static_cast<int>(values.size())) {
            text += values.begin()[next - '1'];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace wavemix
