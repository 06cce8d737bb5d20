// The worksheet's titles in the tool's language: English under an English
// locale, German, the window's own language, otherwise.
#pragma once

#include "vector_export.h"

namespace wavemix {

// English when the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// and not empty names English first.
bool LocaleIsEnglish();

SheetTitles SheetTitlesForLocale();

}  // namespace wavemix
