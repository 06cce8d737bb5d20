// The tool's language, as the locale names it: the first of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, read as the window
// reads it; and the tool's help and messages in that language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace wavemix {

// Whether the locale names English, or German, first.
bool LocaleIsEnglish();
bool LocaleIsGerman();

// `german` under a German locale, `english`, the tool's own language,
// otherwise; with %1 to %9 replaced by `values` in order, so that each
// language puts them where its sentence needs them.
std::string Say(std::string_view english, std::string_view german,
                std::initializer_list<std::string_view> values = {});

}  // namespace wavemix
